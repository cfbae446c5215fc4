#include <gtest/gtest.h>

#include <vector>

#include "commands/shape_driver.h"
#include "engine/ortho.h"
#include "mainwindow/palette.h"

namespace tav {
namespace {

using test::CanvasOp;

struct EllipseTest : ::testing::Test {
  test::ShapeDriver d;
  Program& p = d.p();
  void SetUp() override {
    p.orthoAngleSaved = p.orthoAngle = 0.25;  // the user's ortho angle
    frmMain::Command7_Click(p);
  }
};

TEST_F(EllipseTest, ThirdPointFollowsOrthoAlongTheFirstAxisAndGivesTheRatio) {
  d.moveAndClick(0, 0);
  EXPECT_EQ(p.frmMain.freecurs.caption, "Ortho/Off");
  d.moveAndClick(100, 0);
  EXPECT_EQ(p.frmMain.freecurs.caption, "Ortho/On");
  EXPECT_EQ(p.orthoAngle, 0);
  EXPECT_EQ(p.ptBaseX, 50);
  EXPECT_EQ(p.ptBaseY, 0);

  d.canvas.log.clear();
  d.move(50, -25);
  EXPECT_EQ(d.canvas.log, (std::vector<std::string>{"restore", "line", "line", "line"}));
  const std::vector<std::vector<float>> axes = {{0, 0, 100, 0}, {50, 0, 50, -25}, {50, 0, 50, 25}};
  for (std::size_t i = 0; i < axes.size(); ++i) {
    const CanvasOp& l = d.canvas.ops[i];
    EXPECT_EQ((std::vector<float>{l.a, l.b, l.c, l.d}), axes[i]) << i;
  }

  d.click(54, -25);  // turned onto the perpendicular of the first axis: 25.3 from the centre
  ASSERT_EQ(p.entCount, 2);
  EXPECT_EQ(p.entType[1], EntityType::Ellipse);
  EXPECT_EQ((PointF{p.entX1[1], p.entY1[1]}), (PointF{100, 0})) << "the second point, not the first";
  EXPECT_EQ((PointF{p.entX2[1], p.entY2[1]}), (PointF{50, 0}));
  EXPECT_NEAR(p.entX3[1], 25.317978 / 50, 1e-6);
  EXPECT_EQ(p.frmMain.freecurs.caption, "Ortho/Off");
  EXPECT_EQ(p.orthoAngle, 0.25);
  EXPECT_EQ(p.stepNo, 0);
}

TEST_F(EllipseTest, TheForcedOrthoAngleIsTheExactDirectionOfTheFirstAxis) {
  struct Case {
    PointF second;
    double angle;
  };
  for (const Case c : {Case{{0, -40}, 1.5707963}, Case{{-40, 0}, 3.1415927}, Case{{0, 40}, 4.712389}}) {
    SCOPED_TRACE(c.angle);
    d.moveAndClick(0, 0);
    d.moveAndClick(c.second.x, c.second.y);
    EXPECT_EQ(p.orthoAngle, c.angle);
    d.rightClick();
    frmMain::Command7_Click(p);
  }
}

// Leaving an ellipse after its second point stores nothing and gives back the user's ortho,
// whichever way the user leaves.
TEST_F(EllipseTest, LeavingAfterTheSecondPointGivesTheUsersOrthoBack) {
  for (void (*leave)(Program&) : {+[](Program& q) { frmMain::pic1_MouseDown(q, 2, 0, 0, 0); },
                                  frmMain::Command1_Click}) {
    frmMain::Command7_Click(p);
    d.moveAndClick(0, 0);
    d.moveAndClick(30, -30);
    ASSERT_EQ(p.frmMain.freecurs.caption, "Ortho/On");
    leave(p);
    EXPECT_EQ(p.entCount, 1);
    EXPECT_EQ(p.frmMain.freecurs.caption, "Ortho/Off");
    EXPECT_EQ(p.orthoAngle, 0.25);
  }
}

// Far from the origin a float steps by a sixteenth: a short typed distance the entry line takes
// still lands on the first point, and the end of the first axis is asked for again.
TEST_F(EllipseTest, AFirstAxisOfNoLengthIsAskedForAgain) {
  constexpr float kFar = 1e6f;
  d.setView(kFar - 400, -300, 800, 600);
  d.moveAndClick(kFar, 10);
  d.move(kFar + 50, 10);
  d.enter(".002");  // 0.024 units towards the cursor
  EXPECT_EQ((PointF{p.ptCurX, p.ptCurY}), (PointF{kFar, 10})) << "the typed point, on the first point";
  EXPECT_EQ(p.stepNo, 1);
  EXPECT_EQ(p.frmMain.freecurs.caption, "Ortho/Off");
  EXPECT_EQ(p.orthoAngle, 0.25);
  d.moveAndClick(kFar + 100, 10);
  EXPECT_EQ(p.stepNo, 2);
  EXPECT_EQ(p.ptBaseX, kFar + 50);
}

}  // namespace
}  // namespace tav
