#include <algorithm>
#include <cmath>

#include "dxf/curves/arc_chain.h"
#include "dxf/curves/bspline.h"

namespace tav {

namespace {

DxfVec Unit(DxfVec d) {
  const double length = DxfPlanLength(d);
  return length > 0 ? (1 / length) * d : DxfVec{};
}

// The plan curve of a spline for the fitting, with tangents that stay defined where the
// derivative vanishes (a cusp of coincident control points): there the direction is that of
// the derivative a little way into the knot span on that side.
class SplineCurve {
 public:
  SplineCurve(const DxfPlanSpline& s, double size) : s_(s), size_(size) {}

  DxfVec point(double t) const { return s_.point(t); }
  DxfCurveNode node(double t) const { return nodeAt(t, false); }
  // Whether the derivative at t (the same from both sides) is large enough to give the direction.
  bool moving(double t) const {
    const DxfVec d = s_.sample(t).derivative;
    return DxfPlanLength(d) > small(DxfKnotSpan(s_.knots(), s_.degree(), count(), t, false));
  }
  DxfCurveNode nodeAt(double t, bool fromLeft) const {
    const DxfPlanSpline::Sample here = s_.sample(t, fromLeft);
    return {t, here.point, direction(t, fromLeft, here.derivative)};
  }

 private:
  DxfVec direction(double t, bool fromLeft, DxfVec derivative) const {
    const int span = DxfKnotSpan(s_.knots(), s_.degree(), count(), t, fromLeft);
    const double width = s_.knots()[span + 1] - s_.knots()[span];
    for (double h = 1e-5 * width; DxfPlanLength(derivative) <= small(span) && h < width; h *= 100)
      derivative = s_.sample(fromLeft ? t - h : t + h, fromLeft).derivative;
    return Unit(derivative);
  }
  int count() const { return int(s_.knots().size()) - s_.degree() - 1; }
  // A derivative this small against the curve's size over the knot span is rounding, not a
  // direction.
  double small(int span) const { return 1e-9 * size_ / (s_.knots()[span + 1] - s_.knots()[span]); }

  const DxfPlanSpline& s_;
  double size_;
};

// Whether the curve over a knot span runs straight on: its control points lie on one line in
// the order they come (the curve lies in their hull and moves along the line as they do).
// Control points that all coincide make a span that stays at one point, straight as well.
bool IsStraightSpan(std::span<const DxfVec> control, double size) {
  const DxfVec first = control.front();
  DxfVec far = first;
  for (const DxfVec& c : control)
    if (DxfPlanLength(c - first) > DxfPlanLength(far - first)) far = c;
  const DxfVec d = Unit(far - first);
  if (d.x == 0 && d.y == 0) return true;
  const double slack = 1e-9 * size;
  double along = 0;
  for (const DxfVec& c : control) {
    const DxfVec w = c - first;
    if (std::fabs(w.x * d.y - w.y * d.x) > slack) return false;
    const double next = w.x * d.x + w.y * d.y;
    if (next < along - slack) return false;
    along = std::max(along, next);
  }
  return true;
}

// Whether the curve turns at a point where it arrives in direction `in` and leaves in `out`.
bool IsCorner(DxfVec in, DxfVec out) { return in.x * out.x + in.y * out.y < 0 || std::fabs(in.x * out.y - in.y * out.x) > 1e-8; }

}  // namespace

// The curve is cut into runs at corners (where it leaves a knot in another direction than it
// arrived), at gaps (a knot of more than full multiplicity) and around straight knot spans.
// A straight span is one line; biarcs are fitted to the rest.
DxfChain ArcChainOfSpline(const DxfSpline& s, double tolerance) {
  if (!IsValidSpline(s)) return {};
  double x0 = s.control[0].x, x1 = x0, y0 = s.control[0].y, y1 = y0;
  for (const DxfVec& c : s.control) {
    x0 = std::min(x0, c.x), x1 = std::max(x1, c.x);
    y0 = std::min(y0, c.y), y1 = std::max(y1, c.y);
  }
  const double size = std::max(x1 - x0, y1 - y0);
  // Beyond 1e150 the squares the fitting takes are no longer numbers.
  if (!(size > 0) || size > 1e150 || std::max({std::fabs(x0), std::fabs(x1), std::fabs(y0), std::fabs(y1)}) > 1e150)
    return {};
  if (!(tolerance >= 1e-9 * size)) tolerance = 1e-9 * size;

  const DxfPlanSpline plan(s);
  const SplineCurve curve(plan, size);
  const int p = s.degree;
  const int count = int(s.control.size());
  // The distinct knots of the range and, for each span between two of them, its straightness.
  std::vector<double> cuts;
  std::vector<int> multiplicity;
  for (int i = p; i <= count; ++i) {
    if (!cuts.empty() && s.knots[i] == cuts.back()) continue;
    cuts.push_back(s.knots[i]);
    const auto same = std::equal_range(s.knots.begin(), s.knots.end(), s.knots[i]);
    multiplicity.push_back(int(same.second - same.first));
  }
  std::vector<bool> straight(cuts.size() - 1);
  for (std::size_t j = 0; j + 1 < cuts.size(); ++j) {
    const int span = DxfKnotSpan(s.knots, p, count, cuts[j], false);
    straight[j] = IsStraightSpan(std::span(s.control).subspan(span - p, p + 1), size);
  }

  DxfCurveNode from = curve.nodeAt(cuts[0], false);
  DxfChainBuilder out(from.point);
  for (std::size_t j = 1; j < cuts.size(); ++j) {
    const bool last = j + 1 == cuts.size();
    bool cut = last || straight[j - 1] || straight[j];
    // Below full multiplicity the derivative is continuous: the curve is smooth where it moves.
    if (!cut && multiplicity[j] < p && curve.moving(cuts[j])) continue;
    const DxfCurveNode arrive = curve.nodeAt(cuts[j], true);
    const DxfCurveNode leave = last ? arrive : curve.nodeAt(cuts[j], false);
    const bool gap = Length(leave.point - arrive.point) > 1e-12 * size;
    if (!cut && !gap && !IsCorner(arrive.tangent, leave.tangent)) continue;
    if (straight[j - 1]) out.add(arrive.point, 0);
    else DxfFitArcs(curve, from, arrive, tolerance, false, out);  // files hold thousands: fewer tries
    // A gap (a knot repeated more than the degree) is bridged by a line.
    if (gap) out.add(leave.point, 0);
    from = leave;
  }
  return out.take();
}

}  // namespace tav
