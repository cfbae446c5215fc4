#include "commands/curve.h"

#include <cmath>
#include <optional>

#include "commands/arcs.h"
#include "commands/figure_steps.h"
#include "engine/chain.h"
#include "engine/commit.h"
#include "engine/prompts.h"
#include "platform/canvas.h"
#include "program/program.h"

namespace tav {

namespace {

// P1: the first point, then the joint (the last point of the chain); P2: the second point.

// The arc from the joint J to Z that leaves J along the tangent of the previous arc (centre
// `previous`), keeping the direction of travel: its centre lies on the normal through J, on
// the side of the tangent where Z is. `turn` says how the previous arc ran into J. None for Z
// on the tangent or on J.
std::optional<Arc3> continueCurve(PointF j, PointF z, PointF previous, int turn) {
  const UnitVec n = UnitVector(double(previous.x) - j.x, double(previous.y) - j.y);
  const double dx = double(z.x) - j.x, dy = double(z.y) - j.y;
  const double along = n.x * dx + n.y * dy;
  if (along == 0 || !std::isfinite(along)) return std::nullopt;
  // Signed distance from J of the centre of the circle through J and Z: positive on the
  // previous centre's side.
  const double s = (dx * dx + dy * dy) / (2 * along);
  const PointF centre{float(j.x + s * n.x), float(j.y + s * n.y)};
  const auto tz = ComputeAngleAboutCentre(centre.x, centre.y, z.x, z.y);
  const auto tj = ComputeAngleAboutCentre(centre.x, centre.y, j.x, j.y);
  if (!tz || !tj) return std::nullopt;
  const int side = s > 0 ? 0 : 1;
  const float radius = Distance(j, centre);
  if (!std::isfinite(radius)) return std::nullopt;
  // Counter-clockwise from the joint when the turn and the side differ, else from Z back.
  if (turn != side) return Arc3{centre, radius, *tj, *tz};
  return Arc3{centre, radius, *tz, *tj};
}

// The arc that the point z adds to the chain: the first one through the first two points and
// z, a later one on from the joint.
std::optional<Arc3> arcTo(const Program& p, PointF z, bool first) {
  if (first) return FitArc3(PointRegister(p, 1), PointRegister(p, 2), z);
  return continueCurve(PointRegister(p, 1), z, {p.curveCentreX, p.curveCentreY}, p.curveTurn);
}

// Stores the arc and makes the clicked point the joint of the next one.
void storeArc(Program& p, const Arc3& arc) {
  const PointF joint = CurrentPoint(p);
  const int slot = p.entCount;
  CommitArc(p, arc);
  p.workRadius = 0;
  ShowFunctionPrompt(p);
  SetPreviewPen(p);
  // The arc ran into the joint when its end point (P3) is the nearer to it.
  p.curveTurn = Distance(PointRegister(p, 3), joint) < Distance(PointRegister(p, 2), joint) ? 1 : 0;
  p.curveCentreX = arc.centre.x, p.curveCentreY = arc.centre.y;
  SetPointRegister(p, 1, joint);
  SetPointRegister(p, 2, joint);
  AddChainPiece(p, slot);
}

// The first arc, through the first three points, when there is one.
bool storeFirstArc(Program& p) {
  const auto arc = arcTo(p, PointRegister(p, 3), true);
  if (arc) storeArc(p, *arc);
  return arc.has_value();
}

}  // namespace

void CurveStep(Program& p) {
  if (p.stepNo == 1) BeginChain(p);
  if (p.stepNo <= 3) return ThreePointStep(p, storeFirstArc);
  const auto arc = arcTo(p, CurrentPoint(p), false);
  if (!arc) {
    --p.stepNo;  // the point gives no arc: the chain waits for another
    return;
  }
  storeArc(p, *arc);
}

void CurvePreview(Program& p) {
  if (!StartRubberBand(p)) return;
  if (p.stepNo == 1) return LineFromFirstPoint(p);
  Canvas& c = p.canvas();
  const PointF cursor = CurrentPoint(p);
  const PointF from = PointRegister(p, 1);
  const auto arc = arcTo(p, cursor, p.stepNo == 2);
  if (p.stepNo == 2) c.line(p.ptX[2], p.ptY[2], cursor.x, cursor.y);
  if (arc) DrawTrialArc(p, *arc);
  if (p.stepNo > 2) c.line(from.x, from.y, cursor.x, cursor.y);
}

}  // namespace tav
