#include "engine/prompts.h"

#include <string>

#include "engine/selection.h"
#include "program/program.h"
#include "render/redraw.h"

namespace tav {

namespace {

void applyPrompt(Program& p) {
  for (const Prompt& prompt : p.commands.row(p.funcName).prompts)
    if (prompt.steps.contains(p.stepNo)) p.promptText = prompt.build ? prompt.build(p) : std::string(prompt.text);
}

}  // namespace

void ShowFunctionCaption(Program& p) {
  applyPrompt(p);
  ShowCaption(p, p.funcName + p.promptText);
}

void ShowFunctionPrompt(Program& p) {
  ShowFunctionCaption(p);
  p.workAngle = 0;
  p.redrawLeavesSelectionOut = false;
  // The button reads "Blank/On" for as long as the construction runs, whatever rebuilds the prompt.
  if (p.commands.row(p.funcName).click != ClickRoute::BlankLine) p.frmMain.blank.caption = "Blank/Off";
  p.frmedit.visible = false;

  if (p.lastFunc == p.lastFuncSeen) return;
  p.lastFuncSeen = p.lastFunc;
  if (p.commands.row(p.funcName).selects) return;
  p.frmMain.entry.text.clear();
  DeselectAll(p);
  RedrawAll(p);
}

void ShowCaption(Program& p, const std::string& functionAndPrompt) {
  p.frmMain.caption = "Tavolin 4.00    Drawing Name: " + p.drawingName + "    Current Function: " + functionAndPrompt;
}

}  // namespace tav
