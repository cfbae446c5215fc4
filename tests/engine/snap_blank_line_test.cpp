// The snaps as Blank Line calls them: for its first point and for the second point of a blank
// line, laid along an ortho direction from the first.
#include "engine/snap_fixture.h"

namespace tav {
namespace {

using test::ExpectNear;
using test::SnapTest;

struct BlankLineSnapTest : SnapTest {
  BlankLineSnapTest() {
    addLine(100, 30, 200, 30);   // ends (100,30), (200,30); midpoint (150,30)
    addLine(150, -100, 150, 100);  // crosses the first at (150,30)
    start("Line", 1);
    p.ptBaseX = p.ptBaseY = 5;
    p.ptCurX = p.ptCurY = 6;
    p.blankSavedFunc = "Line";
    p.funcName = "Blank Line";
  }
  // The construction point is at (0,0); the second point was laid along the x axis to (X, 0).
  void secondPointAt(float x, PointF click) {
    p.blankCount = 2;
    p.blankX1 = p.blankY1 = 0;
    p.blankX2 = x, p.blankY2 = 0;
    p.ptClickX = click.x, p.ptClickY = click.y;
  }
  void firstPointAt(PointF click) {
    p.blankCount = 1;
    p.blankX1 = click.x, p.blankY1 = click.y;
    p.ptClickX = click.x, p.ptClickY = click.y;
  }
  PointF first() const { return {p.blankX1, p.blankY1}; }
  PointF second() const { return {p.blankX2, p.blankY2}; }
};

TEST_F(BlankLineSnapTest, TheFirstPointTakesTheSnappedPoint) {
  struct Case {
    Snap snap;
    PointF click, expected;
  };
  const Case cases[] = {
      {Snap::Point, {98, 28}, {100, 30}},
      {Snap::Midpoint, {120, 33}, {150, 30}},
      {Snap::Object, {120, 33}, {120, 30}},
      {Snap::Intersection, {152, 33}, {150, 30}},
      {Snap::Percentage, {110, 33}, {125, 30}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(int(c.snap));
    firstPointAt(c.click);
    ApplySnap(p, c.snap);
    EXPECT_EQ(first(), c.expected);
    EXPECT_EQ(base(), (PointF{5, 5}));
    EXPECT_EQ(current(), (PointF{6, 6}));
  }
}

TEST_F(BlankLineSnapTest, TheSecondPointStaysOnTheBlankLineForPointObjectAndMidpoint) {
  addCircle(400, 30, 50);
  struct Case {
    Snap snap;
    PointF click, expected;
  };
  const Case cases[] = {
      {Snap::Point, {98, 28}, {100, 0}},      // the end (100,30) projected onto the blank line
      {Snap::Midpoint, {148, 33}, {150, 0}},  // the midpoint (150,30) projected
      {Snap::Object, {152, 60}, {150, 0}},    // the blank line crosses the vertical line at (150,0)
      {Snap::Object, {345, 20}, {360, 0}},    // and the circle, nearer the second point, at (360,0)
      {Snap::Intersection, {152, 33}, {150, 30}},  // these two take their point as it is
      {Snap::Percentage, {110, 33}, {125, 30}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << int(c.snap) << " " << c.click);
    secondPointAt(c.click.x + 10, c.click);
    ApplySnap(p, c.snap);
    ExpectNear(second(), c.expected.x, c.expected.y);
    EXPECT_EQ(first(), (PointF{0, 0}));
  }
}

TEST_F(BlankLineSnapTest, PerpendicularAndTangentOnlySpendTheirCode) {
  addCircle(400, 30, 50);
  for (Snap snap : {Snap::Perpendicular, Snap::Tangent}) {
    secondPointAt(355, {352, 30});
    p.frmMain.snapbox.text = "sn";
    ApplySnap(p, snap);
    EXPECT_EQ(second(), (PointF{355, 0}));
    EXPECT_EQ(current(), (PointF{6, 6}));
    EXPECT_EQ(p.frmMain.snapbox.text, "");
  }
}

}  // namespace
}  // namespace tav
