#pragma once
#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

#include "dxf/format/vec.h"

namespace tav::test {

// Arc-chain geometry worked out independently of the code under test: each arc by its centre,
// radius and angles.
struct ChainArc {
  DxfVec centre;
  double radius = 0, startAngle = 0, sweep = 0;  // sweep signed, counter-clockwise positive
};

inline ChainArc ArcOfPiece(const DxfChainPiece& p) {
  const double sweep = 4 * std::atan(p.bulge);
  const DxfVec c = p.end - p.start;
  const double chord = std::hypot(c.x, c.y);
  const double radius = chord / (2 * std::sin(std::fabs(sweep) / 2));
  const double offset = (chord / 2) / std::tan(sweep / 2);  // from the chord's middle to the left
  const DxfVec centre{(p.start.x + p.end.x) / 2 - offset * c.y / chord, (p.start.y + p.end.y) / 2 + offset * c.x / chord, 0};
  return {centre, radius, std::atan2(p.start.y - centre.y, p.start.x - centre.x), sweep};
}

inline double PlanDistance(DxfVec a, DxfVec b) { return std::hypot(a.x - b.x, a.y - b.y); }

inline double DistanceToSegment(DxfVec a, DxfVec b, DxfVec x) {
  const double dx = b.x - a.x, dy = b.y - a.y, len2 = dx * dx + dy * dy;
  const double f = len2 > 0 ? std::clamp(((x.x - a.x) * dx + (x.y - a.y) * dy) / len2, 0.0, 1.0) : 0.0;
  return PlanDistance({a.x + f * dx, a.y + f * dy, 0}, x);
}

inline double DistanceToPiece(const DxfChainPiece& p, DxfVec x) {
  if (p.bulge == 0) return DistanceToSegment(p.start, p.end, x);
  const ChainArc a = ArcOfPiece(p);
  double delta = std::atan2(x.y - a.centre.y, x.x - a.centre.x) - a.startAngle;
  if (a.sweep < 0) delta = -delta;
  delta = std::fmod(delta + 4 * std::numbers::pi, 2 * std::numbers::pi);
  if (delta <= std::fabs(a.sweep)) return std::fabs(PlanDistance(x, a.centre) - a.radius);
  return std::min(PlanDistance(x, p.start), PlanDistance(x, p.end));
}

inline double DistanceToChain(const DxfChain& chain, DxfVec x) {
  double best = INFINITY;
  for (const DxfChainPiece& p : chain) best = std::min(best, DistanceToPiece(p, x));
  return best;
}

// Points along every piece, its ends included.
inline std::vector<DxfVec> PointsOfChain(const DxfChain& chain, int perPiece) {
  std::vector<DxfVec> out;
  for (const DxfChainPiece& p : chain) {
    const ChainArc a = p.bulge == 0 ? ChainArc{} : ArcOfPiece(p);
    for (int k = 0; k <= perPiece; ++k) {
      const double f = double(k) / perPiece;
      if (p.bulge == 0) {
        out.push_back(p.start + f * (p.end - p.start));
      } else {
        const double angle = a.startAngle + f * a.sweep;
        out.push_back({a.centre.x + a.radius * std::cos(angle), a.centre.y + a.radius * std::sin(angle), 0});
      }
    }
  }
  return out;
}

// The unit directions a piece leaves its start and reaches its end in.
inline DxfVec TurnedUnit(DxfVec v, double angle) {
  const double len = std::hypot(v.x, v.y);
  return {(v.x * std::cos(angle) - v.y * std::sin(angle)) / len, (v.x * std::sin(angle) + v.y * std::cos(angle)) / len, 0};
}
inline DxfVec StartDirection(const DxfChainPiece& p) { return TurnedUnit(p.end - p.start, -2 * std::atan(p.bulge)); }
inline DxfVec EndDirection(const DxfChainPiece& p) { return TurnedUnit(p.end - p.start, 2 * std::atan(p.bulge)); }

// The angle between two directions, in radians.
inline double AngleBetween(DxfVec a, DxfVec b) {
  return std::atan2(std::fabs(a.x * b.y - a.y * b.x), a.x * b.x + a.y * b.y);
}

inline double DistanceToPolyline(const std::vector<DxfVec>& line, DxfVec x) {
  double best = INFINITY;
  for (std::size_t i = 0; i + 1 < line.size(); ++i) best = std::min(best, DistanceToSegment(line[i], line[i + 1], x));
  return best;
}

// How far the chain strays from a curve given as dense points along it (both ways): the largest
// distance of a curve point from the chain, and of a chain point from the curve's polyline.
struct Stray {
  double curveFromChain = 0, chainFromCurve = 0;
};
inline Stray StrayOf(const DxfChain& chain, const std::vector<DxfVec>& curve) {
  Stray s;
  for (const DxfVec& x : curve) s.curveFromChain = std::max(s.curveFromChain, DistanceToChain(chain, x));
  for (const DxfVec& x : PointsOfChain(chain, 16)) s.chainFromCurve = std::max(s.chainFromCurve, DistanceToPolyline(curve, x));
  return s;
}

// The largest angle at a joint between pieces, and whether each piece starts where the last ended.
inline double LargestJointAngle(const DxfChain& chain) {
  double worst = 0;
  for (std::size_t i = 1; i < chain.size(); ++i)
    worst = std::max(worst, AngleBetween(EndDirection(chain[i - 1]), StartDirection(chain[i])));
  return worst;
}
inline bool Continuous(const DxfChain& chain) {
  for (std::size_t i = 1; i < chain.size(); ++i)
    if (!(chain[i].start == chain[i - 1].end)) return false;
  return true;
}

}  // namespace tav::test
