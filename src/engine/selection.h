#pragma once
#include <string_view>

namespace tav {

struct Program;

// Every selected entity becomes shown again (the surface is not repainted).
void DeselectAll(Program& p);
// The number of selected entities.
int CountSelected(const Program& p);
// "Object Select", "Window Select" and "Window Select Filtered": the functions that build the
// selection an edit then works on.
bool IsSelectFunction(std::string_view funcName);

}  // namespace tav
