#include <gtest/gtest.h>

#include <set>
#include <string>
#include <string_view>

#include "engine/command_registry.h"
#include "engine/prompts.h"
#include "mainwindow/palette.h"
#include "mainwindow/print_measure.h"
#include "mainwindow/value_boxes.h"
#include "support/test_program.h"

namespace tav {
namespace {

// Every name funcName can take, by where the user starts it.
const std::set<std::string> kFunctionNames = {
    // Tool palette (and the Blank Line button).
    "Line", "2pt. Circle", "3pt. Circle", "2pt. Arc", "3pt. Arc", "Curve", "Ellipse", "Point", "Polygon",
    "Ortho Dimension", "Radial Dimension", "Angular Dimension", "Leader", "Place Text", "Text Edit",
    "Object Select", "Window Select", "Window Select Filtered", "Blank Line",
    // Value boxes (the m key).
    "Ortho Angle Match", "Text Rotation Match",
    // Menus and the Selection List.
    "Measure Distance", "Measure Area", "Text Size", "Arrow Size", "Move Dimension Text", "Hatch Scale",
    "Create Hatch", "Create Associate", "Create Multiple Lines", "Place Hatch", "Place Associate", "Multiple Lines",
    // Edits palette.
    "Break", "Trim", "Stretch", "Copy", "Mirror Copy", "Radial Copy", "Rotate", "Move", "Scale", "Change", "Fillet",
    "Concentric Copy"};

std::set<std::string> rowNames() {
  std::set<std::string> names;
  for (const CommandProcs& row : CommandTable()) {
    EXPECT_TRUE(names.insert(row.funcName).second) << "two rows for " << row.funcName;
  }
  return names;
}

TEST(CommandTable, EveryFunctionTheUserCanStartHasExactlyOneRow) {
  EXPECT_EQ(rowNames(), kFunctionNames);
}

TEST(CommandTable, TheHandlersBuiltSoFarStartOnlyFunctionsThatHaveARow) {
  test::TestProgram t;
  Program& p = t.p();
  using Handler = void (*)(Program&);
  const Handler handlers[] = {
      frmMain::Command1_Click,  frmMain::Command2_Click,  frmMain::Command3_Click,  frmMain::Command4_Click,
      frmMain::Command5_Click,  frmMain::Command6_Click,  frmMain::Command7_Click,  frmMain::Command8_Click,
      frmMain::Command9_Click,  frmMain::Command11_Click, frmMain::Command12_Click, frmMain::Command13_Click,
      frmMain::Command14_Click, frmMain::Command15_Click, frmMain::Command16_Click, frmMain::Command17_Click,
      frmMain::Command18_Click, frmMain::Command19_Click, frmMain::Command20_Click, frmMain::ut3_Click,
      frmMain::ut4_Click,
      [](Program& q) {
        int key = 'm';
        ValueBoxKeyPress(q, "angle", key);
      },
      [](Program& q) {
        int key = 'M';
        ValueBoxKeyPress(q, "textrot", key);
      },
  };
  for (Handler h : handlers) {
    p.funcName = "No Function";
    h(p);
    EXPECT_NE(p.commands.find(p.funcName), nullptr) << p.funcName;
  }
}

TEST(CommandTable, TheRowsAndThePromptTableSpellEveryNameAlike) {
  const std::set<std::string> rows = rowNames();
  std::set<std::string> prompted;
  for (std::string_view name : PromptedFunctions()) {
    prompted.insert(std::string(name));
    EXPECT_TRUE(rows.count(std::string(name))) << "a prompt for a function without a row: " << name;
  }
  std::set<std::string> withoutPrompt;
  for (const std::string& name : rows)
    if (!prompted.count(name)) withoutPrompt.insert(name);
  // These keep the prompt that stood before them.
  EXPECT_EQ(withoutPrompt, (std::set<std::string>{"Blank Line", "Change", "Move Dimension Text"}));
}

// The rules that depend on the step, and the places where the click and move lists, or the
// two snap lists, part ways.
TEST(CommandTable, RulesThatDependOnTheStep) {
  const CommandRegistry reg;
  struct Case {
    const char* func;
    int step;
    bool clickExempt, moveExempt, pointPlain, objectPlain;
  };
  const Case cases[] = {
      {"Line", 2, false, false, false, false},
      {"Ortho Dimension", 2, true, false, true, true},
      {"Ortho Dimension", 3, false, false, true, true},
      {"Ortho Dimension", 4, true, false, true, true},
      {"Stretch", 2, false, true, true, true},
      {"Stretch", 3, true, false, true, true},
      {"Stretch", 4, false, false, false, false},
      {"Create Multiple Lines", 2, true, false, false, false},
      {"Fillet", 2, true, false, false, false},
      {"Point", 2, true, false, false, true},
      {"Place Text", 2, true, true, false, true},
      {"Measure Area", 2, true, true, true, false},
      {"Ortho Angle Match", 2, true, true, true, false},
      {"Text Rotation Match", 2, true, true, false, false},
      {"Create Associate", 2, true, false, true, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.func << " at step " << c.step);
    const CommandProcs& row = reg.row(c.func);
    EXPECT_EQ(row.orthoExempt.onClick.contains(c.step), c.clickExempt);
    EXPECT_EQ(row.orthoExempt.onMove.contains(c.step), c.moveExempt);
    EXPECT_EQ(row.snaps.pointPlain.contains(c.step), c.pointPlain);
    EXPECT_EQ(row.snaps.objectPlain.contains(c.step), c.objectPlain);
  }
}

TEST(CommandTable, ATypedDistanceTakenAsAValueReachesAProcedure) {
  for (const CommandProcs& row : CommandTable())
    if (row.distanceIsValue) {
      EXPECT_NE(row.typed, nullptr) << row.funcName;
    }
}

TEST(CommandTable, ANameWithoutARowGetsAPlainRow) {
  const CommandRegistry reg;
  const CommandProcs& row = reg.row("No Such Function");
  EXPECT_EQ(row.step, nullptr);
  EXPECT_TRUE(row.basePointEnds);
  EXPECT_FALSE(row.orthoExempt.onClick.contains(2));
  EXPECT_EQ(row.click, ClickRoute::Steps);
}

}  // namespace
}  // namespace tav
