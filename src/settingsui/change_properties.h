#pragma once

namespace tav {

struct Program;

// Accept in "Change Properties": every selected entity is replaced by a copy on the chosen
// layer, in the chosen colour and (lines, circles, arcs and ellipses) the chosen style, each
// only where its read-out does not read "All" and the choice is valid. The copies go "on" and
// the replaced entities "out" in one journal group, so one Undo restores the drawing. The
// previous function returns, the criteria are reset and the dialog hides. Without room for
// every copy nothing is changed and the entry line shows the memory message.
void ChangeProperties(Program& p);

namespace frmMain {
// Change Select Font: every selected text, dimension and leader is replaced by a copy in the
// font chosen in the font dialog, in one journal group; other selected entities are only
// deselected. Nothing selected: "Nothing selected!". Cancel in the dialog drops the selection
// and changes nothing else.
void tk14_Click(Program& p);
}  // namespace frmMain

}  // namespace tav
