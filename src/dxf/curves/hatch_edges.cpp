#include "dxf/curves/hatch_edges.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

#include "dxf/curves/arc_chain.h"
#include "dxf/curves/curves.h"

namespace tav {

namespace {

constexpr double kHatchTurn = 2 * std::numbers::pi;

// Whether two numbers are equal within 1e-9 of the larger or `absolute`, as ezdxf's isclose.
bool HatchClose(double a, double b, double absolute = 1e-12) {
  return std::fabs(a - b) <= std::max(1e-9 * std::max(std::fabs(a), std::fabs(b)), absolute);
}
bool HatchNear(DxfVec a, DxfVec b) { return HatchClose(a.x, b.x) && HatchClose(a.y, b.y); }

// x modulo m in [0, m), as Python's % gives it.
double HatchModulo(double x, double m) {
  const double r = std::fmod(x, m);
  return r < 0 ? (r + m < m ? r + m : 0) : r;
}

// The counter-clockwise sweep in radians from `start` to `end`, as ezdxf's arc_angle_span_rad:
// 0 for equal angles, a whole turn for different ones a whole number of turns apart.
double HatchSweep(double start, double end) {
  constexpr double tolerance = 1e-15;
  if (HatchClose(start, end, tolerance)) return 0;
  start = HatchModulo(start, kHatchTurn);
  if (HatchClose(start, HatchModulo(end, kHatchTurn), tolerance)) return kHatchTurn;
  if (!HatchClose(end, kHatchTurn, tolerance)) end = HatchModulo(end, kHatchTurn);
  if (end < start) end += kHatchTurn;
  return end - start;
}

// ezdxf leaves out an arc whose sweep is below this, in radians.
constexpr double kShortestHatchSweep = 1e-9;

DxfChain ReversedHatchChain(DxfChain chain) {
  std::reverse(chain.begin(), chain.end());
  for (DxfChainPiece& p : chain) p = {p.end, p.start, 0.0 - p.bulge};  // no bulge of -0
  return chain;
}

// Appends `tail` to `head`, its first piece made to start exactly where `head` ends.
void AppendHatchChain(DxfChain& head, DxfChain&& tail) {
  tail.front().start = head.back().end;
  head.insert(head.end(), tail.begin(), tail.end());
}

void CloseHatchLoop(DxfChain& loop) {
  if (HatchNear(loop.back().end, loop.front().start)) loop.back().end = loop.front().start;
  else loop.push_back({loop.back().end, loop.front().start, 0});
}

}  // namespace

DxfVec HatchUnitOfDegrees(double degrees) {
  const double withinTurn = std::fmod(degrees, 360.0);
  if (std::fmod(withinTurn, 90.0) == 0) {
    static constexpr std::array<DxfVec, 4> kQuarters{{{1, 0, 0}, {0, 1, 0}, {-1, 0, 0}, {0, -1, 0}}};
    return kQuarters[(int(withinTurn / 90) + 4) % 4];
  }
  const double r = withinTurn * (std::numbers::pi / 180);
  return {std::cos(r), std::sin(r), 0};
}

DxfChain HatchArcChain(const HatchArcEdge& e) {
  const double radius = std::fabs(e.radius);
  if (radius <= 1e-12) return {};
  // A clockwise arc is the counter-clockwise one from -end to -start, run backwards.
  const double from = e.counterClockwise ? e.start : 360 - e.end;
  const double to = e.counterClockwise ? e.end : 360 - e.start;
  const double sweep = HatchSweep(from * (std::numbers::pi / 180), to * (std::numbers::pi / 180));
  if (sweep < kShortestHatchSweep) return {};
  const double sweepDegrees = sweep * (180 / std::numbers::pi);
  // Pieces of at most half a turn, their ends exact on the axes.
  const int pieces = int(std::ceil(sweepDegrees / 180 - 1e-12));
  const double bulge = std::tan(sweep / pieces / 4);
  auto at = [&](double degrees) { return e.centre + radius * HatchUnitOfDegrees(degrees); };
  DxfChainBuilder chain(at(from));
  for (int k = 1; k <= pieces; ++k) chain.add(at(k == pieces ? from + sweepDegrees : from + sweepDegrees * k / pieces), bulge);
  DxfChain out = chain.take();
  return e.counterClockwise ? out : ReversedHatchChain(std::move(out));
}

DxfChain HatchEllipseChain(const HatchEllipseEdge& e) {
  const double major = std::hypot(e.major.x, e.major.y);
  if (HatchClose(e.major.x, 0) && HatchClose(e.major.y, 0)) return {};
  if (!(e.ratio > 0)) return {};
  // The angles measured from the major axis become the ellipse's parameters.
  auto parameter = [&](double degrees) {
    const DxfVec d = HatchUnitOfDegrees(degrees);
    return HatchModulo(std::atan2(d.y / e.ratio, d.x), kHatchTurn);
  };
  const double fromAngle = e.counterClockwise ? e.start : 360 - e.end;
  const double toAngle = e.counterClockwise ? e.end : 360 - e.start;
  // The sweep of the angles says whether the arc is empty or whole; the parameters follow
  // the angles round in the same order.
  const double angleSweep = HatchSweep(fromAngle * (std::numbers::pi / 180), toAngle * (std::numbers::pi / 180));
  if (angleSweep < kShortestHatchSweep) return {};
  const double from = parameter(fromAngle);
  double sweep = kHatchTurn;
  if (angleSweep < kHatchTurn) {
    sweep = parameter(toAngle) - from;
    if (sweep <= 0) sweep += kHatchTurn;
  }
  const DxfVec minor{-e.ratio * e.major.y, e.ratio * e.major.x, 0};
  const DxfEllipseArc arc{{e.centre.x, e.centre.y, 0}, {e.major.x, e.major.y, 0}, minor, from, from + sweep};
  DxfChain out = ArcChainOfEllipse(arc, EllipseChainTolerance(major * std::max(1.0, e.ratio)));
  return e.counterClockwise ? out : ReversedHatchChain(std::move(out));
}

DxfChain HatchPolylineChain(const std::vector<HatchPathVertex>& vertices, bool closed) {
  if (vertices.empty()) return {};
  auto bulgeOf = [](double b) { return std::fabs(b) < 1e-6 ? 0.0 : b; };
  DxfChainBuilder chain(vertices.front().point);
  for (std::size_t i = 1; i < vertices.size(); ++i)
    if (!HatchNear(chain.end(), vertices[i].point)) chain.add(vertices[i].point, bulgeOf(vertices[i - 1].bulge));
  if (closed && !HatchNear(chain.end(), vertices.front().point))
    chain.add(vertices.front().point, bulgeOf(vertices.back().bulge));
  return chain.take();
}

std::vector<DxfChain> JoinHatchEdges(std::vector<DxfChain> edges) {
  std::vector<DxfChain> loops;
  DxfChain loop;
  for (DxfChain& edge : edges) {
    if (edge.empty()) continue;
    if (loop.empty()) {
      loop = std::move(edge);
    } else if (HatchNear(loop.back().end, edge.front().start)) {
      AppendHatchChain(loop, std::move(edge));
    } else if (HatchNear(loop.back().end, edge.back().end)) {
      AppendHatchChain(loop, ReversedHatchChain(std::move(edge)));
    } else if (HatchNear(loop.front().start, edge.back().end)) {
      AppendHatchChain(edge, std::move(loop));
      loop = std::move(edge);
    } else if (HatchNear(loop.front().start, edge.front().start)) {
      loop = ReversedHatchChain(std::move(loop));
      AppendHatchChain(loop, std::move(edge));
    } else if (HatchNear(loop.front().start, loop.back().end)) {
      CloseHatchLoop(loop);
      loops.push_back(std::move(loop));
      loop = std::move(edge);
    } else {
      loop.push_back({loop.back().end, edge.front().start, 0});
      AppendHatchChain(loop, std::move(edge));
    }
  }
  if (!loop.empty()) {
    CloseHatchLoop(loop);
    loops.push_back(std::move(loop));
  }
  return loops;
}

}  // namespace tav
