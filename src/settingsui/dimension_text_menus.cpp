/*
 * Handles the Dimensions and Text menu entries that set drawing-wide settings. Terminator,
 * rounding-step and justification entries each store one Program field and then call
 * CheckSettingsMenus. The size entries start a one-step function that reads its value from the
 * entry line. The font entry asks the desktop font dialog and copies the chosen family to the
 * drawing surface, the saved settings and the text font. SizeForPrompt formats a size for those
 * prompts.
 */
#include "settingsui/dimension_text_menus.h"

#include <algorithm>

#include "database/number_text.h"
#include "database/settings.h"
#include "database/units.h"
#include "engine/leave_function.h"
#include "engine/prompts.h"
#include "mainwindow/palette.h"
#include "platform/desktop_services.h"
#include "program/focus.h"
#include "program/program.h"

namespace tav {

namespace {

void ChooseTerminator(Program& p, std::int16_t dimStyle) {
  p.dimStyle = dimStyle;
  CheckSettingsMenus(p);
}

void ChooseTolerance(Program& p, float step) {
  p.numTolerance = step;
  CheckSettingsMenus(p);
}

void ChooseJustification(Program& p, std::int16_t textJust) {
  p.textJust = textJust;
  CheckSettingsMenus(p);
  // Only the justification entries also hand the focus back to the drawing surface.
  SetFocus(p, "pic1");
}

}  // namespace

void StartOneStepFunction(Program& p, const char* function) {
  if (p.stepNo > 0) {
    SetFocus(p, "pic1");
    return;
  }
  EnterFunction(p, function, 1);
  ShowFunctionPrompt(p);
  // The entry line is emptied after the prompt is shown, so what is typed next is the new value
  // alone.
  p.frmMain.entry.text.clear();
  SetFocus(p, "entry");
}

std::string SizeForPrompt(const Program& p, float size) {
  // Metric ("br") multiplies by kCmPerUnit; otherwise the size is divided by kUnitsPerInch in
  // float precision before widening to double, so inch values carry float rounding into
  // formatHash000.
  const double shown = p.numStyle == "br" ? size * kCmPerUnit : double(size / float(kUnitsPerInch));
  std::string text = formatHash000(shown);
  if (p.decimalComma == 1) std::replace(text.begin(), text.end(), '.', ',');
  return text;
}

namespace frmMain {

void dim3_Click(Program& p) { ChooseTerminator(p, kTerminatorEntries[0].value); }
void dim4_Click(Program& p) { ChooseTerminator(p, kTerminatorEntries[1].value); }
void dim5_Click(Program& p) { ChooseTerminator(p, kTerminatorEntries[2].value); }

void dim7_Click(Program& p) { StartOneStepFunction(p, "Arrow Size"); }
void tk3_Click(Program& p) { StartOneStepFunction(p, "Text Size"); }

void dim11_Click(Program& p) {
  if (p.stepNo > 0)
    SetFocus(p, "pic1");
  else
    StartFunctionKeepingLast(p, "Move Dimension Text");
}

void dtol2_Click(Program& p) { ChooseTolerance(p, kToleranceEntries[0].value); }
void dtol3_Click(Program& p) { ChooseTolerance(p, kToleranceEntries[1].value); }
void dtol4_Click(Program& p) { ChooseTolerance(p, kToleranceEntries[2].value); }
void dtol5_Click(Program& p) { ChooseTolerance(p, kToleranceEntries[3].value); }
void dtol6_Click(Program& p) { ChooseTolerance(p, kToleranceEntries[4].value); }

void tk5_Click(Program& p) {
  MainForm& f = p.frmMain;
  const std::optional<FontChoice> chosen = p.platform.desktop.chooseFont(FontChoice{.face = f.setts.fontName});
  // A cancelled dialog or an empty face leaves all three font settings as they were.
  if (!chosen || chosen->face.empty()) return;
  f.pic1.fontName = chosen->face;
  f.setts.fontName = f.pic1.fontName;
  p.textFont = f.setts.fontName;
}

void tk7_Click(Program& p) { ChooseJustification(p, kJustificationEntries[0].value); }
void tk8_Click(Program& p) { ChooseJustification(p, kJustificationEntries[1].value); }
void tk9_Click(Program& p) { ChooseJustification(p, kJustificationEntries[2].value); }

void tk12_Click(Program& p) {
  MenuItem& underline = p.frmMain.menu("tk12");
  underline.checked = !underline.checked;
}

}  // namespace frmMain

}  // namespace tav
