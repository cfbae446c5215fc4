#pragma once
#include <string>

namespace tav {

struct Program;

// Builds the window caption from the drawing name, funcName and the prompt its row gives for
// stepNo; a value left waiting in the entry line that the step does not take goes
// (DropWaitingEntryValueNotTaken); deselects when lastFunc has changed.
void ShowFunctionPrompt(Program& p);

// Only the window caption of ShowFunctionPrompt: the drawing name, funcName and its prompt for
// stepNo, with nothing else touched (the selection, the Blank Line button, the Edits palette).
// While Blank Line builds a point, the caption names the function waiting for it.
void ShowFunctionCaption(Program& p);

// The window caption for the current drawing with `functionAndPrompt` as its function part:
// "Tavolin 4.00    Drawing Name: <drawingName>    Current Function: <functionAndPrompt>".
void ShowCaption(Program& p, const std::string& functionAndPrompt);

}  // namespace tav
