#pragma once
#include <string_view>

namespace tav {

struct Program;

// Gives a control the keyboard focus: "frmhelp.Text1", or a bare control name of the main
// window ("pic1"). The control that had the focus in that form hears LostFocus (a value box
// shows its stored value again), the new one GotFocus, as when the user moves the focus.
void SetFocus(Program& p, std::string_view target);

}  // namespace tav
