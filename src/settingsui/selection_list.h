#pragma once
#include <string>

namespace tav {

struct Program;

// Place Associate starts with the associate `name` current, waiting for its location, as a
// palette button starts a function: what was in progress is left, the rubber band wiped, the
// prompt shown and the drawing surface given the keys.
void StartPlaceAssociate(Program& p, const std::string& name);

namespace frmMain {
// A choice in the Selection List: the mode (the caption of Label3) decides what the chosen
// line does. The layer modes act on the row of the line's index; the library modes on the
// name the line shows. A mode with no action ("Add Layer") does nothing.
void List1_Click(Program& p);
// The line-settings box shows the current text font again.
void List1_LostFocus(Program& p);
}  // namespace frmMain

}  // namespace tav
