// The perpendicular snap: Line's second point becomes the foot of the perpendicular from the
// line's start onto the line, circle or arc nearest the click.
#include "engine/snap_frame.h"
#include "engine/snaps.h"

namespace tav {

namespace {

// The foot of B on the circle of entity i: of the two points where the line through B and the
// centre meets the circle, the one strictly nearer the click, or the circle's nearest point to
// the click when both are as near. From the centre itself, the point towards the current point.
PointF perpendicularOnCircle(const Program& p, int i, PointF b, PointF nearest) {
  const PointF c{p.entX1[i], p.entY1[i]};
  const double r = p.entRadius[i];
  if (b == c) return PointTowards(c, CurrentPoint(p), r);
  const UnitVec u = UnitVector(double(b.x) - c.x, double(b.y) - c.y);
  const PointPair ends{{float(c.x + r * u.x), float(c.y + r * u.y)}, {float(c.x - r * u.x), float(c.y - r * u.y)}};
  return NearerOf(ends, ClickPoint(p), nearest);
}

}  // namespace

void SnapToPerpendicular(Program& p) {
  BeginSnap(p, MarksSnapped::No);
  if (p.stepNo != 2 || !GatesOf(p).perpendicularAndTangent) return;
  const NearestCandidate best = ScanLinesAndCircles(p, ClickPoint(p), TwipsTolerance(p), {});
  p.pickDist = best.dist;
  if (!best.moved()) return;
  const int i = p.pickIndex = best.index;
  const PointF b = BasePoint(p);
  if (p.entType[i] == EntityType::Line)
    WriteCurrentPoint(p, FootOnSegment({p.entX1[i], p.entY1[i]}, {p.entX2[i], p.entY2[i]}, b).point);
  else
    WriteCurrentPoint(p, perpendicularOnCircle(p, i, b, best.point));
}

}  // namespace tav
