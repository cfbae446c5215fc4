#include <gtest/gtest.h>

#include <vector>

#include "commands/shape_driver.h"
#include "commands/stored_arc.h"
#include "mainwindow/palette.h"

namespace tav {
namespace {

using test::CanvasOp;

struct ArcsTest : ::testing::Test {
  test::ShapeDriver d;
  Program& p = d.p();
};

TEST_F(ArcsTest, ThreePointArcRunsFromTheFirstThroughTheSecondToTheLast) {
  struct Case {
    PointF second;
    test::StoredArc arc;
  };
  const Case cases[] = {
      // Above the chord: clockwise on the screen, held from the last point back to the first.
      {{12, -12}, {{12, 0}, 12, 0, 3.1415927, {24, 0}, {0, 0}, {12, -12}}},
      {{12, 12}, {{12, 0}, 12, 3.1415927, 0, {0, 0}, {24, 0}, {12, 12}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.second.y);
    frmMain::Command5_Click(p);
    const int slot = p.entCount;
    d.moveAndClick(0, 0);
    d.moveAndClick(c.second.x, c.second.y);
    d.moveAndClick(24, 0);
    ASSERT_EQ(p.entCount, slot + 1);
    test::ExpectArc(p, slot, c.arc);
    // The ends lie on the axes through the centre: the angles and points there are exact.
    EXPECT_EQ(p.entAngle1[slot], c.arc.start);
    EXPECT_EQ(p.entX2[slot], c.arc.startPoint.x);
    EXPECT_EQ(p.stepNo, 0);
    EXPECT_EQ(p.workRadius, 0);
  }
}

TEST_F(ArcsTest, ThreePointRubberBandIsTheLineToTheCursorAndTheTrialArc) {
  frmMain::Command5_Click(p);
  d.moveAndClick(0, 0);
  d.moveAndClick(12, -12);
  d.canvas.log.clear();
  d.move(24, 0);
  EXPECT_EQ(d.canvas.log, (std::vector<std::string>{"restore", "line", "arc"}));
  const CanvasOp& line = d.canvas.ops[0];
  EXPECT_EQ((std::vector<float>{line.a, line.b, line.c, line.d}), (std::vector<float>{12, -12, 24, 0}));
  const CanvasOp& arc = d.canvas.ops[1];
  EXPECT_EQ((std::vector<float>{arc.a, arc.b, arc.c, arc.d, arc.e}), (std::vector<float>{12, 0, 12, 0, 3.1415927f}));

  d.canvas.log.clear();
  d.move(24, -24);  // on the line through the first two points: no arc
  EXPECT_EQ(d.canvas.log, (std::vector<std::string>{"restore", "line"}));
  d.click(24, -24);
  EXPECT_EQ(p.entCount, 1);
  EXPECT_EQ(p.stepNo, 2);
}

TEST_F(ArcsTest, TwoPointArcFollowsTheWayTheCursorSweptAroundTheCentre) {
  struct Case {
    const char* sweep;
    std::vector<PointF> moves;
    PointF end;
    test::StoredArc arc;
  };
  const Case cases[] = {
      {"counter-clockwise", {{10, -5}, {5, -10}}, {0, -25},
       {{0, 0}, 10, 0, 1.5707963, {10, 0}, {0, -10}, {7.0710678f, -7.0710678f}}},
      {"clockwise", {{10, 5}, {5, 10}}, {0, 25},
       {{0, 0}, 10, 4.712389, 0, {0, 10}, {10, 0}, {7.0710678f, 7.0710678f}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.sweep);
    frmMain::Command4_Click(p);
    const int slot = p.entCount;
    d.moveAndClick(0, 0);
    d.moveAndClick(10, 0);
    for (const PointF& m : c.moves) d.move(m.x, m.y);
    d.canvas.log.clear();
    d.moveAndClick(c.end.x, c.end.y);
    ASSERT_EQ(p.entCount, slot + 1);
    test::ExpectArc(p, slot, c.arc);
    // Points at the axis angles are exact: (cx, cy - r) at 1.5707963, (cx, cy + r) at 4.712389.
    EXPECT_EQ(p.entAngle1[slot], c.arc.start);
    EXPECT_EQ(p.entAngle2[slot], c.arc.end);
    EXPECT_EQ((PointF{p.entX2[slot], p.entY2[slot]}), c.arc.startPoint);
    EXPECT_EQ((PointF{p.entX3[slot], p.entY3[slot]}), c.arc.endPoint);
    // The move before the click was a rubber band: the line from the centre and one arc.
    const std::vector<std::string> band(d.canvas.log.begin(), d.canvas.log.begin() + 3);
    EXPECT_EQ(band, (std::vector<std::string>{"restore", "line", "arc"}));
  }
}

// The sweep is counted from the start angle itself, never from an angle an earlier arc left.
TEST_F(ArcsTest, TwoPointSweepCountsFromTheStartAngle) {
  frmMain::Command4_Click(p);
  p.workAngleB = 6.0;
  d.moveAndClick(0, 0);
  d.moveAndClick(10, 0);
  d.moveAndClick(7, -7);
  ASSERT_EQ(p.entCount, 2);
  EXPECT_EQ(p.entAngle1[1], 0);
  EXPECT_NEAR(p.entAngle2[1], 0.7853982, 1e-6);
}

// Far from the origin a float steps by a sixteenth: a short typed distance the entry line takes
// still lands on the centre, and the start is asked for again.
TEST_F(ArcsTest, TwoPointArcRefusesAStartOnTheCentreAndAnEndWithNoSweep) {
  constexpr float kFar = 1e6f;
  d.setView(kFar - 400, -300, 800, 600);
  frmMain::Command4_Click(p);
  d.moveAndClick(kFar, 0);
  d.move(kFar + 10, 0);
  d.enter(".002");  // 0.024 units towards the cursor
  EXPECT_EQ((PointF{p.ptCurX, p.ptCurY}), (PointF{kFar, 0})) << "the typed point, on the centre";
  EXPECT_EQ(p.stepNo, 1);
  d.moveAndClick(kFar + 10, 0);
  EXPECT_EQ(p.stepNo, 2);

  d.canvas.log.clear();
  d.move(kFar + 20, 0);  // along the start direction: no sweep, no trial arc
  EXPECT_EQ(d.canvas.log, (std::vector<std::string>{"restore", "line"}));
  d.click(kFar + 20, 0);
  EXPECT_EQ(p.entCount, 1);
  EXPECT_EQ(p.stepNo, 2);

  d.moveAndClick(kFar, -10);
  EXPECT_EQ(p.entCount, 2);
  EXPECT_EQ(p.entAngle2[1], 1.5707963);
}

}  // namespace
}  // namespace tav
