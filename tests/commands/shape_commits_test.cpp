// What every shape command shares: each stored entity is a journal group of its own, one Undo
// takes back exactly the last one, and every rubber band is one restore of the backdrop with
// the trial figure over it in the preview pen.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "commands/shape_driver.h"
#include "database/journal.h"
#include "mainwindow/palette.h"
#include "mainwindow/undo_redo_menu.h"

namespace tav {
namespace {

struct Shape {
  const char* name;
  void (*button)(Program&);
  std::vector<PointF> clicks;
  int stored;  // entities the clicks store
};

const Shape kShapes[] = {
    {"2pt. Circle", frmMain::Command2_Click, {{120, 60}, {150, 100}}, 1},
    {"3pt. Circle", frmMain::Command3_Click, {{0, 0}, {24, 0}, {0, 24}}, 1},
    {"2pt. Arc", frmMain::Command4_Click, {{100, 100}, {110, 100}, {100, 80}}, 1},
    {"3pt. Arc", frmMain::Command5_Click, {{0, 0}, {12, -12}, {24, 0}}, 1},
    {"Ellipse", frmMain::Command7_Click, {{0, 0}, {100, 0}, {50, -25}}, 1},
    {"Curve", frmMain::Command6_Click, {{0, 0}, {100, 0}, {200, 100}, {400, 100}}, 2},
    {"Point", frmMain::Command8_Click, {{10, 20}, {30, 40}}, 2},
    {"Polygon", frmMain::Command9_Click, {{100, 100}, {110, 100}}, 3},
};

TEST(ShapeCommits, EachEntityIsOneGroupAndOneUndoTakesBackTheLast) {
  for (const Shape& s : kShapes) {
    SCOPED_TRACE(s.name);
    test::ShapeDriver d;
    Program& p = d.p();
    s.button(p);
    for (const PointF& c : s.clicks) d.moveAndClick(c.x, c.y);

    ASSERT_EQ(p.entCount, 1 + s.stored);
    ASSERT_EQ(p.undoNext, s.stored);
    for (int i = 0; i < s.stored; ++i) {
      EXPECT_EQ(p.undoEnt[i], i + 1);
      if (i > 0) {
        EXPECT_NE(p.undoGroup[i], p.undoGroup[i - 1]);
      }
    }
    EXPECT_EQ(d.canvas.penColour(), kWhite);
    EXPECT_EQ(d.canvas.penStyle(), kDot);

    frmMain::undu_Click(p);
    for (int i = 1; i <= s.stored; ++i) EXPECT_EQ(p.entStatus[i], i == s.stored ? Status::Out : Status::On) << i;
  }
}

TEST(ShapeCommits, EveryRubberBandIsOneRestoreAndATrialFigureInThePreviewPen) {
  for (const Shape& s : kShapes) {
    SCOPED_TRACE(s.name);
    test::ShapeDriver d;
    Program& p = d.p();
    p.frmMain.setts.foreColour = makeRgb(255, 0, 0);
    p.curStyle = kDash;
    s.button(p);
    for (std::size_t i = 0; i < s.clicks.size(); ++i) {
      const PointF c = s.clicks[i];
      d.canvas.log.clear();
      d.move(c.x + 3, c.y + 7);  // near the next point, off any line through the last ones
      const auto restores = std::count(d.canvas.log.begin(), d.canvas.log.end(), "restore");
      if (i == 0 || p.commands.row(p.funcName).preview == nullptr) {
        EXPECT_TRUE(d.canvas.log.empty()) << "nothing before the first point, nothing for Point";
      } else {
        EXPECT_EQ(restores, 1) << "point " << i;
        EXPECT_EQ(d.canvas.log.front(), "restore");
        EXPECT_GT(d.canvas.ops.size(), d.canvas.backdrop.size()) << "point " << i;
        EXPECT_TRUE(d.trialFigureInPreviewPen()) << "point " << i;
      }
      d.moveAndClick(c.x, c.y);
    }
  }
}

}  // namespace
}  // namespace tav
