#pragma once

namespace tav {

struct Program;

namespace frmMain {
// A choice in the Selection List: the mode (the caption of Label3) decides what the chosen
// line does. The layer modes act on the row of the line's index; the library modes on the
// name the line shows. A mode with no action ("Add Layer") does nothing.
void List1_Click(Program& p);
// The line-settings box shows the current text font again.
void List1_LostFocus(Program& p);
}  // namespace frmMain

}  // namespace tav
