#pragma once
#include <string>
#include <string_view>

namespace tav {

struct Program;

// The five value boxes of the main window: "angle" (ortho angle), "textrot" (text rotation),
// "assrot" (associate rotation), "hatrot" (hatch rotation) and "snapper" (snap percentage).

// The characters a box that takes a number lets through besides Backspace, the value boxes and
// the print scale: digits, "." and "-", of any keyboard as their value characters
// (FilterValueKey: "," becomes ".", "７" "7").
inline constexpr std::string_view kNumberBoxCharacters = "0123456789.-";

// A click empties the box for typing and gives it the focus.
void ValueBoxClick(Program& p, const std::string& name);
// The key filter: digits, '.', '-' and Backspace pass as kNumberBoxCharacters says, Enter
// commits, the m key in "angle" and "textrot" starts the angle match (IsCommandKey: "m", "M",
// or "ь" and "μ" typed by that key on the Russian and Greek layouts); every other key is
// cancelled (set to 0).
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
