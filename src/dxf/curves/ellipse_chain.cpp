#include <cmath>
#include <numbers>

#include "dxf/curves/arc_chain.h"
#include "dxf/curves/curves.h"

namespace tav {

namespace {

constexpr double kQuarterTurn = std::numbers::pi / 2;

// The parameter of an end of the larger axis of c + u cos t + v sin t: |P(t) - c|^2 is
// (|u|^2 + |v|^2) / 2 + (|u|^2 - |v|^2) / 2 cos 2t + u.v sin 2t, largest at this t. The other
// ends of the axes follow at every quarter turn.
double MajorVertexParameter(DxfVec u, DxfVec v) { return 0.5 * std::atan2(2 * Dot(u, v), Dot(u, u) - Dot(v, v)); }

struct EllipseCurve {
  DxfVec centre, u, v;

  DxfVec point(double t) const { return centre + std::cos(t) * u + std::sin(t) * v; }
  DxfCurveNode node(double t) const {
    const DxfVec d = -std::sin(t) * u + std::cos(t) * v;
    return {t, point(t), (1 / DxfPlanLength(d)) * d};
  }
};

DxfVec Plan(DxfVec v) { return {v.x, v.y, 0}; }

}  // namespace

DxfEllipseAxes PrincipalAxes(DxfVec u, DxfVec v) {
  const double t = MajorVertexParameter(u, v);
  const DxfVec major = std::cos(t) * u + std::sin(t) * v;
  const DxfVec minor = -std::sin(t) * u + std::cos(t) * v;
  const double a = Length(major);
  if (!(a > 0)) return {{0, 0, 0}, 1};
  return {major, std::min(1.0, Length(minor) / a)};
}

double ChainTolerance(std::span<const DxfVec> points) {
  if (points.empty()) return 0;
  double x0 = points[0].x, x1 = x0, y0 = points[0].y, y1 = y0;
  for (const DxfVec& p : points) {
    x0 = std::min(x0, p.x), x1 = std::max(x1, p.x);
    y0 = std::min(y0, p.y), y1 = std::max(y1, p.y);
  }
  return std::max(x1 - x0, y1 - y0) / 1000;
}

double EllipseChainTolerance(double a) {
  const DxfVec box[] = {{0, 0, 0}, {a, 0, 0}};
  return ChainTolerance(box);
}

// The arcs run between the ends of the axes, where the curvature is largest or smallest, so
// that each quarter's curvature only grows or only falls: biarcs fit such a piece best.
DxfChain ArcChainOfEllipse(const DxfEllipseArc& e, double tolerance) {
  const EllipseCurve curve{Plan(e.centre), Plan(e.u), Plan(e.v)};
  for (const double n : {curve.centre.x, curve.centre.y, curve.u.x, curve.u.y, curve.v.x, curve.v.y, e.start, e.end})
    if (!std::isfinite(n)) return {};
  // The parameter taken within a turn of 0, so that the quarter turns counted below are exact.
  const double span = std::min(e.end - e.start, 2 * std::numbers::pi);
  if (!(span > 0)) return {};
  const double start = std::remainder(e.start, 2 * std::numbers::pi);
  const double end = start + span;
  const double vertex = MajorVertexParameter(curve.u, curve.v);
  const DxfEllipseAxes axes = PrincipalAxes(curve.u, curve.v);
  const double a = Length(axes.major);
  // Beyond 1e150 the squares the fitting takes are no longer numbers.
  if (!(a > 0) || a > 1e150) return {};
  if (!(tolerance >= 1e-9 * a)) tolerance = 1e-9 * a;

  // The axis ends strictly inside the span, none closer to an end than a sliver.
  const double sliver = 1e-9;
  std::vector<double> cuts{start};
  const bool flat = axes.ratio <= 1e-12;
  const double step = flat ? 2 * kQuarterTurn : kQuarterTurn;  // a flat ellipse turns back at its ends
  for (double k = std::floor((start - vertex) / step) + 1;; ++k) {
    const double t = vertex + k * step;
    if (t >= end - sliver) break;
    if (t > start + sliver) cuts.push_back(t);
  }
  cuts.push_back(end);

  DxfChainBuilder out(curve.point(start));
  for (std::size_t i = 1; i < cuts.size(); ++i) {
    if (flat) {
      out.add(curve.point(cuts[i]), 0);
      continue;
    }
    // The fewest arcs: an ellipse is written and read as its chain, and drawings hold few.
    DxfFitArcs(curve, curve.node(cuts[i - 1]), curve.node(cuts[i]), tolerance, true, out);
  }
  return out.take();
}

}  // namespace tav
