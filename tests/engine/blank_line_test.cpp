/*
 * Checks the Blank Line construction: a first press of the Blank button sets aside the running
 * function and shows "Blank Line", clicks and typed distances then place a point along the ortho
 * direction nearest the cursor, and a second press hands that point to the set-aside function as
 * if it had been clicked. Each test drives the window through a TypingDriver and reads the handed
 * point from blankX1/blankY1 and the result from the entity arrays, funcName and stepNo.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/blank_line.h"
#include "engine/typing_driver.h"
#include "program/focus.h"

namespace tav {
namespace {

using test::CanvasOp;

// A global because the step procedure is a plain function pointer that can't capture; the fixture
// constructor empties it so each test starts clean.
std::vector<int> g_snappedSeen;  // ptSnapped as each stand-in step saw it
void recordSnapped(Program& p) { g_snappedSeen.push_back(p.ptSnapped); }

struct BlankLineTest : ::testing::Test {
  test::TypingDriver d;
  Program& p = d.p();
  BlankLineTest() { g_snappedSeen.clear(); }

  void blank() { frmMain::blank_Click(p); }
  std::vector<float> blankPoint() const { return {p.blankX1, p.blankY1}; }
  std::vector<float> base() const { return {p.ptBaseX, p.ptBaseY}; }
};

// The opening click at (0,0) puts Line at step 1, so the handed point becomes the line's end
// point.
TEST_F(BlankLineTest, ATypedBlankLineGivesLineItsEndPoint) {
  d.moveAndClick(0, 0);
  blank();
  EXPECT_EQ(p.frmMain.blank.caption, "Blank/On");
  EXPECT_EQ(p.funcName, "Blank Line");
  d.moveAndClick(300, 200);  // the first construction point, where it is clicked
  d.move(305, 100);          // nearest ortho direction: up
  // The typed 12 moves 144 along the direction, as the numbers show: y goes from 200 to 200 − 144
  // = 56 while x stays at the clicked 300.
  d.enter("12");
  EXPECT_EQ(blankPoint(), (std::vector<float>{300, 56}));
  EXPECT_EQ(p.entCount, 1);  // nothing is drawn for good until the hand-over
  // The second press is the hand-over: Line gets (300,56) as its clicked end point, draws slot 1
  // and stays at step 1 for the next segment.
  blank();

  EXPECT_EQ(p.frmMain.blank.caption, "Blank/Off");
  EXPECT_EQ(p.funcName, "Line");
  ASSERT_EQ(p.entCount, 2);
  EXPECT_EQ((std::vector<float>{p.entX1[1], p.entY1[1], p.entX2[1], p.entY2[1]}),
            (std::vector<float>{0, 0, 300, 56}));
  EXPECT_EQ(p.stepNo, 1);
  EXPECT_EQ(p.frmMain.focus, "pic1");
}

// With no function step taken yet, the single construction click is itself the point of the run
// and is handed over.
TEST_F(BlankLineTest, AtStepZeroTheHandedPointBecomesTheBasePoint) {
  blank();
  d.click(40, 70);
  blank();
  EXPECT_EQ(base(), (std::vector<float>{40, 70}));
  EXPECT_EQ(p.stepNo, 1);
  d.click(40, 70);  // a click on that base point ends the function, as after a clicked one
  EXPECT_EQ(p.stepNo, 0);
}

// orthoAngle is in radians, hence the degree conversion; each cursor lies 50 from (0,0), so the
// band is always 50 long and measValue reads 50.
TEST_F(BlankLineTest, TheRubberBandFollowsTheOrthoDirectionNearestTheCursor) {
  struct Case {
    float cursorX, cursorY;
    double orthoDegrees;
    float endX, endY;
    int orthoDir;
  } cases[] = {
      {30, -40, 0, 0, -50, 2},  {40, -30, 0, 50, 0, 1},   {-40, 30, 0, -50, 0, 3},
      {30, 40, 0, 0, 50, 4},    {0, -50, -450, 0, -50, 3},  // an ortho angle more than a turn back
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.cursorX) + "," + std::to_string(c.cursorY));
    test::TypingDriver t;
    Program& q = t.p();
    q.orthoAngle = c.orthoDegrees * 0.0174533;
    frmMain::blank_Click(q);
    t.click(0, 0);
    t.move(c.cursorX, c.cursorY);
    const std::vector<CanvasOp> lines = t.canvas.opsOfKind(CanvasOp::Line);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].a, 0);
    EXPECT_EQ(lines[0].b, 0);
    EXPECT_NEAR(lines[0].c, c.endX, 1e-3);
    EXPECT_NEAR(lines[0].d, c.endY, 1e-3);
    EXPECT_EQ(q.orthoDir, c.orthoDir);
    EXPECT_FLOAT_EQ(q.measValue, 50);
  }
}

// The click at (30,−40) is 50 away, so it is laid 50 up, at (0,−50). The typed −1 is 12 the other
// way: −50 + 12 = −38.
TEST_F(BlankLineTest, AClickedPointIsLaidAlongTheDirectionWhileATypedOneKeepsItsSign) {
  blank();
  d.click(0, 0);
  d.moveAndClick(30, -40);
  EXPECT_EQ(blankPoint(), (std::vector<float>{0, -50}));
  EXPECT_EQ(p.blankCount, 1);
  d.move(1, -100);  // still up
  d.enter("-1");
  EXPECT_EQ(blankPoint(), (std::vector<float>{0, -38}));
}

TEST_F(BlankLineTest, EndingBeforeAPointOfThisRunHandsNothingOver) {
  // A point left in blankX1/blankY1 by an earlier run must not be handed over when this run placed
  // none.
  p.blankX1 = 300, p.blankY1 = 56;  // left by an earlier run
  d.moveAndClick(0, 0);
  blank();
  blank();
  EXPECT_EQ(p.funcName, "Line");
  EXPECT_EQ(p.stepNo, 1);
  EXPECT_EQ(p.entCount, 1);
  EXPECT_EQ(p.frmMain.blank.caption, "Blank/Off");
}

TEST_F(BlankLineTest, APromptRebuiltDuringTheConstructionLeavesItOn) {
  d.moveAndClick(0, 0);
  blank();
  d.click(100, 0);
  d.type("5");
  // Backspace empties the entry line, so Enter has no value to take and only rebuilds the prompt;
  // the clicked (100,0) is still what gets handed over.
  d.type("\b\r");  // Enter on an emptied entry line rebuilds the prompt
  EXPECT_EQ(p.frmMain.blank.caption, "Blank/On");
  EXPECT_EQ(p.funcName, "Blank Line");
  blank();
  EXPECT_EQ(p.funcName, "Line");
  ASSERT_EQ(p.entCount, 2);
  EXPECT_EQ(p.entX2[1], 100);
}

TEST_F(BlankLineTest, ARightClickEndsTheSuspendedFunctionToo) {
  // The function set aside here is 2pt. Circle, and the right click ends it as well as Blank, so
  // funcName falls back to lastFunc.
  p.lastFunc = "Line";
  p.funcName = "2pt. Circle";
  d.moveAndClick(0, 0);
  blank();
  d.click(50, 50);
  d.rightClick();
  EXPECT_EQ(p.frmMain.blank.caption, "Blank/Off");
  EXPECT_EQ(p.funcName, "Line");
  EXPECT_EQ(p.stepNo, 0);
}

TEST_F(BlankLineTest, DimensionsTakeTheHandedPointAsASnappedOne) {
  // The row's own step procedure is swapped for recordSnapped, so the test sees ptSnapped at the
  // moment the handed point reaches the dimension step.
  CommandProcs row = p.commands.row("Ortho Dimension");
  row.step = recordSnapped;
  p.commands.add(row);
  p.funcName = p.lastFunc = "Ortho Dimension";
  p.ptSnapped = 0;
  blank();
  d.click(10, 10);
  blank();
  EXPECT_EQ(g_snappedSeen, (std::vector<int>{1}));
  EXPECT_EQ(p.stepNo, 1);
}

TEST_F(BlankLineTest, TheSnapsArmedRunOnTheConstructionPointAndAreSpent) {
  struct Case {
    int hold;
    const char* code;
    std::vector<Snap> run;
  } cases[] = {
      {0, "sf", {Snap::Percentage}},
      {0, "sm", {Snap::Midpoint}},
      {1, "so", {Snap::Object, Snap::Object}},  // the code armed before the click runs after the held snap
      {2, "", {Snap::Point}},
      {0, "sn", {}},  // perpendicular and tangent never apply here
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.code);
    test::TypingDriver t;
    Program& q = t.p();
    std::vector<Snap> run;
    // The recorder empties snapbox as running snaps do, so a code can't run twice.
    q.applySnap = [&run](Program& pr, Snap s) {
      run.push_back(s);
      pr.frmMain.snapbox.text.clear();
    };
    frmMain::blank_Click(q);
    q.HoldSnap = std::int16_t(c.hold);
    q.frmMain.snapbox.text = c.code;
    q.frmMain.snaplab.caption = "armed";
    t.click(5, 5);
    EXPECT_EQ(run, c.run);
    // Even in the "sn" case, where no snap runs, the code and its label are cleared after the
    // click.
    EXPECT_EQ(q.frmMain.snapbox.text, "");
    EXPECT_EQ(q.frmMain.snaplab.caption, "");
  }
}

}  // namespace
}  // namespace tav
