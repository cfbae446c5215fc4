// SPLINE: its groups read into a B-spline, then its chain of arcs in the world's coordinates.
#include "dxf/kinds/spline.h"

#include <cmath>
#include <optional>
#include <utility>

#include "dxf/curves/curves.h"
#include "dxf/kinds/kinds.h"
#include "engine/typed_number.h"

namespace tav {

namespace {

// The groups of a SPLINE entity. Point coordinates come as x (10, 11, 12, 13), then y and z
// (20.., 30..) of the point that x began.
struct SplineGroups {
  std::optional<int> degree;
  std::vector<double> knots, weights;
  std::vector<DxfVec> control, fit;
  std::optional<DxfVec> startTangent, endTangent;
  bool bad = false;

  void add(const DxfPair& g) {
    switch (g.code) {
      case 71:
        if (const auto v = ReadTypedInt32(g.value)) degree = *v; else bad = true;
        return;
      case 40: number(knots, g.value); return;
      case 41: number(weights, g.value); return;
      case 10: case 20: case 30: coordinate(control, g); return;
      case 11: case 21: case 31: coordinate(fit, g); return;
      case 12: case 22: case 32: tangent(startTangent, g); return;
      case 13: case 23: case 33: tangent(endTangent, g); return;
      default: return;
    }
  }

  std::optional<double> real(std::string_view text) {
    const std::optional<double> v = ReadTypedDouble(text);
    if (!v || !std::isfinite(*v)) bad = true;
    return v;
  }
  void number(std::vector<double>& list, std::string_view text) {
    if (const auto v = real(text)) list.push_back(*v);
  }
  void set(DxfVec& point, int axis, double v) { (axis == 0 ? point.x : axis == 1 ? point.y : point.z) = v; }
  void coordinate(std::vector<DxfVec>& points, const DxfPair& g) {
    const int axis = g.code / 10 - 1;
    const std::optional<double> v = real(g.value);
    if (!v) return;
    if (axis == 0) points.emplace_back();
    else if (points.empty()) return void(bad = true);  // a y or z before any x
    set(points.back(), axis, *v);
  }
  void tangent(std::optional<DxfVec>& t, const DxfPair& g) {
    const int axis = g.code / 10 - 1;
    const std::optional<double> v = real(g.value);
    if (!v) return;
    if (axis == 0) t = DxfVec{};
    else if (!t) return void(bad = true);
    set(*t, axis, *v);
  }
};

// Knots 0 (degree + 1 times), 1/m, 2/m, .. , 1 (degree + 1 times): the curve starts at the first
// control point and ends at the last.
std::vector<double> ClampedUniformKnots(std::size_t count, int degree) {
  const std::size_t order = std::size_t(degree) + 1;
  const std::size_t inner = count - order;
  std::vector<double> knots(order, 0.0);
  for (std::size_t i = 1; i <= inner; ++i) knots.push_back(double(i) / double(inner + 1));
  knots.insert(knots.end(), order, 1.0);
  return knots;
}

}  // namespace

std::optional<DxfSpline> ReadDxfSpline(std::span<const DxfPair> groups) {
  SplineGroups g;
  for (const DxfPair& pair : groups) g.add(pair);
  if (g.bad) return std::nullopt;
  if (!g.control.empty()) {
    DxfSpline s;
    s.degree = g.degree.value_or(3);
    if (s.degree < 1 || s.degree > kMaxSplineDegree || g.control.size() < std::size_t(s.degree) + 1)
      return std::nullopt;
    s.control = std::move(g.control);
    s.knots = g.knots.empty() ? ClampedUniformKnots(s.control.size(), s.degree) : std::move(g.knots);
    s.weights = std::move(g.weights);
    if (!IsValidSpline(s)) return std::nullopt;
    return s;
  }
  if (g.fit.empty()) return std::nullopt;
  // End tangents count only as a pair, and a tangent of no length is none.
  auto tangent = [](const std::optional<DxfVec>& t) { return t && Length(*t) > 1e-12; };
  if (tangent(g.startTangent) && tangent(g.endTangent)) return SplineThroughPoints(g.fit, g.startTangent, g.endTangent);
  return SplineThroughPoints(g.fit, std::nullopt, std::nullopt);
}

// Its control points carried into the world through its placement (which maps a B-spline's
// curve as it maps its control points), then the chain of arcs in plan within a thousandth of
// the larger side of their plan box. A spline that defines no curve (a weight of 0 or less,
// knots that do not fit, too few points) is passed over.
bool ReadDxfSplineChain(DxfReading& r) {
  std::optional<DxfSpline> spline = ReadDxfSpline(r.groups);
  return spline && EmitDxfSpline(r, std::move(*spline));
}

bool EmitDxfSpline(DxfReading& r, DxfSpline spline) {
  for (DxfVec& p : spline.control) p = r.at.toWorld.apply(p);
  for (const DxfVec& p : spline.control) {
    if (!(std::fabs(p.x) <= kDxfFarthest && std::fabs(p.y) <= kDxfFarthest)) return false;
  }
  r.out.chain(ArcChainOfSpline(spline, ChainTolerance(spline.control)));
  return true;
}

}  // namespace tav
