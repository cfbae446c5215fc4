#pragma once

namespace tav {

struct Program;

// The palette button "ML": offers the stored multiple-line styles in the Selection List
// ("Select Multiple Lines"), where a click starts Multiple Lines with the style chosen. With no
// style rows at all the drawing surface keeps the focus; when every row has been removed
// nothing changes.
void OfferMultiLineStyles(Program& p);

namespace frmMain {
// Multiple Lines > Create: with something selected, starts "Create Multiple Lines", whose entry
// line takes the new style's name and whose click the reference point; with nothing selected
// only "Nothing Selected!" in the entry line.
void ml3_Click(Program& p);
}  // namespace frmMain

}  // namespace tav
