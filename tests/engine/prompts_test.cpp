/*
 * Tests ShowFunctionPrompt, which reads the function name and step from the Program and writes the
 * prompt text, the window caption and some shared state. PromptTest sets funcName and stepNo,
 * makes the call and returns promptText; the caption is checked as a fixed prefix, then the
 * function name, then the prompt, with no separator. DeselectTest starts with a selected entity
 * and an earlier Object Select, to check when a change of lastFunc clears the selection and
 * redraws.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/prompts.h"
#include "support/test_program.h"

namespace tav {
namespace {

// Prefix of every expected caption; the drawing name is what a fresh TestProgram gives, and it
// changes only once drawingName is set.
const std::string kCaptionStart = "Tavolin 4.00    Drawing Name: untitled.zkd    Current Function: ";

struct PromptTest : ::testing::Test {
  test::TestProgram tp;
  Program& p = tp.p();

  // Only funcName and stepNo are set here, so lastFunc is left as it was.
  std::string promptFor(const std::string& func, int step) {
    p.funcName = func;
    p.stepNo = std::int16_t(step);
    ShowFunctionPrompt(p);
    return p.promptText;
  }
};

TEST_F(PromptTest, TheCaptionJoinsDrawingNameFunctionAndPrompt) {
  // With nothing set, the program starts on Line at step 0, as the expected caption shows.
  ShowFunctionPrompt(p);
  EXPECT_EQ(p.frmMain.caption, kCaptionStart + "Line(Enter beginning point of line:)");
  p.drawingName = "plan.zkd";
  promptFor("Copy", 0);
  EXPECT_EQ(p.frmMain.caption,
            "Tavolin 4.00    Drawing Name: plan.zkd    Current Function: Copy(Enter reference point:)");
}

TEST_F(PromptTest, EachFunctionShowsThePromptOfItsStep) {
  struct Case {
    const char* func;
    int step;
    const char* prompt;
  };
  // Each case checks the returned prompt and that the caption is the prefix, the function name and
  // the prompt run together.
  for (const Case& c : {
           Case{"Line", 1, "(Enter ending point of line:)"},
           Case{"Measure Distance", 0, "(Enter beginning point of line:)"},
           Case{"3pt. Circle", 2, "(Enter last point on circle:)"},
           Case{"2pt. Arc", 2, "(Enter end of arc:)"},
           Case{"Ellipse", 2, "(Enter ending point of second axis:)"},
           Case{"Point", 7, "(Enter point:)"},
           Case{"Polygon", 1, "(Enter (1) corner of polygon:)"},
           Case{"Object Select", 3, "(Click near object:)"},
           Case{"Multiple Lines", 5, "(Enter ending point of reference line:)"},
           Case{"Create Multiple Lines", 0, "(Enter Multiple Lines Name:)"},
           Case{"Ortho Dimension", 2, "(Enter off-set point:)"},
           Case{"Ortho Dimension", 6, "(Enter next dimension point:)"},
           Case{"Window Select Filtered", 1, "(Enter opposite corner of window:)"},
           Case{"Place Text", 2, "(Enter new location of text line:)"},
           Case{"Leader", 0, "(Enter leader text:)"},
           Case{"Angular Dimension", 3, "(Enter off-set point:)"},
           Case{"Text Edit", 4, "(Edit text:)"},
           Case{"Place Hatch", 9, "(Enter the next point on the boundary:)"},
           Case{"Create Associate", 1, "(Enter associate reference point:)"},
           Case{"Copy", 4, "(Left click for another copy:)"},
           Case{"Stretch", 3, "(Enter new reference point:)"},
           Case{"Radial Copy", 2, "(Enter total number of copies:)"},
           Case{"Concentric Copy", 2, "(Enter off-set distance:)"},
           Case{"Scale", 2, "(Enter Y scale:)"},
           Case{"Measure Area", 1, "(Enter next point on boundary) Snap first point to finish:)"},
           Case{"Trim", 5, "(Click near object to which to trim:)"},
       }) {
    SCOPED_TRACE(testing::Message() << c.func << " " << c.step);
    EXPECT_EQ(promptFor(c.func, c.step), c.prompt);
    EXPECT_EQ(p.frmMain.caption, kCaptionStart + c.func + c.prompt);
  }
}

// A step with no prompt of its own leaves promptText as the call before left it. So each result
// here depends on the call before it, and the order of these lines matters. Change at step 0 shows
// its own name with the prompt kept from Stretch.
TEST_F(PromptTest, AStepWithoutARowKeepsThePreviousPrompt) {
  promptFor("Move", 1);
  EXPECT_EQ(promptFor("Move", 2), "(Enter new reference point:)");
  promptFor("Stretch", 0);
  EXPECT_EQ(promptFor("Stretch", 1), "(Place window around points to be moved:)");
  EXPECT_EQ(promptFor("Change", 0), "(Place window around points to be moved:)");
  EXPECT_EQ(p.frmMain.caption, kCaptionStart + "Change(Place window around points to be moved:)");
}

// Polygon and Fillet build their prompt around a setting and write that setting into Text3. The
// Fillet value shown is not filletRadius itself: 4 shows as 0.3333333. Text Size and Arrow Size
// copy whatever Text3 already holds, including a comma.
TEST_F(PromptTest, BuiltPromptsShowTheirSettingThroughText3) {
  EXPECT_EQ(promptFor("Polygon", 0), "(Enter number of sides (3) or enter center of polygon:");
  p.polySides = 6;
  EXPECT_EQ(promptFor("Polygon", 0), "(Enter number of sides (6) or enter center of polygon:");
  EXPECT_EQ(p.frmMain.Text3.text, "6");

  EXPECT_EQ(promptFor("Fillet", 1), "(Enter new radius (6) or click near inside of radius:");
  p.filletRadius = 4;
  EXPECT_EQ(promptFor("Fillet", 1), "(Enter new radius (0.3333333) or click near inside of radius:");

  p.hatchScale = 1.5f;
  EXPECT_EQ(promptFor("Hatch Scale", 1), "(Current hatch scale is (1.5) Enter new hatch scale:");

  p.frmMain.Text3.text = "4.000";  // put there by the Text Size menu entry
  EXPECT_EQ(promptFor("Text Size", 1), "(Current text size is (4.000) Enter new text size:");
  p.frmMain.Text3.text = "0,500";
  EXPECT_EQ(promptFor("Arrow Size", 1), "(Current arrow size is (0,500) Enter new arrow size:");
}

// The reset happens whatever the function and step are.
TEST_F(PromptTest, EveryCallResetsTheSharedState) {
  p.workAngle = 25.0;
  p.redrawLeavesSelectionOut = true;
  p.frmMain.blank.caption = "Blank/On";
  p.frmedit.visible = true;
  ShowFunctionPrompt(p);
  EXPECT_EQ(p.workAngle, 0);
  EXPECT_FALSE(p.redrawLeavesSelectionOut);
  EXPECT_EQ(p.frmMain.blank.caption, "Blank/Off");
  EXPECT_FALSE(p.frmedit.visible);
}

// Entity 1 is selected and lastFunc equals lastFuncSeen. A call therefore sees a change only when
// a test sets a new lastFunc.
struct DeselectTest : PromptTest {
  DeselectTest() {
    p.entCount = 3;
    p.entStatus[1] = Status::Sel;
    p.entStatus[2] = Status::On;
    p.lastFunc = p.lastFuncSeen = "Object Select";
    p.frmMain.entry.text = "message";
  }
};

// Line is a new lastFunc. The selection is cleared, the entry box emptied and lastFuncSeen
// updated, and the canvas is taken once for the redraw.
TEST_F(DeselectTest, ANewLastFunctionClearsTheSelectionAndRedraws) {
  p.funcName = p.lastFunc = "Line";
  ShowFunctionPrompt(p);
  EXPECT_EQ(p.entStatus[1], Status::On);
  EXPECT_EQ(p.frmMain.entry.text, "");
  EXPECT_EQ(p.lastFuncSeen, "Line");
  EXPECT_EQ(tp.canvas.takes, 1);
}

// promptFor leaves lastFunc as Object Select, still equal to lastFuncSeen, so the selection stays
// for the edit.
TEST_F(DeselectTest, AnEditArmedFromTheSelectionKeepsIt) {
  promptFor("Copy", 0);
  EXPECT_EQ(p.entStatus[1], Status::Sel);
  EXPECT_EQ(p.frmMain.caption, kCaptionStart + "Copy(Enter reference point:)");
}

// Window Select as a new lastFunc keeps both the selection and the entry text, but the call still
// records it in lastFuncSeen.
TEST_F(DeselectTest, ASelectFunctionKeepsTheSelectionAndTheChangeIsSeenOnlyOnce) {
  p.funcName = p.lastFunc = "Window Select";
  ShowFunctionPrompt(p);
  EXPECT_EQ(p.entStatus[1], Status::Sel);
  EXPECT_EQ(p.frmMain.entry.text, "message");

  p.funcName = "Line";  // lastFunc unchanged since the last call: no deselection
  ShowFunctionPrompt(p);
  EXPECT_EQ(p.entStatus[1], Status::Sel);
  EXPECT_EQ(tp.canvas.takes, 0);
}

}  // namespace
}  // namespace tav
