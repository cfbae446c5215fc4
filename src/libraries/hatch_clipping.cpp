#include "libraries/hatch_clipping.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

#include "libraries/boundary_polygon.h"

namespace tav {

namespace {

constexpr float kShortestArcSweep = 0.07f;

struct Edge {
  PointF s, e;
};

Edge edgeOf(const BoundaryPolygon& b, int k) { return {{b.bndX1[k], b.bndY1[k]}, {b.bndX2[k], b.bndY2[k]}}; }

// The edge's unit direction, y counted upward on the screen, as 32-bit values.
struct Direction {
  float x, y;
};
Direction directionOf(const Edge& g, float len) { return {(g.e.x - g.s.x) / len, (g.s.y - g.e.y) / len}; }

// The foot of the perpendicular from q on the line through the edge.
PointF footOn(const Edge& g, Direction u, PointF q) {
  const float along = (q.x - g.s.x) * u.x + (g.s.y - q.y) * u.y;
  return {g.s.x + along * u.x, g.s.y - along * u.y};
}

// Whether q lies on the segment from a to b of length len, within a thousandth of the length:
// the two distances from its ends add up to no more than 1.001 times the length.
bool onSegment(PointF a, PointF b, float len, PointF q) {
  const float sum = Distance(a, q) + Distance(b, q);
  return sum <= float(len + 0.001 * len);
}

// A line piece from `from` to `to`, tested at its midpoint; one of no length is dropped.
bool pushLinePiece(BoundaryPolygon& b, PointF from, PointF to, int row) {
  if (from == to) return true;
  const int i = b.pushPiece(EntityType::Line, std::int16_t(row));
  if (i < 0) return false;
  b.hfX1[i] = from.x, b.hfY1[i] = from.y;
  b.hfX2[i] = to.x, b.hfY2[i] = to.y;
  b.hfTestX[i] = (from.x + to.x) / 2, b.hfTestY[i] = (from.y + to.y) / 2;
  return true;
}

// Where the line P1-P2 crosses the edge, if it does.
bool lineCrossesEdge(PointF p1, PointF p2, float lineLen, const Edge& g, PointF& at) {
  const bool edgeVertical = g.s.x == g.e.x, edgeHorizontal = g.s.y == g.e.y;
  const bool lineVertical = p1.x == p2.x, lineHorizontal = p1.y == p2.y;
  if (edgeVertical && edgeHorizontal) return false;  // an edge of no length
  if ((edgeVertical && lineVertical) || (edgeHorizontal && lineHorizontal)) return false;
  const float len = Distance(g.s, g.e);
  if (edgeVertical && lineHorizontal) {
    at = {g.s.x, p1.y};
  } else if (edgeHorizontal && lineVertical) {
    at = {p1.x, g.s.y};
  } else {
    // The point between the feet of the line's ends, in the ratio of their distances from the
    // edge's line.
    const Direction u = directionOf(g, len);
    const PointF f1 = footOn(g, u, p1), f2 = footOn(g, u, p2);
    const float h1 = Distance(p1, f1), h2 = Distance(p2, f2);
    const float sum = h1 + h2;
    if (!(sum > 0)) return false;  // the line lies on the edge's line: no one crossing point
    const float t = h1 / sum;
    at = {f1.x + t * (f2.x - f1.x), f1.y + t * (f2.y - f1.y)};
  }
  return onSegment(p1, p2, lineLen, at) && onSegment(g.s, g.e, len, at);
}

// The crossings of the circle (C, r) with every edge not lying on a side of the grid, each with
// its angle about C. False when the crossing list is full.
bool gatherCircleCrossings(BoundaryPolygon& b, PointF c, float r) {
  b.hfCrossCount = 0;
  for (int k = 0; k <= b.closingIndex(); ++k) {
    const Edge g = edgeOf(b, k);
    if (g.s == g.e) continue;  // an edge of no length cuts nothing
    if (g.s.x == g.e.x && (g.s.x == b.hfGridMinX || g.s.x == b.hfGridMaxX)) continue;
    if (g.s.y == g.e.y && (g.s.y == b.hfGridMinY || g.s.y == b.hfGridMaxY)) continue;
    const float len = Distance(g.s, g.e);
    const Direction u = directionOf(g, len);
    const float d = Distance(g.s, c);
    PointF q1, q2;
    if (float(0.01 * r) <= d) {
      const PointF f = footOn(g, u, c);
      const float h = Distance(c, f);
      if (r <= h) continue;  // the edge's line misses the circle or touches it
      const float w = std::sqrt(std::max(0.0f, r * r - h * h));
      q1 = {f.x + w * u.x, f.y - w * u.y};
      q2 = {f.x - w * u.x, f.y + w * u.y};
    } else {
      // The centre lies at the edge's start: the two points a radius along the edge's line.
      q1 = {c.x + r * u.x, c.y - r * u.y};
      q2 = {c.x - r * u.x, c.y + r * u.y};
    }
    for (const PointF q : {q1, q2}) {
      if (!onSegment(g.s, g.e, len, q)) continue;
      const auto angle = ComputeAngleAboutCentre(c.x, c.y, q.x, q.y);
      if (!angle) continue;
      if (!b.pushCrossing(q.x, q.y, *angle)) return false;
    }
  }
  return true;
}

// The sweep from a1 to a2 counter-clockwise, as a 32-bit value.
float sweepOf(double a1, double a2) { return float(ArcSweep(a1, a2)); }

bool pushArcPiece(BoundaryPolygon& b, PointF c, float r, double a1, double a2, int row) {
  const int i = b.pushPiece(EntityType::Arc, std::int16_t(row));
  if (i < 0) return false;
  b.hfX1[i] = c.x, b.hfY1[i] = c.y;
  b.hfRadius[i] = r;
  b.hfAngle1[i] = a1, b.hfAngle2[i] = a2;
  const PointF t = ComputeArcTestPoint(c, r, a1, a2);
  b.hfTestX[i] = t.x, b.hfTestY[i] = t.y;
  if (sweepOf(a1, a2) < kShortestArcSweep) b.hfStatus[i] = Status::Out;
  return true;
}

// Takes the free crossing for which `distance` is least, of equal ones the first found: marks
// it taken and returns its index, or -1 when none is left.
template <typename Metric>
int takeNearest(BoundaryPolygon& b, Metric distance) {
  float best = std::numeric_limits<float>::infinity();
  int next = -1;
  for (int i = 0; i < b.hfCrossCount; ++i) {
    if (b.hfCrossUsed[i]) continue;
    const float d = distance(i);
    if (d < best) best = d, next = i;
  }
  if (next >= 0) b.hfCrossUsed[next] = 1;
  return next;
}

// A circle or arc that lies right of the grid or below it is not placed at all, nor one whose
// radius is no number (a damaged hatch file).
bool beyondGrid(const BoundaryPolygon& b, PointF c, float r) {
  return c.x - r >= b.hfGridMaxX || c.y - r >= b.hfGridMaxY || !std::isfinite(r);
}

}  // namespace

PointF ComputeArcTestPoint(PointF c, float r, double a1, double a2) {
  return ComputePointAtAngle(c.x, c.y, r, ArcMidAngle(a1, a2));
}

bool CutHatchLine(BoundaryPolygon& b, PointF p1, PointF p2, int row) {
  if (p1.x == p2.x && (p1.x == b.hfGridMinX || p1.x == b.hfGridMaxX)) return true;
  if (p1.y == p2.y && (p1.y == b.hfGridMinY || p1.y == b.hfGridMaxY)) return true;
  b.hfCrossCount = 0;
  const float lineLen = Distance(p1, p2);
  for (int k = 0; k <= b.closingIndex(); ++k) {
    PointF at;
    if (lineCrossesEdge(p1, p2, lineLen, edgeOf(b, k), at) && !b.pushCrossing(at.x, at.y)) return false;
  }
  // Walk from P1 to the nearest crossing not yet taken, and on from there; of equally near
  // crossings the one found first.
  PointF from = p1;
  for (int n = 0; n < b.hfCrossCount; ++n) {
    const int next = takeNearest(b, [&b, from](int i) { return Distance({b.hfCrossX[i], b.hfCrossY[i]}, from); });
    if (next < 0) break;
    const PointF to{b.hfCrossX[next], b.hfCrossY[next]};
    if (!pushLinePiece(b, from, to, row)) return false;
    from = to;
  }
  return pushLinePiece(b, from, p2, row);
}

bool CutHatchCircle(BoundaryPolygon& b, PointF c, float r, int row) {
  if (beyondGrid(b, c, r)) return true;
  if (!gatherCircleCrossings(b, c, r)) return false;
  const int n = b.hfCrossCount;
  if (n < 2) {
    const int i = b.pushPiece(EntityType::Circle, std::int16_t(row));
    if (i < 0) return false;
    b.hfX1[i] = b.hfTestX[i] = c.x;
    b.hfY1[i] = b.hfTestY[i] = c.y;
    b.hfRadius[i] = r;
    return true;
  }
  // The crossing angles in increasing order as 32-bit values, equal ones in the order found.
  std::array<double, 2 * kBoundarySlots> angles;
  for (int i = 0; i < n; ++i) {
    const double a = b.hfCrossAngle[i];
    int j = i;
    for (; j > 0 && float(angles[j - 1]) > float(a); --j) angles[j] = angles[j - 1];
    angles[j] = a;
  }
  for (int i = 0; i + 1 < n; ++i)
    if (!pushArcPiece(b, c, r, angles[i], angles[i + 1], row)) return false;
  return pushArcPiece(b, c, r, angles[n - 1], angles[0], row);
}

bool CutHatchArc(BoundaryPolygon& b, PointF c, float r, double a1, double a2, int row) {
  if (beyondGrid(b, c, r)) return true;
  if (!gatherCircleCrossings(b, c, r)) return false;
  // The arc's end is one more stop of the walk, so crossings beyond it are never reached.
  if (!b.pushCrossing(c.x, c.y, a2)) return false;
  double at = a1;
  for (int n = 0; n < b.hfCrossCount; ++n) {
    const int next = takeNearest(b, [&b, at](int i) { return sweepOf(at, b.hfCrossAngle[i]); });
    if (next < 0) break;
    const double to = b.hfCrossAngle[next];
    if (!pushArcPiece(b, c, r, at, to, row)) return false;
    at = to;
    if (at == a2) break;
  }
  return true;
}

}  // namespace tav
