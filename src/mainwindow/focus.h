#pragma once
#include <string>

namespace tav {

struct Program;

// Gives a control of the main window the keyboard focus. A value box that loses the focus this
// way shows its stored value again, as it does when the user moves away from it.
void SetFocus(Program& p, const std::string& control);

}  // namespace tav
