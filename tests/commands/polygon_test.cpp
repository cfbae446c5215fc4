/*
 * Tests the regular polygon command. A first click sets the centre, and a second click sets a
 * corner, which fixes the radius. Each side is stored as a Line entity in its own undo group, and
 * the backdrop is taken once after the last side. The rubber band draws every side of the trial
 * polygon. A polygon that would overflow the float range or the entity table is refused whole,
 * leaving nothing stored or drawn.
 */
#include <gtest/gtest.h>

#include "commands/shape_driver.h"
#include "database/entity_store.h"
#include "database/journal.h"
#include "mainwindow/palette.h"
#include "mainwindow/undo_redo_menu.h"

namespace tav {
namespace {

using test::CanvasOp;

struct PolygonTest : ::testing::Test {
  test::ShapeDriver d;
  Program& p = d.p();
  // The command is armed in SetUp, so each test begins waiting for the centre.
  void SetUp() override { frmMain::Command9_Click(p); }
};

TEST_F(PolygonTest, FourSidesRunCounterClockwiseFromTheClickedCornerOneGroupEach) {
  p.polySides = 4;
  // The entry field holds "12" so the test can see it cleared once the polygon is stored.
  p.frmMain.calc.text = "12";
  p.frmMain.setts.foreColour = makeRgb(255, 0, 0);
  p.curStyle = kDashDot;
  d.moveAndClick(100, 100);
  d.move(110, 100);
  d.canvas.log.clear();
  d.click(110, 100);

  // The centre is (100, 100) and the radius is 10. The corners step 90 degrees from (110, 100),
  // and (100, 90) is above the centre on a y-down screen. The last entry repeats the first to
  // close the ring.
  const PointF corners[] = {{110, 100}, {100, 90}, {90, 100}, {100, 110}, {110, 100}};
  ASSERT_EQ(p.entCount, 5);
  for (int i = 1; i <= 4; ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(p.entType[i], EntityType::Line);
    EXPECT_NEAR(p.entX1[i], corners[i - 1].x, 1e-4);
    EXPECT_NEAR(p.entY1[i], corners[i - 1].y, 1e-4);
    EXPECT_NEAR(p.entX2[i], corners[i].x, 1e-4);
    EXPECT_NEAR(p.entY2[i], corners[i].y, 1e-4);
    // For the first side the index wraps to the fourth, which closes the ring.
    EXPECT_EQ(p.entX1[i], p.entX2[i == 1 ? 4 : i - 1]) << "each side starts where the last one ended";
  }
  for (const CanvasOp& side : d.canvas.ops) {
    EXPECT_EQ(side.colour, makeRgb(255, 0, 0));
    EXPECT_EQ(side.style, kDashDot);
  }
  EXPECT_EQ(p.entX1[1], 110);  // the clicked corner itself
  EXPECT_EQ(p.entY1[1], 100);
  EXPECT_EQ(p.stepNo, 0);
  EXPECT_EQ(p.frmMain.calc.text, "");
  EXPECT_EQ(p.workRadius, 0);
  EXPECT_EQ(d.canvas.log, (std::vector<std::string>{"restore", "line", "line", "line", "line", "take"}))
      << "the backdrop is taken once, after the last side";

  for (int undone = 1; undone <= 4; ++undone) {
    frmMain::undu_Click(p);
    // After n Undos the last n sides are Out and the rest are On, so Undo works backwards from the
    // last side.
    for (int i = 1; i <= 4; ++i) EXPECT_EQ(p.entStatus[i], i > 4 - undone ? Status::Out : Status::On);
  }
}

TEST_F(PolygonTest, RubberBandDrawsEverySideOfTheTrialPolygon) {
  p.polySides = 64;
  d.moveAndClick(300, 300);
  d.canvas.log.clear();
  d.move(300, 200);
  EXPECT_EQ(d.canvas.log.front(), "restore");
  const auto sides = d.canvas.opsOfKind(CanvasOp::Line);
  ASSERT_EQ(sides.size(), 64u);
  // The cursor is 100 straight above the centre, and that corner comes out exactly with no sin/cos
  // rounding.
  EXPECT_EQ(sides.front().a, 300);  // the corner straight above the centre, exactly
  EXPECT_EQ(sides.front().b, 200);
  // The last side ends back at the first corner, within rounding.
  EXPECT_NEAR(sides.back().c, 300, 1e-3);
  EXPECT_NEAR(sides.back().d, 200, 1e-3);
  EXPECT_EQ(p.entCount, 1);
}

TEST_F(PolygonTest, ACornerStraightAboveTheCentreIsStoredExactly) {
  p.polySides = 6;
  d.moveAndClick(200, 200);
  d.moveAndClick(200, 150);
  EXPECT_EQ(p.entX1[1], 200);
  EXPECT_EQ(p.entY1[1], 150);
}

// Part of a polygon is no polygon: one that does not fit whole is refused whole.
TEST_F(PolygonTest, APolygonBeyondTheRangeOfTheCoordinatesIsNotStored) {
  struct Case {
    const char* what;
    PointF centre, corner;
  };
  // In the first case the radius is 6.8e38, beyond the float maximum. In the second the radius is
  // 1e38: corners reach x = 4e38 on one side but only 2e38 on the other.
  const Case cases[] = {
      {"a radius beyond the float range", {-3.4e38f, 0}, {3.4e38f, 0}},
      {"corners on one side beyond the range, on the other within it", {3.0e38f, 0}, {3.0e38f, 1.0e38f}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    p.frmMain.freecurs.caption = p.orthoCaptionSaved = "Ortho/Off";
    d.moveAndClick(c.centre.x, c.centre.y);
    // The canvas is cleared between the two clicks, so any side drawn by the refused polygon would
    // show.
    d.canvas.reset();
    d.moveAndClick(c.corner.x, c.corner.y);
    EXPECT_EQ(p.entCount, 1);
    EXPECT_EQ(p.undoNext, 0);
    EXPECT_TRUE(d.canvas.opsOfKind(CanvasOp::Line).empty()) << "no side is left on the surface";
  }
}

TEST_F(PolygonTest, APolygonThatDoesNotFitTheTableIsRefusedWhole) {
  struct Case {
    int entCount;
    bool stored;
  };
  // A triangle needs three slots. From kLastEntitySlot - 2 it fills up to kLastEntitySlot. From
  // kLastEntitySlot - 1 it would need one slot past the end, so it is refused.
  for (const Case c : {Case{kLastEntitySlot - 2, true}, Case{kLastEntitySlot - 1, false}}) {
    SCOPED_TRACE(c.entCount);
    p.polySides = 3;
    p.entCount = c.entCount;
    p.undoNext = 0;
    d.canvas.reset();
    d.moveAndClick(100, 100);
    d.moveAndClick(110, 100);
    EXPECT_EQ(p.entCount, c.stored ? kLastEntitySlot + 1 : c.entCount);
    EXPECT_EQ(p.undoNext, c.stored ? 3 : 0);
    EXPECT_EQ(d.canvas.ops.size(), c.stored ? 3u : 0u) << "a refused polygon draws nothing";
    // The message shows in both cases, because the stored triangle leaves the table full.
    EXPECT_EQ(p.frmMain.entry.text, kOutOfMemoryMessage);
    EXPECT_EQ(p.stepNo, 0);
  }
}

}  // namespace
}  // namespace tav
