#include "engine/leave_function.h"

#include "engine/entry_line.h"
#include "engine/ortho.h"
#include "engine/prompts.h"
#include "platform/canvas.h"
#include "platform/colour.h"
#include "program/entry_message.h"
#include "program/program.h"
#include "render/redraw.h"

namespace tav {

namespace {

// Runs `run` on the row of the function Blank Line holds suspended, when Blank Line is current,
// then on the current function's row: what is done to the construction is done to the
// function it stands in for.
template <class Run>
void forCurrentRows(Program& p, Run run) {
  const CommandProcs& row = p.commands.row(p.funcName);
  if (row.click == ClickRoute::BlankLine) run(p.commands.row(p.blankSavedFunc));
  run(row);
}

}  // namespace

void LeaveFunction(Program& p, Leaving how) {
  forCurrentRows(p, [&](const CommandProcs& row) {
    if (row.onLeave) row.onLeave(p);
    if (how == Leaving::Ended && row.onEnd) row.onEnd(p);
  });
  p.winCount = 0;
  p.chainPieces.clear();
}

void RestartFunction(Program& p) {
  forCurrentRows(p, [&](const CommandProcs& row) {
    if (row.onRestart) row.onRestart(p);
  });
  p.stepNo = 0;
  p.chainPieces.clear();
  DropWaitingEntryValueNotTaken(p);
}

void FollowUndoRedo(Program& p) {
  forCurrentRows(p, [&](const CommandProcs& row) {
    if (row.afterUndoRedo) row.afterUndoRedo(p);
  });
}

void EnterFunction(Program& p, const std::string& funcName, int step) {
  LeaveFunction(p);
  // An edit armed on the selection is over once another function starts; the selection itself
  // is the prompt's business.
  p.editActive = 0;
  p.stepNo = std::int16_t(step);
  p.funcName = funcName;
  if (const CommandProc onStart = p.commands.row(funcName).onStart) onStart(p);
}

void DropToLastFunction(Program& p) {
  LeaveFunction(p, Leaving::Ended);
  auto& f = p.frmMain;
  p.workAngle = 0;
  p.redrawLeavesSelectionOut = false;
  f.snaplab.caption.clear();
  f.blank.caption = "Blank/Off";
  f.snapbox.text.clear();
  // Keep the current point off the base point, so the next click cannot look like a click on it.
  p.ptCurX = p.ptBaseX + 200;
  p.ptCurY = p.ptBaseY + 200;
  p.stepNo = 0;
  p.typedCount = 0;
  p.bndCount = 0;
  p.ptSnapped = 0;
  p.baseRunFunc.clear();
  p.canvas().setPen(kWhite, kDot);
  p.funcName = p.lastFunc;
  p.canvas().clear();
  p.canvas().restoreBackdrop();
  RestoreUserOrtho(p);
}

void EndFunctionForNewDrawing(Program& p) {
  DropToLastFunction(p);
  p.editActive = 0;
  p.frmMain.Text3.text.clear();
  DropWaitingEntryValue(p);
}

void ReturnToLastFunction(Program& p) {
  p.stepNo = 0;
  p.funcName = p.lastFunc;
  RedrawAll(p);
  ShowFunctionPrompt(p);
}

}  // namespace tav
