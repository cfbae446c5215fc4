// Mirror Copy: images in the mirror line, texts that read forward, and the lines and texts that
// give no image of their own.
#include <gtest/gtest.h>

#include "engine/surface_events.h"
#include "edits/edit_driver.h"

namespace tav {
namespace {

// Mirror Copy of the selection in the line from b to c, both clicked.
void mirror(test::EditDriver& d, PointF b, PointF c) {
  d.palette("Command5");
  d.click(b.x, b.y);
  d.moveAndClick(c.x, c.y);
}

TEST(MirrorCopy, ALineMirroredInAVerticalLine) {
  test::EditDriver d;
  Program& p = d.p();
  d.line(0, 0, 5, 5);
  mirror(d, {10, 0}, {10, 20});
  ASSERT_EQ(p.entCount, 3);
  EXPECT_EQ(test::LineOf(p, 2),
            (std::array<float, 4>{20, 0, 15, 5}));
  EXPECT_EQ(p.entStatus[1], Status::On);
  EXPECT_EQ(p.undoNext, 1) << "the source is never part of the edit's group";
  EXPECT_EQ(p.funcName, "Object Select");
}

TEST(MirrorCopy, AnArcStartsAtTheImageOfItsEnd) {
  test::EditDriver d;
  Program& p = d.p();
  d.arc(0, 0, 10, 0, kHalfPi);
  mirror(d, {0, 0}, {0, 10});
  EXPECT_EQ(p.entAngle1[2], kHalfPi);
  EXPECT_EQ(p.entAngle2[2], kPi);
  EXPECT_EQ((PointF{p.entX2[2], p.entY2[2]}), (PointF{0, -10})) << "the image of the source's end";
  EXPECT_EQ(p.entRadius[2], 10);
}

// A text whose measured end is (85, 0): 0.85 x 0.5 x 10 per character x 20 characters.
TEST(MirrorCopy, ATextStartsAtTheImageOfItsFarEndAndReadsForward) {
  struct Case {
    PointF b, c;
    PointF start;
    double angle;
  } cases[] = {
      {{100, 0}, {100, 50}, {115, 0}, 0},
      {{0, 50}, {100, 50}, {85, 100}, kPi * kDegreesPerRadian},  // 180.0000042: upside down
  };
  for (const Case& c : cases) {
    test::EditDriver d;
    Program& p = d.p();
    d.text(0, 0, 10, 0, std::string(20, 'x'));
    mirror(d, c.b, c.c);
    EXPECT_EQ((PointF{p.entX1[2], p.entY1[2]}), c.start);
    EXPECT_EQ(p.entAngle1[2], c.angle);
    EXPECT_EQ(p.entText[2], p.entText[1]);
    EXPECT_EQ(p.entX2[2], 10);
  }
}

// A text without width has no baseline to turn: it reads along its mirrored direction turned by
// a half turn, 2 phi - a + 180, with phi the mirror line's direction.
TEST(MirrorCopy, ATextWithoutWidthTakesTheReflectedAngleTurnedByAHalfTurn) {
  test::EditDriver d;
  Program& p = d.p();
  d.text(10, 10, 10, 30, "");
  mirror(d, {0, 0}, {100, -100});  // phi = 45 degrees
  EXPECT_NEAR(p.entAngle1[2], 2 * kPi / 4 * kDegreesPerRadian - 30 + 180, 1e-4);
  EXPECT_NEAR(p.entX1[2], -10, 1e-4);
  EXPECT_NEAR(p.entY1[2], -10, 1e-4);
}

// A Blank Line point on the first point of the mirror line gives a line without length: the
// selection is released and nothing is stored.
TEST(MirrorCopy, AMirrorLineWithoutLengthReleasesTheSelection) {
  test::EditDriver d;
  Program& p = d.p();
  d.line(0, 0, 5, 5);
  d.palette("Command5");
  d.click(10, 10);
  p.ptCurX = 10, p.ptCurY = 10;  // handed over as a click, with no test for the base point
  AdvanceStep(p);
  p.commands.row(p.funcName).step(p);
  EXPECT_EQ(p.entCount, 2);
  EXPECT_EQ(p.entStatus[1], Status::On);
  EXPECT_EQ(p.undoNext, 0);
  EXPECT_EQ(p.funcName, "Object Select");
  EXPECT_EQ(p.editActive, 0);
}

TEST(MirrorCopy, TheRubberBandIsTheMirrorLine) {
  test::EditDriver d;
  d.line(0, 0, 5, 5);
  d.palette("Command5");
  d.click(10, 10);
  d.move(30, 40);
  ASSERT_EQ(d.canvas.ops.size(), d.canvas.backdrop.size() + 1);
  const test::CanvasOp& band = d.canvas.ops.back();
  EXPECT_EQ((std::array<float, 4>{band.a, band.b, band.c, band.d}), (std::array<float, 4>{10, 10, 30, 40}));
  EXPECT_TRUE(d.trialFigureInPreviewPen());
}

}  // namespace
}  // namespace tav
