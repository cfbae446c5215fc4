#include "engine/snap_fixture.h"

namespace tav {
namespace {

using test::ExpectNear;
using test::SnapTest;

struct PointSnapTest : SnapTest {
  PointF snapAt(float x, float y) { return firstPointSnapped("sp", x, y); }
};

TEST_F(PointSnapTest, OfEqualDistancesTheFirstTestedPointStays) {
  addLine(10, 0, 90, 0);
  addLine(50, 40, 50, 80);
  EXPECT_EQ(snapAt(50, 0), (PointF{10, 0}));   // three points 40 away: the first line's start
  EXPECT_EQ(snapAt(90, 40), (PointF{90, 0}));  // the first line's end before the second's start
}

TEST_F(PointSnapTest, EachKindOffersItsDefiningPointsOnly) {
  struct Case {
    const char* what;
    PointF click, expected;
  };
  addCircle(100, 100, 40);
  addArc(300, 100, 50, 0, kHalfPi);  // centre (300,100), start (350,100), end (300,50)
  addEllipse(500, 100, 560, 100, 0.5f);  // axis ends (560,100), (440,100), (500,70), (500,130)
  const int text = add(6);
  p.entX1[text] = 60, p.entY1[text] = 10;
  p.entX2[text] = 48, p.entY2[text] = 0;  // its size and justification, not a point
  const int leader = add(9);
  p.entX1[leader] = 300, p.entY1[leader] = 300;  // tip
  p.entX2[leader] = 340, p.entY2[leader] = 260;  // elbow
  p.entX5[leader] = 380, p.entY5[leader] = 260;  // text position
  const int dim = add(7);
  p.entX1[dim] = 700, p.entY1[dim] = 500, p.entX5[dim] = 700, p.entY5[dim] = 500;
  const Case cases[] = {
      {"circle centre", {130, 100}, {100, 100}},   {"arc start", {345, 95}, {350, 100}},
      {"arc end", {302, 56}, {300, 50}},           {"ellipse far axis end", {450, 100}, {440, 100}},
      {"ellipse second axis", {500, 125}, {500, 130}}, {"not the ellipse centre", {500, 95}, {500, 70}},
      {"text position", {50, 2}, {60, 10}},      {"leader text", {378, 262}, {380, 260}},
      {"leader elbow", {338, 262}, {340, 260}},    {"no dimension point", {700, 500}, {380, 260}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(snapAt(c.click.x, c.click.y), c.expected);
  }
}

TEST_F(SnapTest, PointSnapOntoTheOrthoLineOnlyWhileOrthoIsOn) {
  addLine(100, 30, 200, 30);
  for (bool ortho : {true, false}) {
    SCOPED_TRACE(ortho);
    setOrtho(ortho);
    lineFrom(0, 0);
    clickHolding(17, 99, 28);
    EXPECT_EQ(lastLineEnd(), (ortho ? PointF{100, 0} : PointF{100, 30}));
    d.rightClick();
  }
}

// The reference point (step 3) becomes the base point, from which the new point is projected.
TEST_F(SnapTest, StretchTakesItsReferencePointsPlainlyAndProjectsTheNewPoint) {
  setOrtho(true);
  addPoint(100, 30);
  addPoint(160, 70);
  start("Stretch");
  d.moveAndClick(0, 0);
  for (int step = 2; step <= 3; ++step) {
    SCOPED_TRACE(step);
    arm("sp");
    d.moveAndClick(99, 28);
    EXPECT_EQ(current(), (PointF{100, 30}));
  }
  arm("sp");
  d.moveAndClick(158, 66);
  EXPECT_EQ(current(), (PointF{160, 30}));
}

TEST_F(SnapTest, BoundaryVerticesCompeteInPlaceHatchAndMeasureArea) {
  addPoint(52, 50);
  p.bndX1[0] = 0, p.bndY1[0] = 0, p.bndX2[0] = 50, p.bndY2[0] = 50;
  p.bndCount = 1;
  struct Case {
    const char* func;
    const char* code;
    PointF expected;
  };
  const Case cases[] = {
      {"Place Hatch", "sp", {50, 50}},   // the vertex is nearer than the point entity
      {"Measure Area", "sp", {50, 50}},
      {"Line", "sp", {52, 50}},          // no boundary in other functions
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.func);
    start(c.func, 1);  // the boundary's first point is given
    p.bndCount = 1;
    arm(c.code);
    d.moveAndClick(49, 51);
    EXPECT_EQ(current(), c.expected);
  }
}

TEST_F(SnapTest, InTheMidpointSnapAVertexWinsOnlyWhenNearerThanTheEntityFound) {
  addLine(0, 100, 200, 100);  // midpoint (100,100)
  p.bndX1[0] = 10, p.bndY1[0] = 80, p.bndX2[0] = 30, p.bndY2[0] = 90;
  struct Case {
    const char* func;
    PointF click, expected;
  };
  const Case cases[] = {
      {"Place Hatch", {30, 95}, {100, 100}},   // vertex and line both 5 away: the line's midpoint stays
      {"Place Hatch", {30, 93}, {30, 90}},     // vertex 3 away, line 7 away
      {"Place Hatch", {30, 97}, {100, 100}},   // line 3 away, vertex 7 away
      {"Measure Area", {30, 93}, {100, 100}},  // Measure Area offers its vertices to the point snap only
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.func << " " << c.click.y);
    start(c.func, 1);
    p.bndCount = 1;
    arm("sm");
    d.moveAndClick(c.click.x, c.click.y);
    EXPECT_EQ(current(), c.expected);
  }
}

struct MidpointSnapTest : SnapTest {
  PointF snapAt(float x, float y) { return firstPointSnapped("sm", x, y); }
};

TEST_F(MidpointSnapTest, TheMiddleOfLinesCirclesAndArcs) {
  struct Case {
    const char* what;
    PointF click;
    PointF expected;
  };
  addLine(0, 0, 100, 0);
  addLine(200, 0, 200, 0);  // no length
  addCircle(100, 300, 50);
  addArc(400, 300, 50, 5.5, 0.5);  // across angle 0: middle at 6.14159265
  addArc(600, 300, 50, 6.0, 1.0);  // middle at 0.35840735 after one turn back
  const PointF acrossZero = ComputePointAtAngle(400, 300, 50, 6.14159265);
  const PointF wrapped = ComputePointAtAngle(600, 300, 50, 0.35840735);
  const Case cases[] = {
      {"line", {90, 3}, {50, 0}},
      {"zero-length line", {201, 1}, {200, 0}},
      {"circle", {150, 301}, {50, 300}},
      {"arc across zero", {452, 305}, acrossZero},
      {"arc, click off its sweep", {400, 351}, acrossZero},
      {"arc wrapping", {650, 290}, wrapped},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ExpectNear(snapAt(c.click.x, c.click.y), c.expected.x, c.expected.y, 1e-4f);
  }
}

TEST_F(MidpointSnapTest, OfEqualDistancesTheLaterLineWinsAndALineIsFoundOnlyAlongItsSegment) {
  addLine(0, 0, 100, 0);
  addLine(0, 20, 300, 20);
  EXPECT_EQ(snapAt(50, 10), (PointF{150, 20}));
  // Beyond the end of the first line only the second is near its own segment.
  EXPECT_EQ(snapAt(110, 1), (PointF{150, 20}));
}

}  // namespace
}  // namespace tav
