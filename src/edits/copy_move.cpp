#include "edits/copy_move.h"

#include "database/entity_store.h"
#include "database/journal.h"
#include "edits/edit_frame.h"
#include "engine/commit.h"
#include "engine/prompts.h"
#include "platform/canvas.h"
#include "program/program.h"
#include "render/redraw.h"

namespace tav {

namespace {

bool isMove(const Program& p) { return p.funcName == "Move"; }

// The points of an entity of `type` moved by (dx, dy): those of its type (PointsOfType), each
// coordinate added in 64-bit values and rounded once (for a displacement of floats the same as
// adding floats).
EntityPoints displacedPoints(EntityType type, EntityPoints pt, double dx, double dy) {
  for (int k : PointsOfType(type)) pt[k] = {float(pt[k].x + dx), float(pt[k].y + dy)};
  return pt;
}

// Entity i moved by (dx, dy): every point of its type displaced, every other field its own.
EditResult displaced(const Program& p, int i, float dx, float dy) {
  EditResult r = RecordOf(p, i);
  r.pt = displacedPoints(r.type, r.pt, dx, dy);
  return r;
}

// The selection drawn where a displacement puts it, in the pen of the selection; the preview
// pen is left on the surface.
void drawDisplacedSelection(Program& p, float dx, float dy) {
  for (int i : SelectedDrawnEntities(p)) DrawEntity(p, i, displaced(p, i, dx, dy).pt);
  SetPreviewPen(p);
}

// One set of displaced copies at (xformX, xformY).
bool appendDisplacedSet(Program& p, Originals originals) {
  return CommitPlan(p, PlanEachSelected(p, [&p](int i) { return displaced(p, i, p.xformX, p.xformY); }), originals);
}

}  // namespace

void DisplaceEntity(Program& p, int i, double dx, double dy) {
  const EntityPoints pt = displacedPoints(p.entType[i], StoredPoints(p, i), dx, dy);
  for (int k : PointsOfType(p.entType[i])) SetStoredPoint(p, i, k, pt[std::size_t(k)]);
}

void CopyMoveStep(Program& p) {
  if (p.stepNo <= 0) return;
  if (p.stepNo == 1) {
    if (isMove(p)) {
      // The backdrop without the selection; the selection shows in place until the mouse moves.
      p.redrawLeavesSelectionOut = true;
      RedrawAll(p);
      drawDisplacedSelection(p, 0, 0);
    }
    ShowFunctionPrompt(p);
    return;
  }
  if (p.stepNo == 2) {
    p.xformX = p.ptCurX - p.ptBaseX;
    p.xformY = p.ptCurY - p.ptBaseY;
    p.xformStepX = p.xformX;
    p.xformStepY = p.xformY;
    ShowFunctionPrompt(p);
  } else {
    if (isMove(p)) return;  // Move ends at its second point
    // Each further set lies one more step of the first displacement from the originals.
    p.xformX += p.xformStepX;
    p.xformY += p.xformStepY;
  }
  if (isMove(p)) {
    if (!appendDisplacedSet(p, Originals::Remove)) return;
    CloseEdit(p);
    return;
  }
  if (!appendDisplacedSet(p, Originals::Keep)) return;
  UpdateMemoryGauge(p);
  CloseJournalGroup(p);
  RedrawAll(p);
}

void CopyMovePreview(Program& p) {
  if (p.stepNo != 1) return;  // Copy shows nothing once its first set is made
  Canvas& surface = p.canvas();
  surface.restoreBackdrop();
  SetPreviewPen(p);
  surface.line(p.ptBaseX, p.ptBaseY, p.ptCurX, p.ptCurY);
  drawDisplacedSelection(p, p.ptCurX - p.ptBaseX, p.ptCurY - p.ptBaseY);
}

}  // namespace tav
