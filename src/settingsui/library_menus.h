#pragma once

namespace tav {

struct Program;

// The Hatch, Associates and Multiple Lines menus (their Open entries are the file dialog's).
// List entries fill the Selection List with the library's names in their mode and give it the
// focus, and change nothing else: the current names and the function in progress, at its step,
// stay as they are. Create entries start the function that turns the selection into a new entry, or say
// "Nothing Selected!".
namespace frmMain {
void ht3_Click(Program& p);    // Hatch > Place: "Select Hatch"
void ht5_Click(Program& p);    // Hatch > Create
void ht7_Click(Program& p);    // Hatch > Save: "Save Hatch"
void ht10_Click(Program& p);   // Hatch > Scale: the hatch scale from the entry line
void ht11_Click(Program& p);   // Hatch > Remove: "Remove Hatch"
void ass3_Click(Program& p);   // Associates > Place: "Select Associate"
void ass5_Click(Program& p);   // Associates > Reverse: its check mark mirrors placed associates
void ass7_Click(Program& p);   // Associates > Create
void ass9_Click(Program& p);   // Associates > Save: "Save Associate"
void ass21_Click(Program& p);  // Associates > Remove: "Remove Associate"
void ml3_Click(Program& p);    // Multiple Lines > Create
void ml5_Click(Program& p);    // Multiple Lines > Save: "Save Multiple Lines"
void ml9_Click(Program& p);    // Multiple Lines > Remove: "Remove Multiple Lines"
}  // namespace frmMain

// The palette button "ML": the multiple-line styles under "Select Multiple Lines", where a
// click starts Multiple Lines with the style chosen; the style current and the function in
// progress stay until then. With no style rows at all the drawing
// surface keeps the keys; when every row has been removed nothing changes.
void OfferMultiLineStyles(Program& p);

}  // namespace tav
