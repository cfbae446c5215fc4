#pragma once
#include <string>
#include <string_view>
#include <vector>

namespace tav {

struct Program;

// Builds the window caption from the drawing name, funcName and the prompt of (funcName,
// stepNo); deselects when lastFunc has changed.
void ShowFunctionPrompt(Program& p);

// The window caption for the current drawing with `functionAndPrompt` as its function part:
// "Tavolin 4.00    Drawing Name: <drawingName>    Current Function: <functionAndPrompt>".
void ShowCaption(Program& p, const std::string& functionAndPrompt);

// The function names of the prompt table, in table order, each once.
std::vector<std::string_view> PromptedFunctions();

}  // namespace tav
