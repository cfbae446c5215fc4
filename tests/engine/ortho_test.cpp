#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "engine/ortho.h"
#include "engine/surface_driver.h"
#include "mainwindow/value_boxes.h"

namespace tav {
namespace {

TEST(OrthoSector, SectorsIncludeTheirUpperBound) {
  struct Case {
    double rel;
    int dir;
  };
  for (const Case& c : {Case{0, 1}, Case{0.7853982, 1}, Case{0.7853983, 2}, Case{2.3561945, 2},
                        Case{2.3561946, 3}, Case{3.9269908, 3}, Case{3.9269909, 4}, Case{5.4977872, 4},
                        Case{5.4977873, 1}, Case{6.2831852, 1}}) {
    SCOPED_TRACE(c.rel);
    ASSERT_TRUE(OrthoSector(c.rel).has_value());
    EXPECT_EQ(*OrthoSector(c.rel), c.dir);
  }
  EXPECT_FALSE(OrthoSector(-0.1).has_value());
  EXPECT_FALSE(OrthoSector(std::numeric_limits<double>::quiet_NaN()).has_value());
}

struct OrthoTest : ::testing::Test {
  test::SurfaceDriver d;
  Program& p = d.p();
};

TEST_F(OrthoTest, AClickKeepsItsDistanceAndIsTurnedOntoTheOrthoDirection) {
  d.moveAndClick(0, 0);
  d.moveAndClick(10, -3);
  EXPECT_NEAR(p.ptCurX, 10.4403, 1e-4);
  EXPECT_EQ(p.ptCurY, 0.0f);
  EXPECT_NEAR(p.measValue, 10.4403, 1e-4);
}

TEST_F(OrthoTest, WithOrthoOffTheClickIsTakenAsItIs) {
  frmMain::freecurs_Click(p);
  d.moveAndClick(0, 0);
  p.orthoDir = 3;
  d.moveAndClick(10, -3);
  EXPECT_EQ(p.ptCurX, 10);
  EXPECT_EQ(p.ptCurY, -3);
  EXPECT_EQ(p.orthoDir, 3) << "a move with ortho off keeps the last direction";
}

TEST_F(OrthoTest, MovesPickTheDirectionOfTheNearestOrthoAxis) {
  struct Case {
    float cx, cy;
    int dir;
    float x, y;
  };
  for (const Case& c : {Case{10, -3, 1, 10.440307f, 0}, Case{3, -10, 2, 0, -10.440307f},
                        Case{-10, 3, 3, -10.440307f, 0}, Case{3, 10, 4, 0, 10.440307f}}) {
    SCOPED_TRACE(c.dir);
    p.stepNo = 1;
    p.ptBaseX = p.ptBaseY = 0;
    d.move(c.cx, c.cy);
    EXPECT_EQ(p.orthoDir, c.dir);
    EXPECT_NEAR(p.ptCurX, c.x, 1e-4);
    EXPECT_NEAR(p.ptCurY, c.y, 1e-4);
  }
}

TEST_F(OrthoTest, ACursorOnADiagonalFallsIntoTheSectorTheAngleConstantsGive) {
  // pi is 3.1415927, a little above the true value: exactly 135 and 225 degrees come out just
  // above their sector bounds, exactly 45 and 315 degrees just below theirs.
  struct Case {
    float cx, cy;
    int dir;
  };
  for (const Case& c : {Case{10, -10, 1}, Case{-10, -10, 3}, Case{-10, 10, 4}, Case{10, 10, 4}}) {
    SCOPED_TRACE(testing::Message() << c.cx << "," << c.cy);
    p.stepNo = 1;
    p.ptBaseX = p.ptBaseY = 0;
    p.orthoDir = 0;
    d.move(c.cx, c.cy);
    EXPECT_EQ(p.orthoDir, c.dir);
  }
}

TEST_F(OrthoTest, ATurnedOrthoAngleMeasuresSectorsFromIt) {
  p.orthoAngle = 0.5235988;  // 30 degrees
  p.stepNo = 1;
  d.move(10, 0);  // relative angle 2 pi - 30 degrees: still direction 1
  EXPECT_EQ(p.orthoDir, 1);
  EXPECT_NEAR(p.ptCurX, 8.660254, 1e-4);
  EXPECT_NEAR(p.ptCurY, -5.0, 1e-4);
}

TEST_F(OrthoTest, ACursorOnTheBasePointKeepsTheDirectionAndGivesTheBasePoint) {
  p.stepNo = 1;
  p.ptBaseX = 20, p.ptBaseY = 30;
  p.orthoDir = 3;
  p.workAngle = 1.25;
  d.move(20, 30);
  EXPECT_EQ(p.orthoDir, 3);
  EXPECT_EQ(p.workAngle, 1.25);
  EXPECT_EQ(p.ptCurX, 20);
  EXPECT_EQ(p.ptCurY, 30);
}

TEST_F(OrthoTest, MoveExemptionsAreNarrowerThanClickExemptions) {
  p.stepNo = 1;
  p.funcName = "Point";  // exempt on a click only
  d.move(3, 10);
  EXPECT_EQ(p.orthoDir, 4);
  EXPECT_EQ(p.ptCurX, 0);

  p.funcName = "3pt. Circle";  // exempt on moves too
  d.move(10, 3);
  EXPECT_EQ(p.orthoDir, 4);
  EXPECT_EQ(p.ptCurX, 10);
  EXPECT_EQ(p.ptCurY, 3);
}

// The angle box keeps a negative angle v as (v + 360) degrees, so -450 and -720 leave the ortho
// angle a whole turn below -90 and 0 degrees: the directions are those of 270 and 0 degrees.
TEST_F(OrthoTest, AnyAngleTheBoxAcceptsGivesTheDirectionsOfThatAngleInOneTurn) {
  struct Case {
    const char* typed;
    float cx, cy;  // the cursor, about the base point (0, 0); y grows downward
    float x, y;    // where the click lands
  };
  const float r = std::hypot(100.0f, 10.0f);
  for (const Case& c : {Case{"-450", 100, 10, r, 0}, Case{"-450", 10, -100, 0, -r}, Case{"-450", -100, 10, -r, 0},
                        Case{"-720", 10, -100, 0, -r}, Case{"-720", 100, 10, r, 0}, Case{"-720", 10, 100, 0, r},
                        Case{"270", 100, 10, r, 0}}) {
    SCOPED_TRACE(testing::Message() << c.typed << " at " << c.cx << "," << c.cy);
    p.frmMain.angle.text = c.typed;
    ValueBoxCommit(p, "angle");
    p.funcName = p.lastFunc = "Line";
    p.stepNo = 0;
    d.moveAndClick(0, 0);
    d.moveAndClick(c.cx, c.cy);
    EXPECT_NEAR(p.ptCurX, c.x, 1e-3);
    EXPECT_NEAR(p.ptCurY, c.y, 1e-3);
  }
}

TEST_F(OrthoTest, AMoveBeforeTheFirstPointChangesNothing) {
  p.ptCurX = 7, p.ptCurY = 8;
  p.orthoDir = 2;
  d.move(100, 1);
  EXPECT_EQ(p.ptCurX, 7);
  EXPECT_EQ(p.ptCurY, 8);
  EXPECT_EQ(p.orthoDir, 2);
}

TEST_F(OrthoTest, ADistanceBeyondTheFloatRangeLeavesTheCursorAsItIs) {
  p.stepNo = 1;
  p.ptBaseX = -3e38f, p.ptBaseY = 0;
  d.move(3e38f, 1);
  EXPECT_EQ(p.ptCurX, 3e38f);
  EXPECT_EQ(p.ptCurY, 1);
  EXPECT_TRUE(std::isfinite(p.measValue));
}

TEST_F(OrthoTest, TheOrthoButtonTogglesAndEveryEndOfAFunctionRestoresItsChoice) {
  frmMain::freecurs_Click(p);
  EXPECT_EQ(p.frmMain.freecurs.caption, "Ortho/Off");
  EXPECT_EQ(p.orthoCaptionSaved, "Ortho/Off");
  frmMain::freecurs_Click(p);
  EXPECT_EQ(p.frmMain.freecurs.caption, "Ortho/On");

  p.frmMain.freecurs.caption = "something else";  // counts as on, and the next click turns it on
  EXPECT_TRUE(OrthoIsOn(p));
  frmMain::freecurs_Click(p);
  EXPECT_EQ(p.frmMain.freecurs.caption, "Ortho/On");

  frmMain::freecurs_Click(p);
  p.frmMain.freecurs.caption = "Ortho/On";  // a command turned it on for a while
  d.rightClick();
  EXPECT_EQ(p.frmMain.freecurs.caption, "Ortho/Off");
}

}  // namespace
}  // namespace tav
