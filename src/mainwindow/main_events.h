#pragma once
#include <string>
#include <vector>

namespace tav {

struct Program;

namespace frmMain {
// Start-up, once, before the window is first shown.
void Form_Load(Program& p);
// Lays out every control for the window's outer size in twips.
void Form_Resize(Program& p, int widthTwips, int heightTwips);
}  // namespace frmMain

// A click on a control of the main window (palette button, toggle, menu entry) by its control
// name ("Command1", "freecurs", "undu", ...). Returns false when the control has no handler.
bool ClickControl(Program& p, const std::string& controlName);
// Whether a control has a click handler yet (menu entries without one are shown disabled).
bool HasClickHandler(const std::string& controlName);

// Key press and Enter/lost focus of a text box of the main window by control name ("entry",
// "angle", "textrot", "assrot", "hatrot", "snapper", "Combo3"); the handler may replace the
// character or cancel it with 0.
void TextBoxKeyPress(Program& p, const std::string& controlName, int& keyAscii);
void TextBoxLostFocus(Program& p, const std::string& controlName);
// The user edited a text box's text (the binding copies the widget's text into the control).
void TextBoxChanged(Program& p, const std::string& controlName, const std::string& text);

// The menu bar as the window builds it: menus in order, each with its entries.
struct MenuEntry {
  std::string name;     // control name, e.g. "undu"; a separator may have one too ("ly2")
  std::string caption;  // "&Undo" style captions are not used: plain text; "-" for a separator
  std::vector<MenuEntry> children;
  bool separator = false;
};
const std::vector<MenuEntry>& MainMenuBar();

}  // namespace tav
