/*
 * Drives the m key of the angle and text-rotation value boxes, which starts a match: two clicks
 * give a line whose direction becomes the ortho angle or the text angle. The fixture clicks (300,
 * 300) and then a point 100 units away in the chosen direction.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "commands/shape_driver.h"
#include "mainwindow/palette.h"
#include "mainwindow/value_boxes.h"

namespace tav {
namespace {

struct AngleMatchTest : ::testing::Test {
  test::ShapeDriver d;
  Program& p = d.p();

  // The m key in a value box, then a match line from (300, 300) in the direction `degrees`.
  void match(const char* box, double degrees) {
    int key = 'm';
    ValueBoxKeyPress(p, box, key);
    const double a = degrees / 57.29578;
    d.moveAndClick(300, 300);
    // The y term is subtracted so that 90 degrees points to smaller y, up the screen, as the text
    // rotation match at 90 shows.
    d.moveAndClick(float(300 + 100 * std::cos(a)), float(300 - 100 * std::sin(a)));
  }
};

// Each expected ortho angle is the line's direction less a multiple of 90, such as 100 to 10 or
// 170 to -10. The match stores nothing, leaves the interrupted circle at step 0 and adds no undo
// step.
TEST_F(AngleMatchTest, OrthoAngleMatchTakesTheMatchLineIntoTheOrthoRange) {
  struct Case {
    double line, ortho;
    const char* box;
  };
  const Case cases[] = {
      {30, 30, "030.000"}, {100, 10, "010.000"}, {170, -10, "-010.000"},
      {200, 20, "020.000"}, {300, 30, "030.000"}, {330, 60, "060.000"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    frmMain::Command2_Click(p);
    d.moveAndClick(50, 50);  // "2pt. Circle" in the middle of a step when the match begins
    match("angle", c.line);
    EXPECT_NEAR(p.orthoAngle * 57.29578, c.ortho, 1e-3);
    EXPECT_EQ(p.orthoAngleSaved, p.orthoAngle);
    EXPECT_EQ(p.frmMain.angle.text, c.box);
    EXPECT_EQ(p.funcName, "2pt. Circle");
    EXPECT_EQ(p.stepNo, 0);
    EXPECT_EQ(p.entCount, 1);
    EXPECT_EQ(p.undoNext, 0);
    EXPECT_EQ(p.frmMain.freecurs.caption, "Ortho/Off") << "the ortho button is not touched";
  }
}

TEST_F(AngleMatchTest, TextRotationMatchKeepsTheWholeDirection) {
  match("textrot", 90);
  EXPECT_NEAR(p.textAngle, 89.9999992, 1e-7);  // the exact axis angle 1.5707963 in degrees
  EXPECT_EQ(p.frmMain.textrot.text, "090.000");
  EXPECT_EQ(p.funcName, "Line");

  match("textrot", 200);
  EXPECT_NEAR(p.textAngle, 200, 1e-3);
  EXPECT_EQ(p.frmMain.textrot.text, "200.000");
}

TEST_F(AngleMatchTest, RubberBandIsTheMatchLineFromTheFirstPoint) {
  // An upper-case M starts the match as well.
  int key = 'M';
  ValueBoxKeyPress(p, "angle", key);
  d.moveAndClick(300, 300);
  d.canvas.log.clear();
  d.move(350, 320);
  EXPECT_EQ(d.canvas.log, (std::vector<std::string>{"restore", "line"}));
  const test::CanvasOp& l = d.canvas.ops.back();
  EXPECT_EQ((std::vector<float>{l.a, l.b, l.c, l.d}), (std::vector<float>{300, 300, 350, 320}));
  EXPECT_TRUE(d.trialFigureInPreviewPen());
}

}  // namespace
}  // namespace tav
