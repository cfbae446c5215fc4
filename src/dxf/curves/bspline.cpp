/*
 * Evaluates B-splines by de Boor's algorithm on homogeneous points. IsValidSpline checks the rules
 * the evaluators assume. DxfKnotSpan picks a non-empty knot span for t, and DxfDeBoor blends that
 * span's points using the inverse knot distances from DxfDeBoorInverses. DxfPlanSpline computes
 * those inverses once per span so that sample only clamps, finds the span, blends and divides by
 * the weight. SplinePoint does the same in 3D, computing the inverses on each call.
 */
#include "dxf/curves/bspline.h"

#include <algorithm>
#include <cmath>

namespace tav {

bool IsValidSpline(const DxfSpline& s) {
  const int p = s.degree;
  const std::size_t n = s.control.size();
  // The degree bound keeps DxfDeBoor's fixed arrays large enough.
  if (p < 1 || p > kMaxSplineDegree || n < std::size_t(p) + 1 || s.knots.size() != n + p + 1) return false;
  if (!s.weights.empty() && s.weights.size() != n) return false;
  for (std::size_t i = 0; i < s.knots.size(); ++i) {
    if (!std::isfinite(s.knots[i]) || (i > 0 && s.knots[i] < s.knots[i - 1])) return false;
  }
  // A non-empty range guarantees a non-empty span between degree and n - 1, which the scans in
  // DxfKnotSpan rely on to stop.
  if (!(s.knots[p] < s.knots[n])) return false;
  for (const double w : s.weights)
    if (!(w > 0) || !std::isfinite(w)) return false;
  for (const DxfVec& c : s.control)
    if (!std::isfinite(c.x) || !std::isfinite(c.y) || !std::isfinite(c.z)) return false;
  return true;
}

int DxfKnotSpan(std::span<const double> knots, int degree, int count, double t, bool fromLeft) {
  const double* begin = knots.data() + degree;
  const double* end = knots.data() + count + 1;
  int span;
  if (t <= knots[degree]) {
    span = degree;
    while (knots[span + 1] <= knots[span]) ++span;
  } else if (t >= knots[count]) {
    span = count - 1;
    while (knots[span] >= knots[span + 1]) --span;
  } else {
    // The last knot at or below t (below it, from the left): its span is not empty.
    const double* at = fromLeft ? std::lower_bound(begin, end, t) : std::upper_bound(begin, end, t);
    // Example: knots 0,0,0,1,2,2,2, degree 2, count 4, t = 1. upper_bound over knots[2..4] lands
    // on index 4, giving span 3 (1 <= t < 2). lower_bound lands on index 3, giving span 2 (0 < t
    // <= 1).
    span = int(at - knots.data()) - 1;
  }
  return span;
}

template <std::size_t D>
void DxfDeBoor(std::span<const DxfHomogeneous<D>> points, std::span<const double> knots, int degree,
               int span, double t, DxfHomogeneous<D>& point, DxfHomogeneous<D>& derivative,
               const double* inverses) {
  // p(p+1)/2 slots, the most DxfDeBoorInverseCount can ask for.
  std::array<double, kMaxSplineDegree * (kMaxSplineDegree + 1) / 2> own;
  if (!inverses) {
    DxfDeBoorInverses(knots, degree, span, own.data());
    inverses = own.data();
  }
  std::array<DxfHomogeneous<D>, kMaxSplineDegree + 1> d;
  const int p = degree;
  // Only points span - p .. span affect the curve in this span.
  for (int j = 0; j <= p; ++j) d[j] = points[span - p + j];
  // After p - 1 rounds the last two points span the tangent; the last round blends them.
  for (int r = 1; r < p; ++r) {
    for (int j = p; j >= r; --j) {
      // The inverses are read in the same r, j order in which DxfDeBoorInverses writes them. A
      // change to either loop must be matched in the other.
      const double a = (t - knots[span - p + j]) * *inverses++;
      for (std::size_t k = 0; k < D; ++k) d[j][k] = d[j - 1][k] + a * (d[j][k] - d[j - 1][k]);
    }
  }
  // For degree 1 the loop above does nothing and only this final inverse is read.
  const double inverse = *inverses;
  const double a = (t - knots[span]) * inverse;
  for (std::size_t k = 0; k < D; ++k) {
    point[k] = d[p - 1][k] + a * (d[p][k] - d[p - 1][k]);
    // The derivative is p times the difference of the last two points over the span's length.
    derivative[k] = p * (d[p][k] - d[p - 1][k]) * inverse;
  }
}

void DxfDeBoorInverses(std::span<const double> knots, int degree, int span, double* inverses) {
  const int p = degree;
  for (int r = 1; r < p; ++r)
    for (int j = p; j >= r; --j) *inverses++ = 1 / (knots[span + 1 + j - r] - knots[span - p + j]);
  *inverses = 1 / (knots[span + 1] - knots[span]);
}

template void DxfDeBoor<3>(std::span<const DxfHomogeneous<3>>, std::span<const double>, int, int, double,
                           DxfHomogeneous<3>&, DxfHomogeneous<3>&, const double*);
template void DxfDeBoor<4>(std::span<const DxfHomogeneous<4>>, std::span<const double>, int, int, double,
                           DxfHomogeneous<4>&, DxfHomogeneous<4>&, const double*);

void DxfBasisFunctions(std::span<const double> knots, int degree, int span, double t, double* values) {
  // left and right hold the distances from t to the knots on each side, reused across degrees in
  // this triangular scheme.
  std::array<double, kMaxSplineDegree + 1> left{}, right{};
  values[0] = 1;
  for (int j = 1; j <= degree; ++j) {
    left[j] = t - knots[span + 1 - j];
    right[j] = knots[span + j] - t;
    double saved = 0;
    for (int r = 0; r < j; ++r) {
      const double temp = values[r] / (right[r + 1] + left[j - r]);
      values[r] = saved + right[r + 1] * temp;
      saved = left[j - r] * temp;
    }
    values[j] = saved;
  }
}

DxfPlanSpline::DxfPlanSpline(const DxfSpline& s)
    : knots_(s.knots), degree_(s.degree), count_(int(s.control.size())) {
  points_.reserve(s.control.size());
  for (std::size_t i = 0; i < s.control.size(); ++i) {
    const double w = s.weights.empty() ? 1.0 : s.weights[i];
    // Only x and y are kept, each multiplied by the weight (1 when there are none); z is dropped.
    points_.push_back({s.control[i].x * w, s.control[i].y * w, w});
  }
  const int per = DxfDeBoorInverseCount(degree_);
  // Empty spans keep zeros, but DxfKnotSpan never returns an empty span, so those slots are never
  // read.
  inverses_.resize(std::size_t(per) * std::size_t(count_ - degree_));
  for (int span = degree_; span < count_; ++span)
    if (knots_[span] < knots_[span + 1]) DxfDeBoorInverses(knots_, degree_, span, &inverses_[std::size_t(per) * (span - degree_)]);
}

DxfPlanSpline::Sample DxfPlanSpline::sample(double t, bool fromLeft) const {
  // The clamp keeps the span index, and so the inverses offset, inside the table.
  t = std::clamp(t, first(), last());
  const int span = DxfKnotSpan(knots_, degree_, count_, t, fromLeft);
  DxfHomogeneous<3> p, d;
  DxfDeBoor<3>(points_, knots_, degree_, span, t, p, d,
               &inverses_[std::size_t(DxfDeBoorInverseCount(degree_)) * (span - degree_)]);
  // Dividing by the weight returns from homogeneous to plan coordinates.
  const DxfVec point{p[0] / p[2], p[1] / p[2], 0};
  // The quotient rule: (x w)' = x' w + x w'.
  const DxfVec derivative{(d[0] - point.x * d[2]) / p[2], (d[1] - point.y * d[2]) / p[2], 0};
  return {point, derivative};
}

DxfVec SplinePoint(const DxfSpline& s, double t) {
  const int n = int(s.control.size());
  t = std::clamp(t, s.knots[s.degree], s.knots[n]);
  std::vector<DxfHomogeneous<4>> points;
  points.reserve(s.control.size());
  for (int i = 0; i < n; ++i) {
    const double w = s.weights.empty() ? 1.0 : s.weights[i];
    points.push_back({s.control[i].x * w, s.control[i].y * w, s.control[i].z * w, w});
  }
  DxfHomogeneous<4> p, d;
  // No inverses are passed, so DxfDeBoor computes them for this single span.
  DxfDeBoor<4>(points, s.knots, s.degree, DxfKnotSpan(s.knots, s.degree, n, t, false), t, p, d);
  return {p[0] / p[3], p[1] / p[3], p[2] / p[3]};
}

}  // namespace tav
