#include "engine/leave_function.h"

#include "engine/prompts.h"
#include "program/program.h"
#include "render/redraw.h"

namespace tav {

namespace {
void runOnLeave(Program& p, const CommandProcs& row, Leaving how) {
  if (row.onLeave) row.onLeave(p);
  if (how == Leaving::Ended && row.onEnd) row.onEnd(p);
}
}  // namespace

void LeaveFunction(Program& p, Leaving how) {
  const CommandProcs& row = p.commands.row(p.funcName);
  // Blank Line suspends a function: leaving the construction abandons that function too.
  if (row.click == ClickRoute::BlankLine) runOnLeave(p, p.commands.row(p.blankSavedFunc), how);
  runOnLeave(p, row, how);
  p.winCount = 0;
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

void ReturnToLastFunction(Program& p) {
  p.stepNo = 0;
  p.funcName = p.lastFunc;
  RedrawAll(p);
  ShowFunctionPrompt(p);
}

}  // namespace tav
