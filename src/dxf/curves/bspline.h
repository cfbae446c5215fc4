#pragma once
#include <array>
#include <cstddef>
#include <span>
#include <vector>

#include "dxf/curves/curves.h"

namespace tav {

// B-spline evaluation by de Boor's algorithm on homogeneous points: D - 1 coordinates, each
// times the point's weight, then the weight itself. Shared by the 3D point of a spline and the
// plan curve the arc chains are fitted to.
template <std::size_t D>
using DxfHomogeneous = std::array<double, D>;

// The knot span holding t, an index i from degree to count - 1 with knots[i] < knots[i + 1]:
// the one with knots[i] <= t < knots[i + 1] (`fromLeft` false) or knots[i] < t <= knots[i + 1]
// (`fromLeft` true), so that a value at a knot can be taken from either side. A t beyond the
// range takes the span at that end. The knots must be valid for `count` control points.
int DxfKnotSpan(std::span<const double> knots, int degree, int count, double t, bool fromLeft);

// The homogeneous point and first derivative at t in the knot span `span`. `inverses`, when
// given, holds the span's DxfDeBoorInverses.
template <std::size_t D>
void DxfDeBoor(std::span<const DxfHomogeneous<D>> points, std::span<const double> knots, int degree,
               int span, double t, DxfHomogeneous<D>& point, DxfHomogeneous<D>& derivative,
               const double* inverses = nullptr);
// How many DxfDeBoorInverses a span has, and the inverses themselves: 1 over the knot distance
// each blend of de Boor's algorithm divides by, in the order it takes them.
inline int DxfDeBoorInverseCount(int degree) { return degree * (degree + 1) / 2; }
void DxfDeBoorInverses(std::span<const double> knots, int degree, int span, double* inverses);

// The values at t of the degree + 1 basis functions that do not vanish in the knot span `span`
// (those of control points span - degree .. span), for a non-rational spline.
void DxfBasisFunctions(std::span<const double> knots, int degree, int span, double t, double* values);

// A valid spline seen in plan: its control points' x and y with their weights.
class DxfPlanSpline {
 public:
  explicit DxfPlanSpline(const DxfSpline& s);

  double first() const { return knots_[degree_]; }
  double last() const { return knots_[count_]; }
  int degree() const { return degree_; }
  std::span<const double> knots() const { return knots_; }

  // The point at t and the derivative there, taken from the left or the right of t.
  struct Sample {
    DxfVec point, derivative;
  };
  Sample sample(double t, bool fromLeft = false) const;
  DxfVec point(double t) const { return sample(t).point; }

 private:
  std::span<const double> knots_;
  int degree_, count_;
  std::vector<DxfHomogeneous<3>> points_;
  std::vector<double> inverses_;  // DxfDeBoorInverses of each span from degree_ on
};

}  // namespace tav
