// Placeholder until the main window's handlers land.
#include "mainwindow/main_events.h"

#include "program/program.h"

namespace tav {

namespace frmMain {
void Form_Load(Program&) {}
void Form_Resize(Program&, int, int) {}
}  // namespace frmMain

bool ClickControl(Program&, const std::string&) { return false; }
bool HasClickHandler(const std::string&) { return false; }
void TextBoxKeyPress(Program&, const std::string&, int&) {}
void TextBoxLostFocus(Program&, const std::string&) {}
void TextBoxChanged(Program&, const std::string&, const std::string&) {}
const std::vector<MenuEntry>& MainMenuBar() {
  static const std::vector<MenuEntry> bar;
  return bar;
}

}  // namespace tav
