/*
 * Checks the command table against the functions the user can start from the palette, value boxes,
 * menus and edits palette. It checks one row per name, a prompt for all but three, per-step ortho
 * and snap rules, and a plain row for unknown names. It also runs each handler and each menu entry
 * and checks that the function it selects has a row.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <string_view>

#include "engine/command_registry.h"
#include "mainwindow/main_events.h"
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

// Collects the funcName of every table row; a name already in the set fails the insert, and the
// failure message names the duplicate.
std::set<std::string> rowNames() {
  std::set<std::string> names;
  for (const CommandProcs& row : CommandTable()) {
    EXPECT_TRUE(names.insert(row.funcName).second) << "two rows for " << row.funcName;
  }
  return names;
}

// Equal sets mean no row is missing and no row lies outside the listed names.
TEST(CommandTable, EveryFunctionTheUserCanStartHasExactlyOneRow) {
  EXPECT_EQ(rowNames(), kFunctionNames);
}

TEST(CommandTable, TheHandlersBuiltSoFarStartOnlyFunctionsThatHaveARow) {
  test::TestProgram t;
  Program& p = t.p();
  using Handler = void (*)(Program&);
  // Captureless lambdas convert to the Handler pointer type, so the value-box and control starts
  // sit in the same list.
  const Handler handlers[] = {
      frmMain::Command1_Click,  frmMain::Command2_Click,  frmMain::Command3_Click,  frmMain::Command4_Click,
      frmMain::Command5_Click,  frmMain::Command6_Click,  frmMain::Command7_Click,  frmMain::Command8_Click,
      frmMain::Command9_Click,  frmMain::Command11_Click, frmMain::Command12_Click, frmMain::Command13_Click,
      frmMain::Command14_Click, frmMain::Command15_Click, frmMain::Command16_Click, frmMain::Command17_Click,
      frmMain::Command18_Click, frmMain::Command19_Click, frmMain::Command20_Click,
      [](Program& q) { ClickControl(q, "ut3"); },
      [](Program& q) { ClickControl(q, "ut4"); },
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
    // Resetting funcName first means each pass sees only what this handler chose.
    p.funcName = "No Function";
    h(p);
    EXPECT_NE(p.commands.find(p.funcName), nullptr) << p.funcName;
  }
}

TEST(CommandTable, EveryFunctionTheUserCanStartHasItsPrompts) {
  const CommandRegistry reg;
  std::set<std::string> withoutPrompt;
  for (const std::string& name : kFunctionNames) {
    const CommandProcs* row = reg.find(name);
    ASSERT_NE(row, nullptr) << name;
    if (row->prompts.empty()) withoutPrompt.insert(name);
    // A prompt passes if it is built at run time or has fixed text; empty text with no builder
    // fails.
    for (const Prompt& prompt : row->prompts)
      EXPECT_TRUE(prompt.build || !prompt.text.empty()) << "an empty prompt for " << name;
  }
  // These keep the prompt that stood before them.
  EXPECT_EQ(withoutPrompt, (std::set<std::string>{"Blank Line", "Change", "Move Dimension Text"}));
}

// A menu entry that names its function starts it, with no handler of its own.
TEST(CommandTable, AMenuEntryNamingAFunctionStartsIt) {
  test::TestProgram t;
  Program& p = t.p();
  int entries = 0;
  // A generic lambda cannot name itself, so it takes itself as self to recurse into submenus,
  // which are visited before their parent entry.
  const auto visit = [&](auto& self, const std::vector<MenuEntry>& menu) -> void {
    for (const MenuEntry& e : menu) {
      self(self, e.children);
      if (e.function.empty()) continue;
      ++entries;
      SCOPED_TRACE(e.name);
      // Line at step 2 is set before each click so that a changed funcName, a reset step and a
      // changed or kept lastFunc each show up.
      p.funcName = p.lastFunc = "Line";
      p.stepNo = 2;
      ASSERT_TRUE(ClickControl(p, e.name));
      EXPECT_EQ(p.funcName, e.function);
      EXPECT_EQ(p.stepNo, 0);
      EXPECT_EQ(p.lastFunc, e.keepsLastFunc ? "Line" : e.function);
      EXPECT_NE(p.commands.find(e.function), nullptr);
    }
  };
  visit(visit, MainMenuBar());
  // At least one menu entry must name a function, or the loop would test nothing.
  EXPECT_GT(entries, 0);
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
  // Each case says whether the step is ortho-exempt on click and on move, and plain for the point
  // and object snaps. Stretch, for example, is exempt on move at step 2 but on click at step 3.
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
  // A row that takes a typed distance as a value must have a typed procedure to receive it.
  for (const CommandProcs& row : CommandTable())
    if (row.distanceIsValue) {
      EXPECT_NE(row.typed, nullptr) << row.funcName;
    }
}

TEST(CommandTable, ANameWithoutARowGetsAPlainRow) {
  const CommandRegistry reg;
  // An unknown name gets a default row: no step procedure, base point ends, no ortho exemption,
  // and clicks routed through the steps.
  const CommandProcs& row = reg.row("No Such Function");
  EXPECT_EQ(row.step, nullptr);
  EXPECT_TRUE(row.basePointEnds);
  EXPECT_FALSE(row.orthoExempt.onClick.contains(2));
  EXPECT_EQ(row.click, ClickRoute::Steps);
}

}  // namespace
}  // namespace tav
