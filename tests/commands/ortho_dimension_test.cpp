/*
 * Tests the orthogonal dimension function on two collinear lines: two snapped points to measure, a
 * click placing the dimension line, then further snapped points that chain new dimensions along
 * the same line. The checks cover the rubber band, the stored points, text, angles and arrow
 * values, undo grouping, a missing snap, a value of only zeros, and refusal on a full table. Two
 * helpers are also tested alone: OrthoDimensionLine, which gives the ends of the dimension line,
 * and DimensionTextAngle, which turns a direction into a text angle and a side.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "commands/dimension_driver.h"
#include "commands/ortho_dimension.h"
#include "database/journal.h"
#include "mainwindow/palette.h"
#include "mainwindow/undo_redo_menu.h"
#include "render/redraw.h"

namespace tav {
namespace {

using test::CanvasOp;

// Lines (100,300)-(244,300)-(400,300); the function chosen from the palette.
struct OrthoDimensionTest : ::testing::Test {
  test::DimensionDriver d;
  Program& p = d.p();

  // The two lines take slots 1 and 2, so the first dimension lands in slot 3.
  OrthoDimensionTest() {
    d.addLine(100, 300, 244, 300);
    d.addLine(244, 300, 400, 300);
    RedrawAll(p);
    frmMain::Command11_Click(p);
  }

  // The two measured points snapped, then the cursor brought to the dimension line's place.
  void measure(float x1, float y1, float x2, float y2) {
    d.snappedClick(x1, y1);
    d.snappedClick(x2, y2);
  }

  // Filtering by colour separates committed lines in the swatch colour from the white rubber band.
  std::vector<CanvasOp> linesIn(Rgb colour) const {
    std::vector<CanvasOp> out;
    for (const CanvasOp& op : d.canvas.opsOfKind(CanvasOp::Line))
      if (op.colour == colour) out.push_back(op);
    return out;
  }
};

void expectPoints(const Program& p, int i, std::vector<float> expected) {
  EXPECT_EQ(test::StoredPoints(p, i), expected) << "entity " << i;
}

TEST_F(OrthoDimensionTest, PlacesAFirstDimensionAndChainsTheNextOnItsLineEachInItsOwnGroup) {
  measure(100, 300, 244, 300);
  d.canvas.reset();
  d.move(244, 250);

  // The rubber band: the figure with arrows inside (144 = 3 arrow sizes) and the value text.
  std::vector<std::string> expectedLog = {"restore"};
  expectedLog.insert(expectedLog.end(), 9, "line");
  expectedLog.push_back("text");
  EXPECT_EQ(d.canvas.log, expectedLog);
  const CanvasOp band = d.canvas.opsOfKind(CanvasOp::Text).at(0);
  // 144 units at 12 to the inch are 12 inches, so the value reads one foot.
  EXPECT_EQ(band.text, "1'-0\"");
  EXPECT_EQ(std::make_pair(band.a, band.b), std::make_pair(127.0f, 178.0f));
  EXPECT_EQ(band.font.height, 64);
  EXPECT_EQ(band.font.escapement, 0);
  EXPECT_EQ(band.colour, kWhite);

  d.click(244, 250);
  const int first = 3;
  ASSERT_EQ(p.entCount, first + 1);
  // Stored in order: both measured points, the two ends of the dimension line (e2 at the cursor,
  // e1 level with it above the first point), then the text point.
  expectPoints(p, first, {100, 300, 244, 300, 244, 250, 100, 250, 127, 178});
  EXPECT_EQ(p.entType[first], EntityType::OrthoDimension);
  EXPECT_EQ(p.entText[first], "1'-0\"");
  EXPECT_EQ(p.entAngle1[first], 0);
  EXPECT_EQ(p.entTermStyle[first], 1);
  EXPECT_EQ(p.entArrowSize[first], 48);
  EXPECT_EQ(p.entAngle2[first], 48);
  EXPECT_EQ(p.entFont[first], "Garamond");
  EXPECT_EQ(p.entStyle[first], 0);
  EXPECT_EQ(p.entColour[first], p.curColour);
  // Drawn solid in the swatch colour, part of the backdrop; the closed-arrow dimension line
  // stops at the bases of the heads.
  const std::vector<CanvasOp> drawn = linesIn(p.frmMain.setts.foreColour);
  ASSERT_EQ(drawn.size(), 9u);
  EXPECT_EQ((std::vector<float>{drawn[2].a, drawn[2].b, drawn[2].c, drawn[2].d}),
            (std::vector<float>{196, 250, 148, 250}));
  EXPECT_EQ(drawn[0].style, kSolid);
  EXPECT_EQ(d.canvas.backdrop.size(), d.canvas.ops.size());
  EXPECT_EQ(d.canvas.penColour(), kWhite);
  EXPECT_EQ(d.canvas.penStyle(), kDot);
  // stepNo 3 is the chaining step, where the next snapped point measures on from the last second
  // point.
  EXPECT_EQ(p.stepNo, 3);
  EXPECT_EQ(d.prompt(), "(Enter next dimension point:)");

  d.snappedClick(400, 300);
  ASSERT_EQ(p.entCount, first + 2);
  expectPoints(p, first + 1, {244, 300, 400, 300, 400, 250, 244, 250, 277, 178});
  // From 244 to 400 is 156 units, which is 13 inches.
  EXPECT_EQ(p.entText[first + 1], "1'-1\"");
  EXPECT_EQ(p.entAngle1[first + 1], 0);
  EXPECT_EQ(p.undoNext, 2);
  EXPECT_NE(p.undoGroup[0], p.undoGroup[1]);

  frmMain::undu_Click(p);
  EXPECT_EQ(p.entStatus[first], Status::On);
  EXPECT_EQ(p.entStatus[first + 1], Status::Out);
}

TEST_F(OrthoDimensionTest, AMeasuredPointWithoutASnapRestartsTheFunction) {
  struct Case {
    bool snapFirst;
    const char* why;
  };
  // Each pass restarts the function first, so the unsnapped click is either the first point or the
  // second after a snapped first.
  for (const Case c : {Case{false, "first point"}, Case{true, "second point"}}) {
    SCOPED_TRACE(c.why);
    frmMain::Command11_Click(p);
    if (c.snapFirst) d.snappedClick(100, 300);
    d.moveAndClick(244, 300);
    EXPECT_EQ(p.stepNo, 0);
    EXPECT_EQ(d.prompt(), "(Enter first dimension point:)");
  }
  EXPECT_EQ(p.entCount, 3);
}

TEST_F(OrthoDimensionTest, AChainedPointWithoutASnapEndsTheChainAndKeepsWhatIsStored) {
  measure(100, 300, 244, 300);
  d.moveAndClick(244, 250);
  d.moveAndClick(400, 300);
  EXPECT_EQ(p.stepNo, 0);
  EXPECT_EQ(p.entCount, 4);
  EXPECT_EQ(p.entStatus[3], Status::On);
}

TEST_F(OrthoDimensionTest, AValueThatShowsOnlyZerosIsAbandonedInEveryUnit) {
  for (const char* unit : {"us", "2f", "3i", "br"}) {
    SCOPED_TRACE(unit);
    p.numStyle = unit;
    frmMain::Command11_Click(p);
    p.frmMain.freecurs.caption = "Ortho/Off";
    measure(100, 300, 244, 300);
    // On the line through both points the extension lines lie along it: nothing between them.
    d.moveAndClick(300, 300);
    EXPECT_EQ(p.entCount, 3);
    EXPECT_EQ(p.stepNo, 0);
    EXPECT_EQ(d.prompt(), "(Enter first dimension point:)");
    EXPECT_EQ(d.canvas.ops.size(), d.canvas.backdrop.size()) << "the rubber band is gone";
  }
}

TEST_F(OrthoDimensionTest, AChainedDimensionKeepsTheFirstTextAngleAndSideThoughASnapRewritesTheWorkAngles) {
  // A dimension line pointing down the screen reads upward, measured from its far end.
  measure(300, 100, 300, 244);
  d.moveAndClick(250, 244);
  ASSERT_EQ(p.entCount, 4);
  EXPECT_NEAR(p.entAngle1[3], 90.000005, 1e-6);

  // Chained back up the screen with the midpoint snap, which writes the work angles: 8" long.
  p.frmMain.snapbox.text = "sm";
  d.moveAndClick(300, 148);
  ASSERT_EQ(p.entCount, 5);
  expectPoints(p, 4, {300, 244, 300, 148, 250, 148, 250, 244, 322, 178});
  // The 8 inches are the 96 units between 244 and 148.
  EXPECT_EQ(p.entText[4], "8\"");
  EXPECT_EQ(p.entAngle1[4], p.entAngle1[3]);
}

TEST_F(OrthoDimensionTest, AFullTableRefusesTheDimensionBeforeAnythingIsDrawn) {
  measure(100, 300, 244, 300);
  d.move(244, 250);
  // The table is filled between the move and the click, so only the commit is refused and no
  // swatch-coloured line or text reaches the canvas.
  p.entCount = kLastEntitySlot + 1;
  d.click(244, 250);
  EXPECT_EQ(p.entCount, kLastEntitySlot + 1);
  EXPECT_TRUE(linesIn(p.frmMain.setts.foreColour).empty());
  EXPECT_TRUE(d.canvas.opsOfKind(CanvasOp::Text).empty());
  EXPECT_EQ(p.frmMain.entry.text, "You are out of memory! Save and exit now.");
}

TEST(OrthoDimensionLine, TheFarEndIsTheFootOfTheFirstPointAcrossTheDirectionToThePosition) {
  struct Case {
    DrawPt m1, m2, c, e1;
    const char* why;
  };
  // In each case e1 is c plus the part of m1 − c across the direction from m2 to c. Turned 45
  // degrees: m1 − c is (−200, −100), the across direction is (1, −1)/√2, that part is (−50, 50),
  // so e1 is (250, 450). On the second point the direction has no length and e1 stays at c.
  for (const Case& c : {
           Case{{100, 300}, {244, 300}, {244, 250}, {100, 250}, "straight above the second point"},
           Case{{100, 300}, {244, 300}, {244, 350}, {100, 350}, "straight below"},
           Case{{100, 300}, {200, 300}, {300, 400}, {250, 450}, "turned 45 degrees"},
           Case{{100, 300}, {244, 300}, {244, 300}, {244, 300}, "on the second point"},
       }) {
    SCOPED_TRACE(c.why);
    const DimensionLine line = OrthoDimensionLine(c.m1, c.m2, c.c);
    EXPECT_EQ(line.e2, c.c);
    EXPECT_NEAR(line.e1.x, c.e1.x, 1e-4);
    EXPECT_NEAR(line.e1.y, c.e1.y, 1e-4);
  }
}

TEST(DimensionTextAngle, ReadsFromLeftToRightOrUpward) {
  struct Case {
    double direction, degrees, tolerance;
    int side;
  };
  // Directions are in radians, 0.0174533 per degree. Side 2 goes with each case whose degrees are
  // the direction turned by 180 (270 to 90, 100 to 280, 260 to 80); the rest keep their angle with
  // side 1. The tolerances absorb the rounded radian inputs.
  for (const Case& c : {Case{0, 0, 0, 1}, Case{1.5707963, 89.9999992, 1e-6, 1}, Case{4.712389, 90.000005, 1e-6, 2},
                        Case{90.5 * 0.0174533, 90.5, 1e-3, 1}, Case{100 * 0.0174533, 280, 1e-3, 2},
                        Case{260 * 0.0174533, 80, 1e-3, 2}, Case{300 * 0.0174533, 300, 1e-3, 1}}) {
    SCOPED_TRACE(c.direction);
    const DimensionTextDirection t = DimensionTextAngle(c.direction);
    EXPECT_NEAR(t.degrees, c.degrees, c.tolerance);
    EXPECT_EQ(t.side, c.side);
  }
}

}  // namespace
}  // namespace tav
