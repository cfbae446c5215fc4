// The tangent snap: Line ends where a line from its start touches the circle or arc nearest
// the click.
#include "engine/snap_frame.h"
#include "engine/snaps.h"

namespace tav {

void SnapToTangent(Program& p) {
  BeginSnap(p, MarksSnapped::No);
  if (!GatesOf(p).perpendicularAndTangent) return;
  const PointF click = ClickPoint(p);
  const NearestCandidate best = ScanLinesAndCircles(p, click, TwipsTolerance(p), {.lines = false});
  p.pickDist = best.dist;
  if (!best.moved()) return;
  const int i = p.pickIndex = best.index;
  // From a start inside the circle or on it no line touches it elsewhere: the circle's point
  // nearest the click.
  const auto touching = TangentPoints(BasePoint(p), {p.entX1[i], p.entY1[i]}, p.entRadius[i]);
  WriteCurrentPoint(p, touching ? NearerOf(*touching, click, best.point) : best.point);
}

}  // namespace tav
