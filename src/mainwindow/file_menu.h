#pragma once

namespace tav {

struct Program;

// The program ends as Exit ends it, with nothing left to recover: the recovery file is removed,
// then CloseProgram.
void EndProgram(Program& p);
// Stores the settings, unloads every window of ProgramForms() but the main window, and ends
// the program; a recovery file written for the next start stays.
void CloseProgram(Program& p);

namespace frmMain {
// File menu. Every entry that would discard unsaved work (any change since the last save or
// open, an Undo included) asks "Save Changes" first, with what is to follow in pendingAction.
void fil4_Click(Program& p);   // Open Drawing
void fil5_Click(Program& p);   // Close: with nothing unsaved a new drawing at once
void fil7_Click(Program& p);   // Save Drawing
void fil9_Click(Program& p);   // Save Selected: "Nothing Selected!" without a selection
void fil14_Click(Program& p);  // Exit
// Utilities > Open DXF and Save DXF.
void dd2_Click(Program& p);
void dd4_Click(Program& p);
// The library files' Open entries.
void ht8_Click(Program& p);    // Hatch > Open
void ass10_Click(Program& p);  // Associates > Open
void ml6_Click(Program& p);    // Multiple Lines > Open
// Closing the main window: with unsaved work the close is cancelled (cancel := 1) and Save
// Changes asked before an exit; otherwise the program ends.
void Form_Unload(Program& p, int& cancel);
}  // namespace frmMain

}  // namespace tav
