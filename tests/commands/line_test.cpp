/*
 * Exercises the Line function through mouse events on a driven surface. Each click after the first
 * commits a segment from the base point and moves the base to its end, so segments chain until a
 * right click or a repeated point ends them. The tests check stored endpoints, undo groups, the
 * pens used for preview and for commit, the rubber band's draw calls, the Measure Distance variant
 * that only reports a length, and refusal on a full entity table.
 */
#include <gtest/gtest.h>

#include "database/journal.h"
#include "engine/surface_driver.h"
#include "mainwindow/undo_redo_menu.h"

namespace tav {
namespace {

using test::CanvasOp;

// The caption expected while Line waits for the end of a segment; seeing it after a commit shows
// the chain has not ended.
constexpr char kLinePromptStep1[] =
    "Tavolin 4.00    Drawing Name: untitled.zkd    Current Function: Line(Enter ending point of line:)";

struct LineTest : ::testing::Test {
  test::SurfaceDriver d;
  Program& p = d.p();
};

// Compares exactly: the tests click whole-number points and expect them stored unchanged, with the
// entity visible.
void expectLine(const Program& p, int i, float x1, float y1, float x2, float y2) {
  SCOPED_TRACE(i);
  EXPECT_EQ(p.entType[i], EntityType::Line);
  EXPECT_EQ(p.entStatus[i], Status::On);
  EXPECT_EQ(p.entX1[i], x1);
  EXPECT_EQ(p.entY1[i], y1);
  EXPECT_EQ(p.entX2[i], x2);
  EXPECT_EQ(p.entY2[i], y2);
}

TEST_F(LineTest, ThreeClicksStoreTwoChainedLinesInTwoGroupsAndUndoTakesBackTheSecond) {
  d.moveAndClick(0, 0);
  d.moveAndClick(100, 0);
  d.moveAndClick(100, 50);

  ASSERT_EQ(p.entCount, 3);
  expectLine(p, 1, 0, 0, 100, 0);
  expectLine(p, 2, 100, 0, 100, 50);
  ASSERT_EQ(p.undoNext, 2);
  EXPECT_EQ(p.undoEnt[0], 1);
  EXPECT_EQ(p.undoEnt[1], 2);
  // Separate groups are what let one undo take back only the last segment, as checked below.
  EXPECT_NE(p.undoGroup[0], p.undoGroup[1]);
  EXPECT_EQ(p.frmMain.caption, kLinePromptStep1);
  EXPECT_EQ(p.stepNo, 1);
  EXPECT_EQ(p.ptBaseX, 100);
  EXPECT_EQ(p.ptBaseY, 50);

  frmMain::undu_Click(p);
  EXPECT_EQ(p.entStatus[1], Status::On);
  EXPECT_EQ(p.entStatus[2], Status::Out);
}

TEST_F(LineTest, CommitDrawsInTheCurrentPenKeepsItInTheBackdropAndLeavesThePreviewPen) {
  // The surface draws in the colour of the style swatch, the entity takes the current colour.
  p.frmMain.setts.foreColour = makeRgb(255, 0, 0);
  p.curColour = makeRgb(0, 0, 255);
  p.curStyle = kDashDot;
  d.moveAndClick(10, 10);
  d.moveAndClick(60, 10);

  const std::vector<CanvasOp> lines = d.canvas.opsOfKind(CanvasOp::Line);
  ASSERT_EQ(lines.size(), 1u);  // the rubber band is gone, the committed line stays
  EXPECT_EQ(lines[0].colour, makeRgb(255, 0, 0));
  EXPECT_EQ(lines[0].style, kDashDot);
  EXPECT_EQ(d.canvas.backdrop.size(), 1u);
  EXPECT_EQ(p.entColour[1], makeRgb(0, 0, 255));
  EXPECT_EQ(p.entStyle[1], kDashDot);
  EXPECT_EQ(d.canvas.penColour(), kWhite);
  EXPECT_EQ(d.canvas.penStyle(), kDot);
}

TEST_F(LineTest, RightClickEndsTheChainWithoutAddingALineAndReturnsToLastFunc) {
  // The first pass runs Measure Distance, so its right click returns to Line and stores nothing;
  // the second pass stores one line before its right click.
  p.funcName = "Measure Distance";  // the menu entry leaves lastFunc as it was
  d.moveAndClick(0, 0);
  d.moveAndClick(40, 0);
  d.rightClick();
  EXPECT_EQ(p.stepNo, 0);
  EXPECT_EQ(p.funcName, "Line");
  EXPECT_EQ(p.entCount, 1);

  p.funcName = "Line";
  d.moveAndClick(0, 0);
  d.moveAndClick(40, 0);
  d.rightClick();
  EXPECT_EQ(p.entCount, 2);
  EXPECT_EQ(p.stepNo, 0);
}

TEST_F(LineTest, ClickingTheLastEndPointAgainEndsTheFunctionWithoutAZeroLengthLine) {
  d.moveAndClick(0, 0);
  d.moveAndClick(100, 0);
  // The repeated point ends the function instead of storing a zero-length line, leaving one
  // segment and one undo record.
  d.moveAndClick(100, 0);
  EXPECT_EQ(p.entCount, 2);
  EXPECT_EQ(p.stepNo, 0);
  EXPECT_EQ(p.undoNext, 1);
}

TEST_F(LineTest, RubberBandIsOneRestoreAndOneDottedWhiteSegmentFromTheStartToTheCursor) {
  d.move(30, 30);
  EXPECT_TRUE(d.canvas.log.empty()) << "nothing is drawn before the first point";

  d.moveAndClick(10, 20);
  d.canvas.reset();
  d.move(50, 20);
  // Each move restores the saved backdrop before drawing the band, which is why the band is
  // replaced and never piles up.
  EXPECT_EQ(d.canvas.log, (std::vector<std::string>{"restore", "line"}));
  ASSERT_EQ(d.canvas.ops.size(), 1u);
  const CanvasOp& band = d.canvas.ops[0];
  EXPECT_EQ(band.kind, CanvasOp::Line);
  EXPECT_EQ((std::vector<float>{band.a, band.b, band.c, band.d}), (std::vector<float>{10, 20, 50, 20}));
  EXPECT_EQ(band.colour, kWhite);
  EXPECT_EQ(band.style, kDot);

  d.move(70, 20);  // the next move replaces the band instead of adding one
  EXPECT_EQ(d.canvas.ops.size(), 1u);
  EXPECT_EQ(d.canvas.ops[0].c, 70);
}

TEST_F(LineTest, RubberBandStartsAtTheEndOfTheLastSegmentAfterACommit) {
  d.moveAndClick(0, 0);
  d.moveAndClick(100, 0);
  d.move(200, 0);
  const CanvasOp& band = d.canvas.ops.back();
  EXPECT_EQ((std::vector<float>{band.a, band.b, band.c, band.d}), (std::vector<float>{100, 0, 200, 0}));
}

TEST_F(LineTest, MeasureDistanceShowsOnlyTheFormattedLengthAndStoresNothing) {
  p.funcName = "Measure Distance";
  // At 12 drawing units to the inch, 1842 units are 153.5 inches, shown in the "us" style as 12
  // feet 9 1/2 inches.
  p.numStyle = "us";
  d.moveAndClick(0, 0);
  d.moveAndClick(1842, 0);

  EXPECT_EQ(p.frmMain.entry.text, "12'-9 1/2\"");
  EXPECT_EQ(p.frmMain.Text3.text, "");
  EXPECT_EQ(p.entCount, 1);
  // No undo record and stepNo still 1: measuring adds nothing to the drawing and keeps taking
  // points.
  EXPECT_EQ(p.undoNext, 0);
  EXPECT_EQ(p.stepNo, 1);

  d.moveAndClick(3684, 0);  // the next point measures from the last one
  EXPECT_EQ(p.frmMain.entry.text, "12'-9 1/2\"");
  EXPECT_EQ(p.entCount, 1);
}

TEST_F(LineTest, AFullTableRefusesTheLineWithoutDrawingIt) {
  p.entCount = kLastEntitySlot + 1;
  d.moveAndClick(0, 0);
  d.moveAndClick(100, 0);
  EXPECT_EQ(p.entCount, kLastEntitySlot + 1);
  EXPECT_TRUE(d.canvas.opsOfKind(CanvasOp::Line).empty());
  EXPECT_EQ(p.frmMain.entry.text, "You are out of memory! Save and exit now.");
  EXPECT_EQ(p.stepNo, 1);  // the chain goes on from the refused point
}

}  // namespace
}  // namespace tav
