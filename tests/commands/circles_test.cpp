/*
 * Tests the two-point and three-point circle commands: the stored centre and radius, the pen the
 * finished circle is drawn in and the pen left afterwards, the rubber band at each step, and the
 * refusal of three points on one line.
 */
#include <gtest/gtest.h>

#include <vector>

#include "commands/shape_driver.h"
#include "mainwindow/palette.h"

namespace tav {
namespace {

using test::CanvasOp;

struct CirclesTest : ::testing::Test {
  test::ShapeDriver d;
  Program& p = d.p();
};

// The stored circle takes curColour and curStyle, but it is drawn in the foreColour swatch with
// that style. The radius is 50, from the offset (30, 40) between centre and cursor, and the pen is
// white and dotted again afterwards.
TEST_F(CirclesTest, TwoPointCircleIsDrawnInTheCurrentPenAndStoredAboutItsCentre) {
  frmMain::Command2_Click(p);
  p.frmMain.setts.foreColour = makeRgb(255, 0, 0);
  p.curColour = makeRgb(0, 0, 255);
  p.curStyle = kDash;
  d.moveAndClick(120, 60);
  d.move(150, 100);
  d.canvas.log.clear();
  d.click(150, 100);

  ASSERT_EQ(p.entCount, 2);
  EXPECT_EQ(p.entType[1], EntityType::Circle);
  EXPECT_EQ(p.entX1[1], 120);
  EXPECT_EQ(p.entY1[1], 60);
  EXPECT_EQ(p.entRadius[1], 50);
  EXPECT_EQ(p.entColour[1], makeRgb(0, 0, 255));
  EXPECT_EQ(p.entStyle[1], kDash);
  EXPECT_EQ(p.workRadius, 0);
  EXPECT_EQ(p.stepNo, 0);
  EXPECT_EQ(d.canvas.log, (std::vector<std::string>{"restore", "circle", "take"}));
  const CanvasOp& circle = d.canvas.ops.back();
  EXPECT_EQ((std::vector<float>{circle.a, circle.b, circle.c}), (std::vector<float>{120, 60, 50}));
  EXPECT_EQ(circle.colour, makeRgb(255, 0, 0));
  EXPECT_EQ(circle.style, kDash);
  EXPECT_EQ(d.canvas.penColour(), kWhite);
  EXPECT_EQ(d.canvas.penStyle(), kDot);
}

TEST_F(CirclesTest, TwoPointRubberBandIsTheCircleThroughTheCursorAndItsRadius) {
  frmMain::Command2_Click(p);
  d.moveAndClick(120, 60);
  d.canvas.log.clear();
  d.move(150, 100);
  // The rubber band is the trial circle through the cursor plus the radius line from the centre to
  // it; nothing is stored yet.
  EXPECT_EQ(d.canvas.log, (std::vector<std::string>{"restore", "circle", "line"}));
  ASSERT_EQ(d.canvas.ops.size(), 2u);
  const CanvasOp& circle = d.canvas.ops[0];
  const CanvasOp& radius = d.canvas.ops[1];
  EXPECT_EQ((std::vector<float>{circle.a, circle.b, circle.c}), (std::vector<float>{120, 60, 50}));
  EXPECT_EQ((std::vector<float>{radius.a, radius.b, radius.c, radius.d}), (std::vector<float>{120, 60, 150, 100}));
  EXPECT_EQ(p.entCount, 1);
}

// Three clicks, and the centre and radius of the circle through them.
struct ThreePoints {
  PointF a, b, c;
  PointF centre;
  float radius;
};

TEST_F(CirclesTest, ThreePointCirclePassesThroughAllThreeInEitherOrder) {
  // In the second case the centre lies on x = 12, and 144 + y² = 576 + (y - 12)² gives y = 24 and
  // r = √720 = 26.83. In the third case 144 + y² = (y - 6)² gives y = -9 and r = 15.
  const ThreePoints cases[] = {
      {{0, 0}, {24, 0}, {0, 24}, {12, 12}, 16.970563f},
      {{0, 0}, {24, 0}, {-12, 12}, {12, 24}, 26.832816f},  // obtuse at the first point
      {{0, 0}, {24, 0}, {12, 6}, {12, -9}, 15},            // obtuse at the last point
  };
  for (const ThreePoints& c : cases) {
    // Each set is clicked again with the first and last points swapped, which must give the same
    // circle.
    for (const bool reversed : {false, true}) {
      SCOPED_TRACE(testing::Message() << c.c.x << "," << c.c.y << (reversed ? " reversed" : ""));
      frmMain::Command3_Click(p);
      const int slot = p.entCount;
      const PointF first = reversed ? c.c : c.a, last = reversed ? c.a : c.c;
      d.moveAndClick(first.x, first.y);
      d.moveAndClick(c.b.x, c.b.y);
      d.moveAndClick(last.x, last.y);
      ASSERT_EQ(p.entCount, slot + 1);
      EXPECT_EQ(p.entType[slot], EntityType::Circle);
      EXPECT_NEAR(p.entX1[slot], c.centre.x, 1e-4);
      EXPECT_NEAR(p.entY1[slot], c.centre.y, 1e-4);
      EXPECT_NEAR(p.entRadius[slot], c.radius, 1e-4);
      EXPECT_EQ(p.stepNo, 0);
    }
  }
}

TEST_F(CirclesTest, ThreePointsOnALineStoreNothingAndTheLastPointIsAskedForAgain) {
  frmMain::Command3_Click(p);
  d.moveAndClick(0, 0);
  d.moveAndClick(10, 0);
  d.canvas.log.clear();
  d.move(20, 0);
  EXPECT_EQ(d.canvas.log, (std::vector<std::string>{"restore", "line"})) << "no circle, only the line";

  // A collinear last click adds nothing and keeps step 2 with its prompt. The next point, (0, 10),
  // gives the circle through (0, 0), (10, 0) and (0, 10), centred at (5, 5).
  d.click(20, 0);
  EXPECT_EQ(p.entCount, 1);
  EXPECT_EQ(p.stepNo, 2);
  EXPECT_TRUE(p.frmMain.caption.ends_with("(Enter last point on circle:)")) << p.frmMain.caption;

  d.moveAndClick(0, 10);
  ASSERT_EQ(p.entCount, 2);
  EXPECT_EQ(p.entX1[1], 5);
  EXPECT_EQ(p.entY1[1], 5);
}

TEST_F(CirclesTest, ThreePointRubberBandIsTheLineThenTheCircleThroughTheCursor) {
  frmMain::Command3_Click(p);
  d.moveAndClick(0, 0);
  d.canvas.log.clear();
  d.move(24, 0);
  EXPECT_EQ(d.canvas.log, (std::vector<std::string>{"restore", "line"}));
  d.click(24, 0);

  d.canvas.log.clear();
  d.move(0, 24);
  EXPECT_EQ(d.canvas.log, (std::vector<std::string>{"restore", "circle", "line"}));
  const CanvasOp& circle = d.canvas.ops[0];
  EXPECT_NEAR(circle.a, 12, 1e-4);
  EXPECT_NEAR(circle.b, 12, 1e-4);
  EXPECT_NEAR(circle.c, 16.970563, 1e-4);
  const CanvasOp& line = d.canvas.ops[1];
  EXPECT_EQ((std::vector<float>{line.a, line.b, line.c, line.d}), (std::vector<float>{24, 0, 0, 24}));
}

}  // namespace
}  // namespace tav
