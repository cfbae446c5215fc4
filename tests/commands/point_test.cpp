/*
 * Tests the Point command. Each click stores a Point entity at once, with no rubber band. The
 * point takes the swatch colour and the current line style. It gets its own undo group, and
 * clicking the same place twice gives two entities.
 */
#include <gtest/gtest.h>

#include <vector>

#include "commands/shape_driver.h"
#include "database/journal.h"
#include "mainwindow/palette.h"
#include "mainwindow/undo_redo_menu.h"

namespace tav {
namespace {

TEST(PointTest, EachClickStoresOnePointInTheSwatchColourAndItsOwnGroup) {
  test::ShapeDriver d;
  Program& p = d.p();
  frmMain::Command8_Click(p);
  p.frmMain.setts.foreColour = makeRgb(255, 0, 0);
  p.curStyle = kDashDotDot;
  d.canvas.log.clear();
  d.moveAndClick(10, 20);

  ASSERT_EQ(p.entCount, 2);
  EXPECT_EQ(p.entType[1], EntityType::Point);
  EXPECT_EQ((PointF{p.entX1[1], p.entY1[1]}), (PointF{10, 20}));
  EXPECT_EQ(p.entStyle[1], kDashDotDot);
  // The pixel is drawn before the backdrop is taken, so the point stays under later rubber bands.
  EXPECT_EQ(d.canvas.log, (std::vector<std::string>{"restore", "pixel", "take"})) << "no rubber band";
  EXPECT_EQ(d.canvas.ops.back().colour, makeRgb(255, 0, 0));
  EXPECT_EQ(d.canvas.ops.back().style, kDot);
  // The step returns to 0, ready for the next point.
  EXPECT_EQ(p.stepNo, 0);

  d.moveAndClick(10, 20);  // the same place again: a second point
  ASSERT_EQ(p.entCount, 3);
  EXPECT_NE(p.undoGroup[0], p.undoGroup[1]);
  EXPECT_EQ((PointF{p.entX1[2], p.entY1[2]}), (PointF{10, 20}));
  frmMain::undu_Click(p);
  EXPECT_EQ(p.entStatus[1], Status::On);
  EXPECT_EQ(p.entStatus[2], Status::Out);
}

}  // namespace
}  // namespace tav
