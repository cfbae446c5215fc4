/*
 * Each menu handler passes a fixed number to one of three helpers. The helper sets the current
 * colour, line style or display unit in Program, updates the line-settings box or the menu check
 * marks, and gives the focus back to the drawing surface.
 */
#include "settingsui/line_unit_menus.h"

#include "database/settings.h"
#include "program/focus.h"
#include "program/program.h"
#include "settingsui/colours.h"

namespace tav {

namespace {

// The line-settings box shows the colour; the current colour is taken back from it.
void ChooseColour(Program& p, int number) {
  // The number is 1-based: lw3 passes 1 and reads kColourTable[0]. The handlers pass 1 to 8, so
  // the table must hold at least eight rows.
  p.frmMain.setts.foreColour = kColourTable[number - 1].value;
  p.curColour = p.frmMain.setts.foreColour;
  SetFocus(p, "pic1");
}

// The code is a 0-based index into kLineStyleTable. curStyle takes the row's code field rather
// than the index, so ls4 (index 1) stores whatever code row 1 holds.
void ChooseLineStyle(Program& p, int code) {
  p.frmMain.setts.text = std::string(kLineStyleTable[code].caption);
  p.curStyle = kLineStyleTable[code].code;
  SetFocus(p, "pic1");
}

// Both fields are set before CheckSettingsMenus and ApplyDecimalSeparator run, so both read the
// new unit. Metric and Comma Metric share "br" and differ only in decimalComma (0 or 1).
void ChooseDisplayUnit(Program& p, const char* numStyle, int decimalComma) {
  p.numStyle = numStyle;
  p.decimalComma = std::int16_t(decimalComma);
  CheckSettingsMenus(p);
  ApplyDecimalSeparator(p);
  SetFocus(p, "pic1");
}

}  // namespace

namespace frmMain {

void lw3_Click(Program& p) { ChooseColour(p, 1); }
void lw4_Click(Program& p) { ChooseColour(p, 2); }
void lw5_Click(Program& p) { ChooseColour(p, 3); }
void lw6_Click(Program& p) { ChooseColour(p, 4); }
void lw7_Click(Program& p) { ChooseColour(p, 5); }
void lw8_Click(Program& p) { ChooseColour(p, 6); }
void lw9_Click(Program& p) { ChooseColour(p, 7); }
void lw10_Click(Program& p) { ChooseColour(p, 8); }

void ls3_Click(Program& p) { ChooseLineStyle(p, 0); }
void ls4_Click(Program& p) { ChooseLineStyle(p, 1); }
void ls5_Click(Program& p) { ChooseLineStyle(p, 2); }
void ls6_Click(Program& p) { ChooseLineStyle(p, 3); }
void ls7_Click(Program& p) { ChooseLineStyle(p, 4); }

void num1_Click(Program& p) { ChooseDisplayUnit(p, "us", 0); }
void num2_Click(Program& p) { ChooseDisplayUnit(p, "2f", 0); }
void num3_Click(Program& p) { ChooseDisplayUnit(p, "3i", 0); }
void num4_Click(Program& p) { ChooseDisplayUnit(p, "br", 0); }
void num5_Click(Program& p) { ChooseDisplayUnit(p, "br", 1); }

}  // namespace frmMain

}  // namespace tav
