/*
 * Picks an ortho dimension by its text point, slides a trial text point as the mouse moves, and at
 * the second click replaces the dimension by a copy holding that point. The picked slot
 * (pickIndex) and the trial point (ptX/ptY at kTrial) live in the Program and are shared by
 * preview, draw and commit. Each of these first checks through picked() that the slot is still a
 * live, shown ortho dimension.
 */
#include "edits/move_dimension_text.h"

#include "database/entity_store.h"
#include "database/journal.h"
#include "edits/edit_frame.h"
#include "engine/commit.h"
#include "engine/leave_function.h"
#include "platform/canvas.h"
#include "program/entry_message.h"
#include "program/focus.h"
#include "program/program.h"
#include "render/text_renderers.h"

namespace tav {

namespace {

constexpr int kTrial = 11;  // the point register of the trial text point

PointF textPointOf(const Program& p, int i) { return {p.entX5[i], p.entY5[i]}; }

bool picked(const Program& p) {
  const int i = p.pickIndex;
  return i >= 1 && i < p.liveEnd() && p.entType[i] == EntityType::OrthoDimension &&
         p.entStatus[i] == Status::On;
}

void pickDimension(Program& p) {
  const PointF click{p.ptClickX, p.ptClickY};
  p.pickIndex = -1;
  // Only a text point strictly nearer than the best so far is taken, so the lower slot wins a tie.
  p.pickDist = float(p.canvas().twipsWidth());
  const int end = p.liveEnd();
  for (int i = 1; i < end; ++i) {
    if (p.entStatus[i] != Status::On || p.entType[i] != EntityType::OrthoDimension) continue;
    const float d = Distance(click, textPointOf(p, i));
    if (!(d < p.pickDist)) continue;
    p.pickDist = d;
    p.pickIndex = i;
  }
  // With no dimension found, step 0 makes the next click pick again.
  if (p.pickIndex == -1) {
    p.stepNo = 0;
    return;
  }
  // Seeding the trial point with the old one lets a click without mouse moves keep the text where
  // it was.
  p.ptX[kTrial] = p.entX5[p.pickIndex], p.ptY[kTrial] = p.entY5[p.pickIndex];
}

void endFunction(Program& p) {
  ReturnToLastFunction(p);
  SetFocus(p, "pic1");
}

void commit(Program& p) {
  if (!picked(p)) return endFunction(p);
  // Without room for the copy, the function ends with the out-of-memory message and the dimension
  // is left as is.
  if (!RoomForAppends(p, 1, 2)) {
    endFunction(p);
    ShowMessageOverTypedValue(p, kOutOfMemoryMessage);
    return;
  }
  const int i = p.pickIndex;
  EditResult copy = RecordOf(p, i);
  copy.pt[4] = {p.ptX[kTrial], p.ptY[kTrial]};
  copy.angle2 = p.arrowSize;  // as a new ortho dimension is stored
  copy.style = 0;
  AppendEntityCopy(p, copy);
  RemoveOriginal(p, i);
  CloseJournalGroup(p);
  endFunction(p);
}

}  // namespace

void MoveDimensionTextStep(Program& p) {
  if (p.stepNo == 1) return pickDimension(p);
  if (p.stepNo == 2) return commit(p);
}

void MoveDimensionTextPreview(Program& p) {
  if (p.stepNo == 0 || !picked(p)) return;
  const int i = p.pickIndex;
  const PointF t = textPointOf(p, i), cursor{p.ptCurX, p.ptCurY};
  // Trace with text point (0,0), u=(1,0) and cursor (3,4): d=5, the candidates are (5,0) and
  // (-5,0), and (5,0) is nearer.
  const UnitVec u = UnitVector(double(p.entX3[i]) - p.entX4[i], double(p.entY3[i]) - p.entY4[i]);
  const double d = Distance(t, cursor);
  const PointF minus{float(t.x - d * u.x), float(t.y - d * u.y)};
  const PointF plus{float(t.x + d * u.x), float(t.y + d * u.y)};
  const PointF trial = Distance(plus, cursor) < Distance(minus, cursor) ? plus : minus;
  p.ptX[kTrial] = trial.x, p.ptY[kTrial] = trial.y;
  p.canvas().restoreBackdrop();
  DrawMovedDimensionText(p);
}

void DrawMovedDimensionText(Program& p) {
  if (!picked(p)) return;
  SetPreviewPen(p);
  p.kits.redraw.SetupDeviceTransform(p.canvas());
  DrawDimensionText(p, p.pickIndex, p.ptX[kTrial], p.ptY[kTrial], p.entAngle1[p.pickIndex]);
}

}  // namespace tav
