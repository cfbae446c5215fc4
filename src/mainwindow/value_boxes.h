#pragma once
#include <string>

namespace tav {

struct Program;

// The five value boxes of the main window: "angle" (ortho angle), "textrot" (text rotation),
// "assrot" (associate rotation), "hatrot" (hatch rotation) and "snapper" (snap percentage).

// The key filter of a box that takes a number: digits, '.', '-' and Backspace pass, ',' becomes
// '.'; every other key is swallowed (0). Enter and the boxes' own keys act before it.
int FilteredKey(int key);

// A click empties the box for typing and gives it the focus.
void ValueBoxClick(Program& p, const std::string& name);
// The key filter: digits, '.', '-' and Backspace pass, ',' becomes '.', Enter commits, m/M in
// "angle" and "textrot" starts the angle match; every other key is cancelled (set to 0).
void ValueBoxKeyPress(Program& p, const std::string& name, int& keyAscii);
// A paste keeps what the key filter lets through (m, M and Enter never act from a paste); a
// paste after which the box would not read as a number is refused whole (text emptied).
void ValueBoxPaste(Program& p, const std::string& name, std::string& text);
// Enter: tests the typed value, stores it in the box's setting and gives the drawing surface
// the focus. A value out of range or an empty box leaves the setting as it was.
void ValueBoxCommit(Program& p, const std::string& name);
// The box shows its setting again, in "000.000" with the current decimal separator.
void ValueBoxLostFocus(Program& p, const std::string& name);

namespace frmMain {
// Angular Display menu: "3 Place Degrees" and "Degrees-Minutes-Seconds".
void ang1_Click(Program& p);
void ang2_Click(Program& p);
}  // namespace frmMain

}  // namespace tav
