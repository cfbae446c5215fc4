#include "engine/prompts.h"

#include <string>

#include "engine/entry_line.h"
#include "engine/selection.h"
#include "program/program.h"
#include "render/redraw.h"

namespace tav {

namespace {

// The function the caption names: while Blank Line builds a point, the function that will take it.
const std::string& captionFunction(const Program& p) {
  return p.commands.row(p.funcName).click == ClickRoute::BlankLine ? p.blankSavedFunc : p.funcName;
}

void applyPrompt(Program& p, const std::string& function) {
  for (const Prompt& prompt : p.commands.row(function).prompts)
    if (prompt.steps.contains(p.stepNo)) p.promptText = prompt.build ? prompt.build(p) : std::string(prompt.text);
}

}  // namespace

void ShowFunctionCaption(Program& p) {
  const std::string function = captionFunction(p);
  applyPrompt(p, function);
  ShowCaption(p, function + p.promptText);
}

void ShowFunctionPrompt(Program& p) {
  ShowFunctionCaption(p);
  p.workAngle = 0;
  p.redrawLeavesSelectionOut = false;
  // The button reads "Blank/On" for as long as the construction runs, whatever rebuilds the prompt.
  if (p.commands.row(p.funcName).click != ClickRoute::BlankLine) p.frmMain.blank.caption = "Blank/Off";
  p.frmedit.visible = false;
  DropWaitingEntryValueNotTaken(p);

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
