#include "mainwindow/palette.h"

#include <algorithm>

#include "database/journal.h"
#include "engine/leave_function.h"
#include "engine/prompts.h"
#include "engine/zoom.h"
#include "platform/canvas.h"
#include "program/entry_message.h"
#include "program/focus.h"
#include "program/program.h"
#include "render/redraw.h"
#include "settingsui/library_menus.h"

namespace tav {

namespace {

constexpr const char* kEditsMessage = "Right click to display edits:";

// Where the keyboard focus goes after a function button.
enum class FocusAfter { Surface, Button };

// The function just entered becomes the one to return to, the rubber band of the function that
// was running is wiped by the backdrop, the prompt, and the focus.
void ShowStartedFunction(Program& p, const std::string& button, FocusAfter focus) {
  p.lastFunc = p.funcName;
  p.canvas().restoreBackdrop();
  ShowFunctionPrompt(p);
  SetFocus(p, focus == FocusAfter::Surface ? std::string("pic1") : button);
}

// The function-button pattern: the function that was running is left, the function becomes
// current at step 0 and the one to return to, the rubber band of the function that was running
// is wiped by the backdrop, the prompt, and the focus.
void StartPaletteFunction(Program& p, const std::string& button, const std::string& function,
                          FocusAfter focus = FocusAfter::Surface) {
  EnterFunction(p, function, 0);
  ShowStartedFunction(p, button, focus);
}

}  // namespace

void StartFunctionKeepingLast(Program& p, const std::string& function) {
  EnterFunction(p, function, 0);
  p.canvas().restoreBackdrop();
  ShowFunctionPrompt(p);
  SetFocus(p, "pic1");
}

void StartFunctionFromMenu(Program& p, const std::string& function) { StartPaletteFunction(p, "", function); }

namespace {

void StartSelectFunction(Program& p, const std::string& button, const std::string& function) {
  ShowMessageOverTypedValue(p, kEditsMessage);
  StartPaletteFunction(p, button, function);
}

void ArmSnap(Program& p, const std::string& code) {
  p.frmMain.snapbox.text = code;
  p.frmMain.snaplab.caption = SnapLabelText(code);
}

// The snap buttons other than "SN" and "ST" arm their snap unconditionally.
void ArmSnapAndFocus(Program& p, const std::string& code) {
  ArmSnap(p, code);
  SetFocus(p, "pic1");
}

// "SN" and "ST" need a point already given, and never apply to Blank Line.
bool FunctionTakesStepSnap(const Program& p) {
  return p.stepNo != 0 && p.commands.row(p.funcName).click != ClickRoute::BlankLine;
}

bool DrawingHoldsCircleOrArc(const Program& p) {
  const int end = p.liveEnd();
  for (int i = 1; i < end; ++i)
    if (p.entType[i] == EntityType::Circle || p.entType[i] == EntityType::Arc) return true;
  return false;
}

}  // namespace

const std::vector<PaletteButton>& PaletteButtons() {
  static const std::vector<PaletteButton> buttons = {
      {"Command20", "OS", "Object Select.", 240},
      {"Command19", "WS", "Window Select.", 240},
      {"Command18", "WF", "Window Select Filtered.", 240},
      {"Command17", "SL", "Select Last(Last objects created).", 240},
      {"Command42", "ZA", "Zoom all.", 600},
      {"Command44", "ZO", "Zoom out.", 600},
      {"Command43", "ZW", "Zoom window.", 600},
      {"Command35", "SP", "Snap to a point.", 600},
      {"Command36", "SO", "Snap to an object.", 600},
      {"Command21", "SM", "Snap to the midpoint of an object.", 600},
      {"Command37", "SI", "Snap to an intersection of two objects.", 600},
      {"Command38", "SF", "Snap to a percentage of an object.", 600},
      {"Command39", "SN", "Snap perpendicular to an object.", 600},
      {"Command40", "ST", "Snap tangent to a circle or arc.", 600},
      {"Command1", "LI", "Place line.", 1320},
      {"Command2", "C2", "Place 2pt. circle.", 1320},
      {"Command3", "C3", "Place 3pt. circle", 1320},
      {"Command4", "A2", "Place 2pt. arc.", 1320},
      {"Command5", "A3", "Place 3pt. arc.", 1680},
      {"Command6", "CV", "Place curve.", 1680},
      {"Command7", "EL", "Place ellipse.", 1680},
      {"Command8", "PT", "Place point.", 1680},
      {"Command9", "PO", "Place polygon.", 2040},
      {"Command10", "ML", "Place multiple lines.", 2040},
      {"Command15", "TP", "Place text.", 2040},
      {"Command16", "TE", "Edit text.", 2040},
      {"Command11", "OD", "Place linear dimension.", 2400},
      {"Command12", "RD", "Place radial dimension.", 2400},
      {"Command13", "AD", "Place angular dimension.", 2400},
      {"Command14", "LE", "Place leader(pointer).", 2400},
  };
  return buttons;
}

std::string SnapLabelText(const std::string& code) {
  if (code == "sp") return "Snap Point is on:";
  if (code == "so") return "Snap Object is on:";
  if (code == "sm") return "Snap Midpoint is on:";
  if (code == "si") return "Snap Intersection is on:";
  if (code == "sf") return "Snap Percentage is on:";
  if (code == "sn") return "Snap Perpendicular is on:";
  if (code == "st") return "Snap Tangent is on:";
  return "";
}

namespace frmMain {

void Command1_Click(Program& p) { StartPaletteFunction(p, "Command1", "Line"); }
void Command2_Click(Program& p) { StartPaletteFunction(p, "Command2", "2pt. Circle"); }
void Command3_Click(Program& p) { StartPaletteFunction(p, "Command3", "3pt. Circle"); }
void Command4_Click(Program& p) { StartPaletteFunction(p, "Command4", "2pt. Arc"); }
void Command5_Click(Program& p) { StartPaletteFunction(p, "Command5", "3pt. Arc", FocusAfter::Button); }
void Command6_Click(Program& p) { StartPaletteFunction(p, "Command6", "Curve", FocusAfter::Button); }
void Command7_Click(Program& p) { StartPaletteFunction(p, "Command7", "Ellipse", FocusAfter::Button); }
void Command8_Click(Program& p) { StartPaletteFunction(p, "Command8", "Point", FocusAfter::Button); }
void Command9_Click(Program& p) { StartPaletteFunction(p, "Command9", "Polygon"); }
void Command10_Click(Program& p) { OfferMultiLineStyles(p); }
void Command11_Click(Program& p) { StartPaletteFunction(p, "Command11", "Ortho Dimension"); }
void Command12_Click(Program& p) { StartPaletteFunction(p, "Command12", "Radial Dimension"); }
void Command13_Click(Program& p) { StartPaletteFunction(p, "Command13", "Angular Dimension"); }
void Command14_Click(Program& p) { StartPaletteFunction(p, "Command14", "Leader"); }
void Command15_Click(Program& p) { StartPaletteFunction(p, "Command15", "Place Text"); }
void Command16_Click(Program& p) { StartPaletteFunction(p, "Command16", "Text Edit"); }

// Select Last: the entities made live by the last closed journal group become selected, then
// the function is Object Select. Only entities shown now are taken: one that has since been
// removed or hidden with its layer stays as it is. The whole group is found, also where it
// runs over the end of the journal ring. The function that was running is left first, so that
// what it puts back as it ends (the text Text Edit picked) cannot undo the selection.
void Command17_Click(Program& p) {
  ShowMessageOverTypedValue(p, kEditsMessage);
  EnterFunction(p, "Object Select", 0);
  ForEachJournalRecord(p, p.undoGroupNo - 1, [&p](int e, Status state) {
    if (state != Status::On || e < 1 || e >= p.entCount || !validEntitySlot(e)) return;
    if (p.entStatus[e] == Status::On) p.entStatus[e] = Status::Sel;
  });
  RedrawAll(p);
  ShowStartedFunction(p, "Command17", FocusAfter::Surface);
}

void Command18_Click(Program& p) { StartSelectFunction(p, "Command18", "Window Select Filtered"); }
void Command19_Click(Program& p) { StartSelectFunction(p, "Command19", "Window Select"); }
void Command20_Click(Program& p) { StartSelectFunction(p, "Command20", "Object Select"); }

void Command35_Click(Program& p) { ArmSnapAndFocus(p, "sp"); }
void Command36_Click(Program& p) { ArmSnapAndFocus(p, "so"); }
void Command21_Click(Program& p) { ArmSnapAndFocus(p, "sm"); }
void Command37_Click(Program& p) { ArmSnapAndFocus(p, "si"); }
void Command38_Click(Program& p) { ArmSnapAndFocus(p, "sf"); }

void Command39_Click(Program& p) {
  if (FunctionTakesStepSnap(p)) ArmSnap(p, "sn");
  SetFocus(p, "pic1");
}

void Command40_Click(Program& p) {
  if (FunctionTakesStepSnap(p) && DrawingHoldsCircleOrArc(p)) ArmSnap(p, "st");
  SetFocus(p, "pic1");
}

void Command42_Click(Program& p) { ZoomAll(p); }
void Command43_Click(Program& p) { ArmZoomWindow(p); }
void Command44_Click(Program& p) { ZoomOut(p); }

}  // namespace frmMain

}  // namespace tav
