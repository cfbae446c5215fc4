/*
 * Places a leader once its note is typed. Step 2 fixes the tip. The preview then moves the
 * shoulder point with the cursor, and step 3 commits it at the click. The committed drawing and
 * the preview both use DrawLeaderGeometry and WriteShoulderText, so what is stored matches what
 * was previewed. Registers 1 to 4 hold the tip, the shoulder point, the shoulder end and the text
 * position.
 */
#include "commands/leader.h"

#include "commands/dimension_text.h"
#include "database/entity_store.h"
#include "engine/commit.h"
#include "engine/point_registers.h"
#include "engine/prompts.h"
#include "platform/canvas.h"
#include "program/program.h"
#include "render/dimension_renderers.h"

namespace tav {

namespace {

constexpr int kTip = 1, kShoulder = 2, kShoulderEnd = 3, kTextPosition = 4;

void drawCommitted(Program& p) {
  DrawLeaderGeometry(p);
  WriteShoulderText(p, PointRegister(p, kShoulder), p.leaderNote);
}

// Stores the leader with the shoulder point at the click; the typed note is used up and the
// next leader's text can be typed at once.
void commitLeader(Program& p) {
  // Step 0 makes the function start over with a new leader after this one is stored.
  p.stepNo = 0;
  const DrawPt e{p.ptCurX, p.ptCurY};
  SetPointRegister(p, kShoulder, e);
  // Both points are derived from the click, e.g. a click at (50,20) with arrow size 4 gives the
  // end (54,20) and the text at (54.8,17.5).
  SetPointRegister(p, kShoulderEnd, ShoulderEnd(e, p.arrowSize));
  SetPointRegister(p, kTextPosition, ShoulderTextPosition(e, p.arrowSize));
  SetDimensionPen(p);
  CommitEntity(p, drawCommitted, StoreLeaderEntity);
  SetPreviewPen(p);
  p.typedCount = 0;
  p.frmMain.Text3.text.clear();
  p.leaderNote.clear();
  ShowFunctionPrompt(p);
}

}  // namespace

void DrawLeaderGeometry(Program& p) {
  const DrawPt e = PointRegister(p, kShoulder);
  DrawSegments(p, DrawInstance::Command,
               LeaderSegments(PointRegister(p, kTip), e, ShoulderEnd(e, p.arrowSize), p.arrowSize,
                              float(p.dimStyle)));
}

void DrawLeaderText(Program& p) { DrawNewDimensionText(p, p.leaderNote, p.ptX[kTip], p.ptY[kTip], 0); }

void LeaderStep(Program& p) {
  if (p.stepNo == 1) {
    ShowFunctionPrompt(p);  // the typing is over: the tip is next
  } else if (p.stepNo == 2) {
    SetPointRegister(p, kTip, {p.ptCurX, p.ptCurY});
    SetupDimensionTextFont(p);
    ShowFunctionPrompt(p);
  } else if (p.stepNo == 3) {
    commitLeader(p);
  }
}

void LeaderPreview(Program& p) {
  // Only after the tip is set, while the shoulder point follows the cursor.
  if (p.stepNo != 2) return;
  SetPointRegister(p, kShoulder, {p.ptCurX, p.ptCurY});
  // The backdrop is restored each frame, so only the current trial leader is shown.
  p.canvas().restoreBackdrop();
  DrawLeaderGeometry(p);
  WriteShoulderText(p, PointRegister(p, kShoulder), p.leaderNote);
}

}  // namespace tav
