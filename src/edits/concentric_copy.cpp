#include "edits/concentric_copy.h"

#include "edits/edit_frame.h"
#include "program/program.h"

namespace tav {

namespace {

// The circle or arc at i with its radius grown by d; none for another type, or when the radius
// would fall below 0.
std::optional<EditResult> offsetCopy(const Program& p, int i, float d) {
  if (p.entType[i] != EntityType::Circle && p.entType[i] != EntityType::Arc) return std::nullopt;
  EditResult r = RecordOf(p, i);
  const double radius = double(r.radius) + d;
  if (!(radius >= 0)) return std::nullopt;
  r.radius = float(radius);
  if (r.type == EntityType::Arc) {
    const PointF c = r.pt[0];
    r.pt[1] = ComputePointAtAngle(c.x, c.y, radius, r.angle1);
    r.pt[2] = ComputePointAtAngle(c.x, c.y, radius, r.angle2);
    r.pt[3] = ComputePointAtAngle(c.x, c.y, radius, ArcMidAngle(r.angle1, r.angle2));
  }
  return r;
}

}  // namespace

void ConcentricCopyStep(Program& p) {
  p.editActive = 0;
  const EditPlan plan = PlanEachSelected(p, [&p](int i) { return offsetCopy(p, i, p.measValue); });
  if (!CommitPlan(p, plan, Originals::Release)) return;
  CloseEdit(p, FocusAfter::Surface);
}

}  // namespace tav
