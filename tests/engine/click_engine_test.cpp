/*
 * Checks how the click engine hands surface clicks to the step procedure registered for funcName
 * in p.commands: step counting, ending a function on its base point, the middle and right buttons,
 * window corners, bad positions and the order in which held and one-shot snaps run. Probe step
 * procedures record "funcName@stepNo" in g_calls as they see it, after the engine has advanced the
 * step, so the first click of a run shows as @1. SnapOrderTest swaps applySnap for a recorder to
 * see each snap's kind and the current point it was given.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "engine/surface_driver.h"

namespace tav {
namespace {

// Records which probe step procedure saw which click.
std::vector<std::string> g_calls;

void probeStep(Program& p) { g_calls.push_back(p.funcName + "@" + std::to_string(p.stepNo)); }
// Ends its own function on the click it handles, as one-shot functions do.
void probeEndsItself(Program& p) {
  probeStep(p);
  // Falling back to lastFunc at step 0 is how a function ends itself. The engine must not then
  // pass the same click to the function it falls back to.
  p.funcName = p.lastFunc;
  p.stepNo = 0;
}
// Finishes at its second point and waits for a new first point, as the circles do.
void probeTwoPoints(Program& p) {
  probeStep(p);
  // Resetting to 0 at step 2 makes the next click a first point again, at step 1.
  if (p.stepNo == 2) p.stepNo = 0;
}

struct ClickEngineTest : ::testing::Test {
  test::SurfaceDriver d;
  Program& p = d.p();

  ClickEngineTest() {
    g_calls.clear();
    p.commands.add({"Probe", probeStep, nullptr});
    p.commands.add({"Probe Ends", probeEndsItself, nullptr});
    p.commands.add({"Probe Two", probeTwoPoints, nullptr});
    // With ortho off the clicked positions are used as given; SnapOrderTest turns it on to see the
    // turned point.
    p.frmMain.freecurs.caption = "Ortho/Off";
  }
  void start(const std::string& func, const std::string& last, int step = 0) {
    p.funcName = func;
    p.lastFunc = last;
    p.stepNo = std::int16_t(step);
  }
  void select(int count) {
    // Slot 0 never holds an entity, so count entities end at entCount − 1.
    p.entCount = count + 1;
    for (int i = 1; i <= count; ++i) p.entStatus[i] = Status::Sel;
  }
};

TEST_F(ClickEngineTest, AClickIsHandedToOneStepProcedureEvenWhenItEndsItsFunction) {
  start("Probe Ends", "Probe");
  d.click(10, 10);
  EXPECT_EQ(g_calls, (std::vector<std::string>{"Probe Ends@1"}));
  EXPECT_EQ(p.funcName, "Probe");
  d.click(20, 20);
  EXPECT_EQ(g_calls.back(), "Probe@1");
}

TEST_F(ClickEngineTest, AFirstClickWhereTheLastFunctionEndedStartsANewRun) {
  start("Probe Two", "Probe Two");
  d.click(0, 0);
  // The third click lands where the run ended, but at step 0 it is a first point, not a click on a
  // base point, so it starts a new run at @1.
  d.click(50, 50);  // finishes: the current point stays on (50, 50)
  d.click(50, 50);
  EXPECT_EQ(g_calls, (std::vector<std::string>{"Probe Two@1", "Probe Two@2", "Probe Two@1"}));
  EXPECT_EQ(p.stepNo, 1);
  EXPECT_EQ(p.funcName, "Probe Two");
}

TEST_F(ClickEngineTest, AFunctionEnteredAtStepOneIsNotEndedByABasePointLeftFromAnotherRun) {
  // This click, made while the default Line is at step 0, sets a base point that belongs to Line's
  // run, not to Probe's.
  d.click(5, 5);  // Line's base point
  start("Probe", "Line", 1);
  d.click(5, 5);
  EXPECT_EQ(g_calls, (std::vector<std::string>{"Probe@2"}));
  EXPECT_EQ(p.funcName, "Probe");
}

TEST_F(ClickEngineTest, AClickOnThisRunsBasePointEndsTheFunction) {
  start("Probe", "Line");
  d.click(5, 5);
  d.click(5, 5);
  EXPECT_EQ(g_calls, (std::vector<std::string>{"Probe@1"}));
  EXPECT_EQ(p.funcName, "Line");
  EXPECT_EQ(p.stepNo, 0);
  // The click that ends the function still lands in point register 1 even though no step procedure
  // sees it.
  EXPECT_EQ(p.ptX[1], 5);  // the ending click is kept in register 1
}

TEST_F(ClickEngineTest, PlaceTextAndPlaceAssociateTakeAClickOnTheBasePointAsAnOrdinaryClick) {
  for (const char* func : {"Place Text", "Place Associate"}) {
    SCOPED_TRACE(func);
    g_calls.clear();
    // The row keeps its own name and fields and only its step is swapped for the probe, so the
    // exemption for these two names is what gets tested.
    CommandProcs row = p.commands.row(func);
    row.step = probeStep;
    p.commands.add(row);
    start(func, "Line");
    d.click(5, 5);
    d.click(5, 5);
    EXPECT_EQ(g_calls.size(), 2u);
    EXPECT_EQ(p.stepNo, 2);
  }
}

// Before any point, the middle button neither calls the step nor clears the entry line. After one,
// it moves the base point to the click and repeats the current step without advancing it.
TEST_F(ClickEngineTest, MiddleButtonDoesNothingBeforeTheFirstPointAndRepeatsTheStepAfterIt) {
  start("Probe", "Line");
  p.frmMain.entry.text = "kept";
  d.click(30, 40, d.kMiddle);
  EXPECT_TRUE(g_calls.empty());
  EXPECT_EQ(p.stepNo, 0);
  EXPECT_EQ(p.frmMain.entry.text, "kept");

  d.click(10, 10);
  d.click(30, 40, d.kMiddle);
  EXPECT_EQ(p.stepNo, 1);
  EXPECT_EQ(p.ptBaseX, 30);
  EXPECT_EQ(p.ptBaseY, 40);
  EXPECT_EQ(g_calls, (std::vector<std::string>{"Probe@1", "Probe@1"}));
}

// The first click is Line's base; the middle click moves it, so the segment ended by (80,40)
// starts at (30,40).
TEST_F(ClickEngineTest, MiddleButtonInLineMovesTheStartOfThePendingSegment) {
  d.click(10, 10);
  d.click(30, 40, d.kMiddle);
  d.click(80, 40);
  EXPECT_EQ(p.entX1[1], 30);
  EXPECT_EQ(p.entY1[1], 40);
}

TEST_F(ClickEngineTest, RightClickEndsTheFunctionAndRestoresTheEngine) {
  start("Probe", "Line");
  p.orthoAngleSaved = 0.5;
  p.orthoAngle = 1.0;
  p.orthoCaptionSaved = "Ortho/On";
  p.frmMain.snapbox.text = "sp";
  p.frmMain.blank.caption = "Blank/On";
  p.winCount = 1, p.typedCount = 3, p.bndCount = 4, p.ptSnapped = 1;
  d.click(10, 20);
  d.click(70, 80);
  // Resetting the log and setting a black solid pen first means the log and pen checked below come
  // only from the right click.
  d.canvas.reset();
  d.canvas.setPen(kBlack, kSolid);

  d.click(3, 4, d.kRight);
  EXPECT_EQ(p.funcName, "Line");
  EXPECT_EQ(p.stepNo, 0);
  // The right click ends the function, resets the counters and snap, Blank and ortho state, and
  // puts ortho back from the saved angle and caption. The caption is rebuilt with Line's first
  // prompt and the focus goes back to the drawing surface.
  EXPECT_EQ((std::vector<float>{p.ptCurX, p.ptCurY}), (std::vector<float>{210, 220}));
  EXPECT_EQ((std::vector<float>{p.ptX[1], p.ptY[1]}), (std::vector<float>{3, 4}));
  EXPECT_EQ((std::vector<int>{p.winCount, p.typedCount, p.bndCount, p.ptSnapped}), (std::vector<int>{0, 0, 0, 0}));
  EXPECT_EQ(p.orthoAngle, 0.5);
  EXPECT_EQ(p.frmMain.freecurs.caption, "Ortho/On");
  EXPECT_EQ(p.frmMain.snapbox.text, "");
  EXPECT_EQ(p.frmMain.blank.caption, "Blank/Off");
  EXPECT_EQ(d.canvas.log, (std::vector<std::string>{"clear", "restore"}));
  EXPECT_EQ(d.canvas.penColour(), kWhite);
  EXPECT_EQ(d.canvas.penStyle(), kDot);
  EXPECT_EQ(p.frmMain.caption,
            "Tavolin 4.00    Drawing Name: untitled.zkd    Current Function: Line(Enter beginning point of line:)");
  EXPECT_EQ(p.frmMain.focus, "pic1");
}

TEST_F(ClickEngineTest, EndingASelectFunctionOpensTheEditsPaletteOrSaysNothingIsSelected) {
  start("Object Select", "Object Select");
  d.rightClick();
  EXPECT_EQ(p.frmMain.entry.text, "Nothing selected!");
  EXPECT_FALSE(p.frmedit.visible);

  // With three slots selected, ending the select function counts them into selCount and opens the
  // Edits palette with no message.
  select(3);
  d.rightClick();
  EXPECT_EQ(p.selCount, 3);
  EXPECT_EQ(p.frmMain.entry.text, "");
  EXPECT_TRUE(p.frmedit.visible);
}

TEST_F(ClickEngineTest, RightClickDuringAnArmedEditReleasesTheSelection) {
  select(2);
  start("Move", "Object Select", 1);
  // editActive set to 1 stands for an edit waiting on its points. The right click sets every
  // selected slot back to On, clears the flag, hides the palette and redraws.
  p.editActive = 1;
  d.rightClick();
  EXPECT_EQ(p.entStatus[1], Status::On);
  EXPECT_EQ(p.entStatus[2], Status::On);
  EXPECT_EQ(p.editActive, 0);
  EXPECT_FALSE(p.frmedit.visible);
  EXPECT_GE(d.canvas.takes, 1);  // redrawn
}

TEST_F(ClickEngineTest, RightClickDuringZoomWindowOnlyLeavesTheZoomMode) {
  d.click(10, 10);  // Line at step 1
  // While the Zoom Window label shows, a right click only clears it and rebuilds the caption with
  // Line's step-1 prompt; Line keeps its step and function.
  p.frmMain.snaplab.caption = "Zoom Window is on:";
  p.frmMain.caption = "the Zoom Window caption";
  d.rightClick();
  EXPECT_EQ(p.frmMain.snaplab.caption, "");
  EXPECT_EQ(p.frmMain.caption,
            "Tavolin 4.00    Drawing Name: untitled.zkd    Current Function: Line(Enter ending point of line:)");
  EXPECT_EQ(p.stepNo, 1);
  EXPECT_EQ(p.funcName, "Line");
}

TEST_F(ClickEngineTest, WindowFunctionsCountCornersWithAnyButtonButTheRight) {
  start("Window Select", "Window Select");
  // The middle click counts a window corner as a left one would, and the step is not advanced.
  d.click(15, 25, d.kMiddle);
  EXPECT_EQ(p.winCount, 1);
  EXPECT_EQ((std::vector<float>{p.winX1, p.winY1}), (std::vector<float>{15, 25}));
  EXPECT_EQ(p.stepNo, 0);
}

TEST_F(ClickEngineTest, AFunctionWithoutAStepProcedureOnlyCountsItsPoints) {
  start("Concentric Copy", "Line");
  // The two clicks still count as steps and move the current point even though no step procedure
  // records them.
  d.click(10, 10);
  d.click(20, 20);
  EXPECT_EQ(p.stepNo, 2);
  EXPECT_EQ(p.ptCurX, 20);
}

TEST_F(ClickEngineTest, AChainOfClicksPastTheLargestStepStaysThere) {
  for (const char* func : {"Probe", "Copy"}) {
    SCOPED_TRACE(func);
    // 32767 is the largest value of the 16-bit stepNo; clicks past it leave it there instead of
    // overflowing.
    start(func, "Line", 32765);
    // No click of the chain lands on (0,0), so none ends the function as a click on its base
    // point.
    p.ptBaseX = p.ptBaseY = 0;
    for (int i = 1; i <= 4; ++i) d.click(float(10 * i), 5);
    EXPECT_EQ(p.stepNo, 32767);
    EXPECT_EQ(p.ptCurX, 40);
  }
  EXPECT_EQ(g_calls, (std::vector<std::string>{"Probe@32766", "Probe@32767", "Probe@32767", "Probe@32767"}));
}

TEST_F(ClickEngineTest, APositionThatIsNotANumberIsIgnored) {
  start("Probe", "Line");
  const float nan = std::numeric_limits<float>::quiet_NaN();
  const float inf = std::numeric_limits<float>::infinity();
  // A NaN or infinite position must leave the step unchanged and call no step procedure, and a
  // move to one must not put it into ptCurX.
  d.click(nan, 5);
  d.click(5, inf);
  EXPECT_EQ(p.stepNo, 0);
  d.click(1, 1);
  d.move(nan, 1);
  EXPECT_TRUE(std::isfinite(p.ptCurX));
  EXPECT_EQ(g_calls.size(), 1u);
}

TEST_F(ClickEngineTest, EveryClickHidesTheFilterDialogAndALeftClickTheEditsPalette) {
  p.frmfilter.visible = p.frmedit.visible = true;
  start("Probe", "Probe");
  d.click(1, 1);
  EXPECT_FALSE(p.frmfilter.visible);
  EXPECT_FALSE(p.frmedit.visible);
}

// The snaps a click runs, in the order it runs them, with the current point each one found.
struct SnapOrderTest : ClickEngineTest {
  struct Call {
    Snap kind;
    float x, y;
    bool operator==(const Call&) const = default;
  };
  std::vector<Call> snaps;
  bool spendsCode = false;  // the real snaps empty snapbox when they run
  // NaN leaves the snapped point where it is; a number sends the current point there, to act as a
  // snap that finds something.
  float snapToX = NAN, snapToY = NAN;

  SnapOrderTest() {
    p.frmMain.freecurs.caption = "Ortho/On";
    p.applySnap = [this](Program& q, Snap kind) {
      snaps.push_back({kind, q.ptCurX, q.ptCurY});
      if (spendsCode) q.frmMain.snapbox.text.clear();
      if (!std::isnan(snapToX)) q.ptCurX = snapToX, q.ptCurY = snapToY;
    };
    // The first click at (0,0) becomes this run's base point at step 1, and the move sets ortho
    // direction 1. snaps is emptied so that only the clicks under test are recorded.
    start("Probe", "Line");
    d.moveAndClick(0, 0);
    d.move(100, 10);  // ortho direction 1: along the x axis
    snaps.clear();
  }
};

TEST_F(SnapOrderTest, TheHeldSnapRunsBeforeTheOneShotSnapAndBothSeeTheTurnedPoint) {
  // With ortho on, the click at (100,10) is turned onto the x axis and keeps its length, so every
  // snap sees (hypot(100,10), 0) ≈ (100.5, 0).
  const float turned = std::hypot(100.0f, 10.0f);
  struct Case {
    int hold;
    const char* code;
    std::vector<Snap> kinds;
  };
  for (const Case& c : {Case{2, "", {Snap::Point}}, Case{1, "", {Snap::Object}}, Case{0, "sm", {Snap::Midpoint}},
                        Case{0, "st", {Snap::Tangent}}, Case{2, "si", {Snap::Point, Snap::Intersection}},
                        Case{1, "so", {Snap::Object, Snap::Object}}}) {
    SCOPED_TRACE(testing::Message() << c.hold << " " << c.code);
    snaps.clear();
    p.HoldSnap = std::int16_t(c.hold);
    p.frmMain.snapbox.text = c.code;
    p.frmMain.snaplab.caption = "Snap is on:";
    // Each case's click advances the step, so it is put back to 1 and every case starts alike.
    p.stepNo = 1;
    d.click(100, 10);
    std::vector<Call> expected;
    for (Snap kind : c.kinds) expected.push_back({kind, turned, 0});
    EXPECT_EQ(snaps, expected);
    EXPECT_EQ(p.frmMain.snaplab.caption, "");
  }
}

TEST_F(SnapOrderTest, AHeldSnapThatSpendsTheCodeStillLetsTheArmedSnapRunOnce) {
  spendsCode = true;
  p.HoldSnap = 1;
  p.frmMain.snapbox.text = "sp";
  d.click(100, 10);
  const float turned = std::hypot(100.0f, 10.0f);
  // The held Object snap empties snapbox, yet the code armed before the click still runs once
  // after it.
  EXPECT_EQ(snaps, (std::vector<Call>{{Snap::Object, turned, 0}, {Snap::Point, turned, 0}}));
  EXPECT_EQ(p.frmMain.snapbox.text, "");
}

TEST_F(SnapOrderTest, ASnapOntoTheBasePointEndsTheFunctionBeforeTheStep) {
  // The snap moves the click onto the run's base point (0,0). The engine then ends the function
  // and calls no step, so only the constructor's @1 is in g_calls.
  snapToX = 0, snapToY = 0;
  p.frmMain.snapbox.text = "sp";
  d.click(100, 10);
  EXPECT_EQ(snaps.size(), 1u);
  EXPECT_EQ(g_calls, (std::vector<std::string>{"Probe@1"}));  // the second click never reached it
  EXPECT_EQ(p.funcName, "Line");
  EXPECT_EQ(p.stepNo, 0);
}

TEST_F(SnapOrderTest, ObjectSelectAndWindowCornersRunNoSnap) {
  p.HoldSnap = 2;
  p.frmMain.snapbox.text = "sp";
  for (const char* func : {"Object Select", "Window Select"}) {
    start(func, func);
    d.click(5, 5);
  }
  EXPECT_TRUE(snaps.empty());
  // Neither function runs a snap, so the armed code is left in snapbox.
  EXPECT_EQ(p.frmMain.snapbox.text, "sp");
}

}  // namespace
}  // namespace tav
