// Placeholder until the prompt table lands.
#include "engine/prompts.h"

#include "program/program.h"

namespace tav {

void ShowFunctionPrompt(Program& p) {
  p.frmMain.caption = "Tavolin 4.00    Drawing Name: " + p.drawingName + "    Current Function: " + p.funcName;
  p.workAngle = 0;
}

}  // namespace tav
