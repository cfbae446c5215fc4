// The percentage snap: the point snapFraction of the way along the line, circle or arc nearest
// the click, measured from its end nearer the click.
#include <cmath>

#include "engine/snap_frame.h"
#include "engine/snaps.h"

namespace tav {

namespace {

PointF alongLine(const Program& p, int i, PointF click, double f) {
  const PointF a{p.entX1[i], p.entY1[i]}, b{p.entX2[i], p.entY2[i]};
  const double dx = double(b.x) - a.x, dy = double(b.y) - a.y;
  const double run = f * std::hypot(dx, dy);
  const UnitVec u = UnitVector(dx, dy);
  if (Distance(click, a) <= Distance(click, b)) return {float(a.x + run * u.x), float(a.y + run * u.y)};
  return {float(b.x - run * u.x), float(b.y - run * u.y)};
}

// From the rightmost point, counter-clockwise for a click level with or above the centre and
// clockwise below it.
PointF aroundCircle(const Program& p, int i, PointF click, double f) {
  const float cx = p.entX1[i], cy = p.entY1[i], r = p.entRadius[i];
  const bool above = Distance(click, {cx, cy - r}) <= Distance(click, {cx, cy + r});
  return ComputePointAtAngle(cx, cy, r, above ? f * kTwoPi : kTwoPi - f * kTwoPi);
}

// Along the sweep from the arc's start, or back from its end when the click is nearer the end.
PointF alongArc(const Program& p, int i, PointF click, double f) {
  const double a1 = p.entAngle1[i], a2 = p.entAngle2[i];
  const double sweep = ArcSweep(a1, a2);
  double a;
  if (Distance(click, {p.entX2[i], p.entY2[i]}) <= Distance(click, {p.entX3[i], p.entY3[i]})) {
    a = a1 + f * sweep;
    if (a > kTwoPi) a -= kTwoPi;
  } else {
    a = a2 - f * sweep;
    if (a < 0) a += kTwoPi;
  }
  return ComputePointAtAngle(p.entX1[i], p.entY1[i], p.entRadius[i], a);
}

}  // namespace

void SnapToPercentage(Program& p) {
  BeginSnap(p, MarksSnapped::Yes);
  const PointF click = ClickPoint(p);
  const NearestCandidate best = ScanLinesAndCircles(p, click, TwipsTolerance(p), {.arcs = ArcTest::WithAllowance});
  p.pickDist = best.dist;
  if (!best.moved()) return;
  p.pickIndex = best.index;
  const double f = p.snapFraction;
  const int i = best.index;
  switch (p.entType[i]) {
    case EntityType::Line: return WriteSnappedPoint(p, alongLine(p, i, click, f));
    case EntityType::Circle: return WriteSnappedPoint(p, aroundCircle(p, i, click, f));
    case EntityType::Arc: break;
    // The scan finds only lines, circles and arcs; anything else is measured as an arc.
    case EntityType::Ellipse: case EntityType::Point: case EntityType::Text: case EntityType::OrthoDimension:
    case EntityType::RadialDimension: case EntityType::Leader: case EntityType::AngularDimension:
    case EntityType::Empty: case EntityType::MemberLine: case EntityType::MemberCircle: case EntityType::MemberArc:
    case EntityType::MemberEllipse: case EntityType::MemberPoint: case EntityType::MemberText:
    case EntityType::MemberOrthoDimension: case EntityType::MemberRadialDimension: case EntityType::MemberLeader:
    case EntityType::MemberAngularDimension: case EntityType::Header: case EntityType::LayerName:
    case EntityType::PolylineSegment: case EntityType::Insert:
      break;
  }
  WriteSnappedPoint(p, alongArc(p, i, click, f));
}

}  // namespace tav
