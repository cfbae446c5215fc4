#include "commands/line.h"

#include <cmath>

#include "database/entity_store.h"
#include "database/measure_format.h"
#include "engine/chain.h"
#include "engine/commit.h"
#include "engine/prompts.h"
#include "platform/canvas.h"
#include "program/entry_message.h"
#include "program/program.h"
#include "render/primitives.h"

namespace tav {

namespace {

// The segment P3..P4 through the view-clipped primitive.
void drawSegment(Program& p) {
  DrawLineClipped(p, DrawInstance::Command, p.ptX[3], p.ptY[3], p.ptX[4], p.ptY[4]);
}

void commitLine(Program& p) {
  p.ptX[3] = p.ptX[1], p.ptY[3] = p.ptY[1];
  p.ptX[4] = p.ptX[2], p.ptY[4] = p.ptY[2];
  CommitEntity(p, drawSegment, StoreLineEntity);
}

// Shows the length of P1..P2 in the display units, alone in the entry line.
void measureSegment(Program& p) {
  const double dx = double(p.ptX[2]) - p.ptX[1];
  const double dy = double(p.ptY[1]) - p.ptY[2];
  p.measValue = float(std::sqrt(dx * dx + dy * dy));
  FormatMeasurement(p);
  ShowMessageOverTypedValue(p, p.frmMain.Text3.text);
  p.frmMain.Text3.text.clear();
}

}  // namespace

void LineStep(Program& p) {
  if (p.stepNo != 2) {
    ShowFunctionPrompt(p);
    p.ptX[1] = p.ptX[2] = p.ptBaseX;
    p.ptY[1] = p.ptY[2] = p.ptBaseY;
    BeginChain(p);
    return;
  }
  SetCommitPen(p);
  p.ptX[2] = p.ptCurX, p.ptY[2] = p.ptCurY;
  const int slot = p.entCount;
  if (p.funcName == "Measure Distance")
    measureSegment(p);
  else
    commitLine(p);
  // Chain: the end of this segment starts the next; the step-1 prompt stays in the caption.
  p.ptX[1] = p.ptX[2], p.ptY[1] = p.ptY[2];
  p.ptBaseX = p.ptCurX, p.ptBaseY = p.ptCurY;
  p.stepNo = 1;
  SetPreviewPen(p);
  AddChainPiece(p, slot);
}

void LinePreview(Program& p) {
  if (!StartRubberBand(p)) return;
  p.ptX[2] = p.ptCurX, p.ptY[2] = p.ptCurY;
  p.canvas().line(p.ptX[1], p.ptY[1], p.ptX[2], p.ptY[2]);
}

}  // namespace tav
