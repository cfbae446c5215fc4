// The midpoint snap: the middle of the line, circle or arc nearest the click.
#include <cmath>

#include "engine/snap_frame.h"
#include "engine/snaps.h"

namespace tav {

namespace {

// The middle of line, circle or arc i: a line's midpoint (its start when it has no length), a
// circle's leftmost point, or the point of an arc's circle halfway through its sweep.
PointF middleOf(const Program& p, int i) {
  const float cx = p.entX1[i], cy = p.entY1[i];
  if (p.entType[i] == EntityType::Line) {
    const PointF a{cx, cy}, b{p.entX2[i], p.entY2[i]};
    return PointTowards(a, b, std::hypot(double(b.x) - a.x, double(b.y) - a.y) / 2);
  }
  const float r = p.entRadius[i];
  if (p.entType[i] == EntityType::Circle) return {cx - r, cy};
  return ComputePointAtAngle(cx, cy, r, ArcMidAngle(p.entAngle1[i], p.entAngle2[i]));
}

}  // namespace

void SnapToMidpoint(Program& p) {
  BeginSnap(p, MarksSnapped::Yes);
  NearestCandidate best = ScanLinesAndCircles(p, ClickPoint(p), VisibleWidthTolerance(p), {});
  if (best.replaced) {
    p.pickIndex = best.index;
    best.point = middleOf(p, best.index);
  }
  // A boundary vertex wins only when it is nearer the click than the entity found.
  if (!InBlankLine(p) && GatesOf(p).boundary == BoundaryVertices::PointAndMidpointSnaps && p.bndCount != 0)
    OfferBoundaryVertices(p, best);
  p.pickDist = best.dist;
  if (best.replaced) WriteSnappedPointOnDrawingDirection(p, best.point);
}

}  // namespace tav
