#include <gtest/gtest.h>

#include "commands/dimension_driver.h"
#include "database/journal.h"
#include "mainwindow/palette.h"
#include "mainwindow/undo_redo_menu.h"

namespace tav {
namespace {

using test::CanvasOp;

// A circle at (300,300) of radius 60 and a line; the pick finds whatever `picked` names.
struct RadialDimensionTest : ::testing::Test {
  test::DimensionDriver d;
  Program& p = d.p();
  int circle = d.addCircle(300, 300, 60);
  int line = d.addLine(200, 500, 400, 500);
  int picked = circle;

  RadialDimensionTest() {
    p.pickNearest = [this](Program& q) { q.pickIndex = picked; };
    frmMain::Command12_Click(p);
  }
};

TEST_F(RadialDimensionTest, PicksTheCircleShowsTheDimensionAtTheCursorAndStoresItWithTheRadius) {
  d.moveAndClick(361, 300);
  EXPECT_EQ(d.prompt(), "(Enter shoulder point:)");
  d.canvas.reset();
  d.move(400, 300);
  const std::vector<CanvasOp> band = d.canvas.ops;
  ASSERT_FALSE(band.empty());
  for (const CanvasOp& op : band) {
    EXPECT_EQ(op.colour, kWhite);
    if (op.kind == CanvasOp::Line) {
      EXPECT_EQ(op.style, kSolid);
    }
  }
  EXPECT_EQ(band.back().kind, CanvasOp::Text);
  EXPECT_EQ(band.back().text, "5\"");
  EXPECT_EQ(std::make_pair(band.back().a, band.back().b), std::make_pair(458.0f, 270.0f));

  d.canvas.reset();
  d.click(400, 300);
  const int i = 3;
  ASSERT_EQ(p.entCount, i + 1);
  EXPECT_EQ(test::StoredPoints(p, i), (std::vector<float>{300, 300, 400, 300, 448, 300, 360, 300, 457.6f, 270}));
  EXPECT_EQ(p.entType[i], EntityType::RadialDimension);
  EXPECT_EQ(p.entText[i], "5\"");
  EXPECT_EQ(p.entAngle1[i], 0);
  EXPECT_EQ(p.entStyle[i], 0);
  EXPECT_EQ(p.entTermStyle[i], 1);
  EXPECT_EQ(p.entFont[i], "Garamond");
  // The text goes down first, then the figure, solid in the swatch colour, into the backdrop.
  ASSERT_FALSE(d.canvas.ops.empty());
  EXPECT_EQ(d.canvas.ops.front().kind, CanvasOp::Text);
  EXPECT_EQ(d.canvas.ops.back().kind, CanvasOp::Line);
  EXPECT_EQ(d.canvas.ops.back().colour, p.frmMain.setts.foreColour);
  EXPECT_EQ(d.canvas.backdrop.size(), d.canvas.ops.size());
  EXPECT_EQ(p.stepNo, 0);
  EXPECT_EQ(p.workRadius, 0);
  EXPECT_EQ(d.prompt(), "(Click near circle or arc:)");
  EXPECT_EQ(d.canvas.penStyle(), kDot);
  EXPECT_EQ(p.entStatus[circle], Status::On);
  EXPECT_EQ(p.undoNext, 1);

  frmMain::undu_Click(p);
  EXPECT_EQ(p.entStatus[i], Status::Out);
}

TEST_F(RadialDimensionTest, AClickNearNoCircleOrArcIsRefused) {
  struct Case {
    int found;
    const char* why;
  };
  for (const Case& c : {Case{line, "nearest is a line"}, Case{-1, "nothing within reach"}}) {
    SCOPED_TRACE(c.why);
    picked = c.found;
    d.moveAndClick(361, 300);
    EXPECT_EQ(p.stepNo, 0);
    EXPECT_EQ(d.prompt(), "(Click near circle or arc:)");
    EXPECT_EQ(d.canvas.penStyle(), kDot) << "no rubber band pen is left behind";
  }
  EXPECT_EQ(p.entCount, 3);
}

TEST_F(RadialDimensionTest, AnArcIsDimensionedAsItsCircle) {
  picked = d.addCircle(100, 100, 24, 3);
  d.moveAndClick(124, 100);
  d.moveAndClick(100, 200);
  ASSERT_EQ(p.entCount, 5);
  EXPECT_EQ(p.entText[4], "2\"");
  EXPECT_EQ(std::make_pair(p.entX4[4], p.entY4[4]), std::make_pair(100.0f, 124.0f));
}

TEST_F(RadialDimensionTest, TheShoulderIsWhereTheRubberBandShowedItOrTheClickWithoutOne) {
  // A snap at the second click moves neither the shoulder point nor the radius, and the entity
  // it finds is not the one dimensioned.
  p.applySnap = [this](Program& q, Snap) { q.ptCurX = 1000, q.ptCurY = 1000, q.pickIndex = line; };
  d.moveAndClick(361, 300);
  d.move(400, 300);
  d.ctrlDown();
  d.click(400, 300);
  d.ctrlUp();
  EXPECT_EQ(std::make_pair(p.entX2[3], p.entY2[3]), std::make_pair(400.0f, 300.0f));
  EXPECT_EQ(std::make_pair(p.entX4[3], p.entY4[3]), std::make_pair(360.0f, 300.0f));

  // The next dimension is clicked without a move between: its own click, not the last shoulder.
  d.click(300, 239);
  d.click(300, 180);
  ASSERT_EQ(p.entCount, 5);
  EXPECT_EQ(std::make_pair(p.entX2[4], p.entY2[4]), std::make_pair(300.0f, 180.0f));
  EXPECT_EQ(std::make_pair(p.entX4[4], p.entY4[4]), std::make_pair(300.0f, 240.0f));
}

// The picked circle leaves the drawing before the shoulder click (an Undo takes it away, its
// layer is hidden): the rubber band shows nothing of it and the shoulder click stores nothing,
// whether the mouse moved in between or not; the function waits for a circle again.
TEST_F(RadialDimensionTest, ACircleGoneBeforeTheShoulderClickIsNotDimensioned) {
  for (const Status gone : {Status::Out, Status::Off}) {
    for (const bool moved : {true, false}) {
      SCOPED_TRACE(std::string(gone == Status::Out ? "undone" : "hidden") + (moved ? ", moved" : ", not moved"));
      p.entStatus[circle] = Status::On;
      ASSERT_EQ(p.stepNo, 0);
      d.moveAndClick(361, 300);
      d.move(400, 300);
      p.entStatus[circle] = gone;
      d.canvas.reset();
      if (moved) {
        d.move(420, 300);
        EXPECT_TRUE(d.canvas.ops.empty()) << "no rubber band";
      } else {
        d.click(420, 300);
      }
      EXPECT_EQ(p.entCount, 3);
      EXPECT_EQ(p.stepNo, 0);
      EXPECT_EQ(d.prompt(), "(Click near circle or arc:)");
      EXPECT_EQ(d.canvas.penStyle(), kDot);
    }
  }
}

}  // namespace
}  // namespace tav
