// Routes the main window's clicks and text-box events to their handlers by control name.
#include "mainwindow/main_events.h"

#include <map>

#include "database/journal.h"
#include "engine/ortho.h"
#include "mainwindow/focus.h"
#include "mainwindow/help.h"
#include "mainwindow/palette.h"
#include "mainwindow/print_measure.h"
#include "mainwindow/value_boxes.h"
#include "program/program.h"

namespace tav {

namespace {

using Handler = void (*)(Program&);

// Every control with a click handler. Entries whose subsystem is not built yet are absent, so
// the window shows them disabled.
const std::map<std::string, Handler>& ClickHandlers() {
  static const std::map<std::string, Handler> handlers = {
      {"Command1", frmMain::Command1_Click},
      {"Command2", frmMain::Command2_Click},
      {"Command3", frmMain::Command3_Click},
      {"Command4", frmMain::Command4_Click},
      {"Command5", frmMain::Command5_Click},
      {"Command6", frmMain::Command6_Click},
      {"Command7", frmMain::Command7_Click},
      {"Command8", frmMain::Command8_Click},
      {"Command9", frmMain::Command9_Click},
      {"Command10", frmMain::Command10_Click},
      {"Command11", frmMain::Command11_Click},
      {"Command12", frmMain::Command12_Click},
      {"Command13", frmMain::Command13_Click},
      {"Command14", frmMain::Command14_Click},
      {"Command15", frmMain::Command15_Click},
      {"Command16", frmMain::Command16_Click},
      {"Command17", frmMain::Command17_Click},
      {"Command18", frmMain::Command18_Click},
      {"Command19", frmMain::Command19_Click},
      {"Command20", frmMain::Command20_Click},
      {"Command21", frmMain::Command21_Click},
      {"Command35", frmMain::Command35_Click},
      {"Command36", frmMain::Command36_Click},
      {"Command37", frmMain::Command37_Click},
      {"Command38", frmMain::Command38_Click},
      {"Command39", frmMain::Command39_Click},
      {"Command40", frmMain::Command40_Click},
      {"freecurs", frmMain::freecurs_Click},
      {"angle", [](Program& p) { ValueBoxClick(p, "angle"); }},
      {"textrot", [](Program& p) { ValueBoxClick(p, "textrot"); }},
      {"assrot", [](Program& p) { ValueBoxClick(p, "assrot"); }},
      {"hatrot", [](Program& p) { ValueBoxClick(p, "hatrot"); }},
      {"snapper", [](Program& p) { ValueBoxClick(p, "snapper"); }},
      {"memy", [](Program& p) { SetFocus(p, "pic1"); }},
      {"setts", [](Program& p) { SetFocus(p, "pic1"); }},
      {"ang1", frmMain::ang1_Click},
      {"ang2", frmMain::ang2_Click},
      {"picset", frmMain::picset_Click},
      {"prtstp", frmMain::prtstp_Click},
      {"ut3", frmMain::ut3_Click},
      {"ut4", frmMain::ut4_Click},
      {"hlp3", frmMain::hlp3_Click},
      {"undu", frmMain::undu_Click},
      {"redu", frmMain::redu_Click},
  };
  return handlers;
}

}  // namespace

bool ClickControl(Program& p, const std::string& controlName) {
  const auto& handlers = ClickHandlers();
  auto it = handlers.find(controlName);
  if (it == handlers.end()) return false;
  it->second(p);
  return true;
}

bool HasClickHandler(const std::string& controlName) { return ClickHandlers().count(controlName) > 0; }

void TextBoxKeyPress(Program& p, const std::string& controlName, int& keyAscii) {
  if (IsValueBox(controlName)) ValueBoxKeyPress(p, controlName, keyAscii);
}

void TextBoxLostFocus(Program& p, const std::string& controlName) {
  if (IsValueBox(controlName)) ValueBoxLostFocus(p, controlName);
}

void TextBoxChanged(Program& p, const std::string& controlName, const std::string& text) {
  if (TextBox* box = p.frmMain.textBox(controlName)) box->text = text;
}

}  // namespace tav
