#include <gtest/gtest.h>

#include <vector>

#include "commands/shape_driver.h"
#include "commands/stored_arc.h"
#include "database/journal.h"
#include "mainwindow/palette.h"
#include "mainwindow/undo_redo_menu.h"

namespace tav {
namespace {

using test::CanvasOp;

struct CurveTest : ::testing::Test {
  test::ShapeDriver d;
  Program& p = d.p();
  void SetUp() override { frmMain::Command6_Click(p); }
  void clicks(std::initializer_list<PointF> points) {
    for (const PointF& c : points) d.moveAndClick(c.x, c.y);
  }
};

TEST_F(CurveTest, EachPointAddsATangentArcThatKeepsTheDirectionOfTravel) {
  clicks({{0, 0}, {100, 0}, {200, 100}});
  ASSERT_EQ(p.entCount, 2);
  // The third point lies right of the chord: the arc is held from it back to the first point.
  test::ExpectArc(p, 1, {{50, 150}, 158.11388f, 0.3217506, 1.8925469, {200, 100}, {0, 0}, {120.71068f, 8.57865f}});
  EXPECT_EQ(p.curveTurn, 0);

  p.orthoDir = 1;  // Blank Line may leave any ortho direction here: the turn is kept apart
  clicks({{400, 100}});
  ASSERT_EQ(p.entCount, 3);
  // Beyond the tangent at the joint: an S-bend, its centre on the far side of the joint.
  test::ExpectArc(p, 2, {{300, 66.666664f}, 105.40926f, 3.4633433, 5.9614347, {200, 100}, {400, 100}, {300, 172.07593f}});
  EXPECT_EQ(p.curveTurn, 1);
  EXPECT_EQ(p.stepNo, 4);

  frmMain::undu_Click(p);
  EXPECT_EQ(p.entStatus[1], Status::On);
  EXPECT_EQ(p.entStatus[2], Status::Out);
}

TEST_F(CurveTest, AThirdPointLeftOfTheChordHoldsTheArcFromTheFirstPoint) {
  clicks({{0, 0}, {100, 0}, {200, -100}});
  ASSERT_EQ(p.entCount, 2);
  EXPECT_NEAR(p.entX2[1], 0, 1e-3) << "start point at the first point";
  EXPECT_NEAR(p.entX3[1], 200, 1e-3);
  EXPECT_EQ(p.curveTurn, 1);
}

TEST_F(CurveTest, RubberBandAfterAnArcIsTheTrialArcAndTheLineFromTheJoint) {
  clicks({{0, 0}, {100, 0}, {200, 100}});
  d.canvas.log.clear();
  d.move(400, 100);
  EXPECT_EQ(d.canvas.log, (std::vector<std::string>{"restore", "arc", "line"}));
  const auto added = std::vector<CanvasOp>(d.canvas.ops.begin() + long(d.canvas.backdrop.size()), d.canvas.ops.end());
  ASSERT_EQ(added.size(), 2u);
  EXPECT_NEAR(added[0].a, 300, 1e-3);
  EXPECT_NEAR(added[0].b, 66.666664, 1e-3);
  EXPECT_EQ((std::vector<float>{added[1].a, added[1].b, added[1].c, added[1].d}),
            (std::vector<float>{200, 100, 400, 100}));
}

// On a circle about the origin the normal at the joint (100, 0) is the x axis, so the tangent
// there is exactly the line x = 100.
TEST_F(CurveTest, PointsOnTheJointOrItsTangentAreIgnored) {
  clicks({{-100, 0}, {0, -100}, {100, 0}});
  ASSERT_EQ(p.entCount, 2);
  d.canvas.log.clear();
  d.move(100, 50);
  EXPECT_EQ(d.canvas.log, (std::vector<std::string>{"restore", "line"})) << "no trial arc on the tangent";

  for (const PointF ignored : {PointF{100, 50}, PointF{100, 0}}) {
    clicks({ignored});
    EXPECT_EQ(p.entCount, 2);
    EXPECT_EQ(p.stepNo, 3);
  }
  clicks({{200, 100}});
  ASSERT_EQ(p.entCount, 3);
  EXPECT_NEAR(p.entX1[2], 200, 1e-4);
  EXPECT_NEAR(p.entY1[2], 0, 1e-4);
}

TEST_F(CurveTest, AThirdPointOnTheLineOfTheFirstTwoIsIgnored) {
  clicks({{0, 0}, {100, 0}, {200, 0}});
  EXPECT_EQ(p.entCount, 1);
  EXPECT_EQ(p.stepNo, 2);
  clicks({{200, 100}});
  EXPECT_EQ(p.entCount, 2);
}

TEST_F(CurveTest, AClickOnTheFirstPointEndsTheCurveWithoutAClosingArc) {
  clicks({{0, 0}, {100, 0}, {200, 100}, {0, 0}});
  EXPECT_EQ(p.entCount, 2);
  EXPECT_EQ(p.stepNo, 0);
  clicks({{500, 500}, {600, 500}, {700, 600}});  // a fresh curve: nothing joins the old chain
  ASSERT_EQ(p.entCount, 3);
  EXPECT_NEAR(p.entX1[2], 550, 1e-3);
}

}  // namespace
}  // namespace tav
