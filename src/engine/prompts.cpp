#include "engine/prompts.h"

#include <algorithm>
#include <string>
#include <string_view>

#include "database/number_text.h"
#include "engine/selection.h"
#include "program/program.h"
#include "render/redraw.h"

namespace tav {

namespace {

// Which values of stepNo a row of the prompt table covers.
enum class Steps { Only, AndLater, Every };

using PromptBuilder = std::string (*)(Program&);

struct PromptRow {
  std::string_view funcName;
  Steps steps;
  int step;               // the step of Only and AndLater
  std::string_view text;  // the prompt, or empty when `build` makes it
  PromptBuilder build = nullptr;
};

// Built prompts: the number goes into Text3 first where the prompt shows a setting, and the
// prompt reads it back from there.
std::string polygonPrompt(Program& p) {
  p.frmMain.Text3.text = std::to_string(p.polySides);
  return "(Enter number of sides (" + p.frmMain.Text3.text + ") or enter center of polygon:";
}
std::string filletPrompt(Program& p) {
  p.frmMain.Text3.text = formatFloat7(p.filletRadius / 12.0f);
  return "(Enter new radius (" + p.frmMain.Text3.text + ") or click near inside of radius:";
}
std::string textSizePrompt(Program& p) {
  return "(Current text size is (" + p.frmMain.Text3.text + ") Enter new text size:";
}
std::string arrowSizePrompt(Program& p) {
  return "(Current arrow size is (" + p.frmMain.Text3.text + ") Enter new arrow size:";
}
std::string hatchScalePrompt(Program& p) {
  p.frmMain.Text3.text = formatFloat7(p.hatchScale);
  return "(Current hatch scale is (" + p.frmMain.Text3.text + ") Enter new hatch scale:";
}

// The prompt of every function at every step, walked in order; a later matching row wins.
constexpr auto O = Steps::Only;
constexpr auto L = Steps::AndLater;
constexpr auto E = Steps::Every;
const PromptRow kPrompts[] = {
    {"Line", O, 0, "(Enter beginning point of line:)"},
    {"Line", O, 1, "(Enter ending point of line:)"},
    {"Measure Distance", O, 0, "(Enter beginning point of line:)"},
    {"Measure Distance", O, 1, "(Enter ending point of line:)"},
    {"2pt. Circle", O, 0, "(Enter center of circle:)"},
    {"2pt. Circle", O, 1, "(Enter radius of circle:)"},
    {"3pt. Circle", O, 0, "(Enter first point on circle:)"},
    {"3pt. Circle", O, 1, "(Enter second point on circle:)"},
    {"3pt. Circle", O, 2, "(Enter last point on circle:)"},
    {"2pt. Arc", O, 0, "(Enter center of arc:)"},
    {"2pt. Arc", O, 1, "(Enter radius of arc:)"},
    {"2pt. Arc", O, 2, "(Enter end of arc:)"},
    {"3pt. Arc", O, 0, "(Enter first point on arc:)"},
    {"3pt. Arc", O, 1, "(Enter second point on arc:)"},
    {"3pt. Arc", O, 2, "(Enter last point on arc:)"},
    {"Ellipse", O, 0, "(Enter beginning point of first axis:)"},
    {"Ellipse", O, 1, "(Enter ending point of first axis:)"},
    {"Ellipse", O, 2, "(Enter ending point of second axis:)"},
    {"Curve", O, 0, "(Enter first point on curve:)"},
    {"Curve", O, 1, "(Enter next point on curve:)"},
    {"Point", E, 0, "(Enter point:)"},
    {"Ortho Angle Match", O, 0, "(Enter beginning point of match line:)"},
    {"Ortho Angle Match", O, 1, "(Enter ending point of match line:)"},
    {"Text Rotation Match", O, 0, "(Enter beginning point of match line:)"},
    {"Text Rotation Match", O, 1, "(Enter ending point of match line:)"},
    {"Polygon", O, 0, "", polygonPrompt},
    {"Polygon", O, 1, "(Enter (1) corner of polygon:)"},
    {"Object Select", E, 0, "(Click near object:)"},
    {"Multiple Lines", O, 0, "(Enter beginning point of reference line:)"},
    {"Multiple Lines", L, 1, "(Enter ending point of reference line:)"},
    {"Create Multiple Lines", O, 0, "(Enter Multiple Lines Name:)"},
    {"Create Multiple Lines", O, 1, "(Enter reference point:)"},
    {"Ortho Dimension", O, 0, "(Enter first dimension point:)"},
    {"Ortho Dimension", O, 1, "(Enter next dimension point:)"},
    {"Ortho Dimension", O, 2, "(Enter off-set point:)"},
    {"Ortho Dimension", L, 3, "(Enter next dimension point:)"},
    {"Window Select", O, 0, "(Place window around objects:)"},
    {"Window Select", O, 1, "(Enter opposite corner of window:)"},
    {"Window Select Filtered", O, 0, "(Place window around objects:)"},
    {"Window Select Filtered", O, 1, "(Enter opposite corner of window:)"},
    {"Place Text", O, 0, "(Enter location of text line:)"},
    {"Place Text", O, 1, "(Enter text:)"},
    {"Place Text", O, 2, "(Enter new location of text line:)"},
    {"Radial Dimension", O, 0, "(Click near circle or arc:)"},
    {"Radial Dimension", O, 1, "(Enter shoulder point:)"},
    {"Leader", O, 0, "(Enter leader text:)"},
    {"Leader", O, 1, "(Enter beginning point of leader:)"},
    {"Leader", O, 2, "(Enter shoulder point:)"},
    {"Angular Dimension", O, 0, "(Enter point of angle:)"},
    {"Angular Dimension", O, 1, "(Enter first vertex:)"},
    {"Angular Dimension", O, 2, "(Enter second vertex:)"},
    {"Angular Dimension", O, 3, "(Enter off-set point:)"},
    {"Text Edit", O, 0, "(Click near upper-left of text:)"},
    {"Text Edit", L, 1, "(Edit text:)"},
    {"Create Hatch", O, 0, "(Enter new hatch name:)"},
    {"Create Hatch", O, 1, "(Enter upper-left corner of hatch:)"},
    {"Create Hatch", O, 2, "(Enter lower-right corner of hatch:)"},
    {"Place Hatch", O, 0, "(Enter the first point on the boundary:)"},
    {"Place Hatch", L, 1, "(Enter the next point on the boundary:)"},
    {"Place Associate", O, 0, "(Select associate from list:)"},
    {"Place Associate", O, 1, "(Enter location of associate:)"},
    {"Create Associate", O, 0, "(Enter new associate name:)"},
    {"Create Associate", O, 1, "(Enter associate reference point:)"},
    {"Copy", O, 0, "(Enter reference point:)"},
    {"Copy", O, 1, "(Enter new reference point:)"},
    {"Copy", L, 2, "(Left click for another copy:)"},
    {"Move", O, 0, "(Enter reference point:)"},
    {"Move", O, 1, "(Enter new reference point:)"},
    {"Break", O, 0, "(Enter first break point:)"},
    {"Break", O, 1, "(Enter second break point:)"},
    {"Stretch", O, 0, "(Place window around points to be moved:)"},
    {"Stretch", O, 2, "(Enter reference point:)"},
    {"Stretch", O, 3, "(Enter new reference point:)"},
    {"Mirror Copy", O, 0, "(Enter beginning of mirror line:)"},
    {"Mirror Copy", O, 1, "(Enter end of mirror line:)"},
    {"Radial Copy", O, 0, "(Enter center of rotation:)"},
    {"Radial Copy", O, 1, "(Enter total number of degrees:)"},
    {"Radial Copy", O, 2, "(Enter total number of copies:)"},
    {"Rotate", O, 0, "(Enter center of rotation:)"},
    {"Rotate", O, 1, "(Enter number of degrees:)"},
    {"Concentric Copy", E, 0, "(Enter off-set distance:)"},
    {"Scale", O, 0, "(Enter reference point:)"},
    {"Scale", O, 1, "(Enter X scale:)"},
    {"Scale", O, 2, "(Enter Y scale:)"},
    {"Fillet", E, 0, "", filletPrompt},
    {"Text Size", E, 0, "", textSizePrompt},
    {"Arrow Size", E, 0, "", arrowSizePrompt},
    {"Hatch Scale", E, 0, "", hatchScalePrompt},
    {"Measure Area", O, 0, "(Enter first point on boundary:)"},
    {"Measure Area", O, 1, "(Enter next point on boundary) Snap first point to finish:)"},
    {"Trim", E, 0, "(Click near object to which to trim:)"},
};

bool covers(const PromptRow& row, int stepNo) {
  switch (row.steps) {
    case Steps::Only: return stepNo == row.step;
    case Steps::AndLater: return stepNo >= row.step;
    case Steps::Every: return true;
  }
  return false;
}

void applyPromptTable(Program& p) {
  for (const PromptRow& row : kPrompts) {
    if (row.funcName != p.funcName || !covers(row, p.stepNo)) continue;
    p.promptText = row.build ? row.build(p) : std::string(row.text);
  }
}

}  // namespace

void ShowFunctionPrompt(Program& p) {
  applyPromptTable(p);
  ShowCaption(p, p.funcName + p.promptText);
  p.workAngle = 0;
  p.redrawLeavesSelectionOut = false;
  // The button reads "Blank/On" for as long as the construction runs, whatever rebuilds the prompt.
  if (p.commands.row(p.funcName).click != ClickRoute::BlankLine) p.frmMain.blank.caption = "Blank/Off";
  p.frmedit.visible = false;

  if (p.lastFunc == p.lastFuncSeen) return;
  p.lastFuncSeen = p.lastFunc;
  if (p.commands.row(p.funcName).selects) return;
  p.frmMain.entry.text.clear();
  DeselectAll(p);
  RedrawAll(p);
}

void ShowCaption(Program& p, const std::string& functionAndPrompt) {
  p.frmMain.caption = "Tavolin 4.00    Drawing Name: " + p.drawingName + "    Current Function: " + functionAndPrompt;
}

std::vector<std::string_view> PromptedFunctions() {
  std::vector<std::string_view> names;
  for (const PromptRow& row : kPrompts)
    if (std::find(names.begin(), names.end(), row.funcName) == names.end()) names.push_back(row.funcName);
  return names;
}

}  // namespace tav
