#pragma once

namespace tav {

struct Program;

// Builds the window caption from the drawing name, funcName and the prompt of (funcName,
// stepNo); deselects when lastFunc has changed.
void ShowFunctionPrompt(Program& p);

}  // namespace tav
