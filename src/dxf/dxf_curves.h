#pragma once
#include <optional>
#include <span>
#include <vector>

#include "dxf/dxf_pairs.h"
#include "dxf/dxf_vec.h"

namespace tav {

// The splines of a DXF file. Everything here is pure geometry in double precision.

// A B-spline in control-point form, any degree >= 1, rational when `weights` is not empty
// (one per control point): knots.size() == control.size() + degree + 1, the curve running over
// [knots[degree], knots[control.size()]]. Closed and periodic splines are brought to this form.
struct DxfSpline {
  int degree = 3;
  std::vector<double> knots;
  std::vector<DxfVec> control;
  std::vector<double> weights;
};

// Whether the spline defines a curve: a degree from 1 to kMaxSplineDegree, at least degree + 1
// control points, knots that fit them and never fall, a parameter range that is not empty,
// weights (if any) one per control point and above 0, and every number finite.
inline constexpr int kMaxSplineDegree = 25;
bool IsValidSpline(const DxfSpline& s);

// The point of the spline at parameter t, clamped into its range.
DxfVec SplinePoint(const DxfSpline& s, double t);

// A SPLINE entity's groups in world coordinates (3D); fit points alone give the cubic ezdxf's
// fit_points_to_cad_cv makes (end tangents 12/13 when given). None for a spline that defines no
// curve (a weight <= 0, knots that do not fit, too few points, numbers that are not finite).
std::optional<DxfSpline> ReadDxfSpline(std::span<const DxfPair> groups);

// The cubic through `points` (3D), as ezdxf's fit_points_to_cad_cv makes it.
std::optional<DxfSpline> SplineThroughPoints(const std::vector<DxfVec>& points,
                                             std::optional<DxfVec> startTangent,
                                             std::optional<DxfVec> endTangent);

}  // namespace tav
