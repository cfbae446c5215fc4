#include <gtest/gtest.h>

#include <cmath>

#include "engine/object_pick.h"
#include "engine/view_fixture.h"

namespace tav {
namespace {

struct ObjectPick : ::testing::Test {
  test::ViewFixture t;
  Program& p = t.p();

  ObjectPick() { p.funcName = "Radial Dimension"; }  // reports only, unless a test says otherwise
  // The pick as its callers run it: the raw click in ptClickX/Y.
  int pickAt(float x, float y) {
    p.ptClickX = x, p.ptClickY = y;
    PickNearestEntity(p);
    return p.pickIndex;
  }
  // An ellipse with centre C, first-axis end E and ratio k.
  int ellipse(float ex, float ey, float cx, float cy, float k) { return t.add(4, {ex, ey, cx, cy, k}); }
  int arc(float cx, float cy, float r, double a1, double a2) {
    const int i = t.circle(cx, cy, r);
    p.entType[i] = EntityType::Arc;
    p.entAngle1[i] = a1, p.entAngle2[i] = a2;
    return i;
  }
};

TEST_F(ObjectPick, ALineIsMeasuredAlongItsLengthWithinFiftyUnits) {
  const int line = t.line(0, 0, 100, 0);
  struct Case {
    float x, y;
    bool found;
    float footX;
  };
  const Case cases[] = {
      {50, 50, true, 50},      // exactly at the tolerance
      {50, 50.1f, false, 0},   // just beyond it
      {-1, 0, false, 0},       // beyond an end, however near
      {0, 0, true, 0},         // on the start point
      {100, -20, true, 100},   // over the end point
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.x << ", " << c.y);
    p.ptCurX = p.ptCurY = -7;
    p.entX5[line] = p.entY5[line] = -7;
    EXPECT_EQ(pickAt(c.x, c.y), c.found ? line : -1);
    if (c.found) {
      EXPECT_EQ(p.ptCurX, c.footX);
      EXPECT_EQ(p.ptCurY, 0);
      EXPECT_EQ(p.entX5[line], c.footX);
      EXPECT_FLOAT_EQ(p.pickDist, float(std::hypot(c.x - c.footX, c.y)));
    } else {
      EXPECT_EQ(p.pickDist, 50);  // the tolerance
      EXPECT_EQ(p.ptCurX, -7);
      EXPECT_EQ(p.entX5[line], -7);
    }
  }
}

TEST_F(ObjectPick, AZeroLengthLineIsPickedLikeAPoint) {
  const int dot = t.line(30, 30, 30, 30);
  EXPECT_EQ(pickAt(60, 70), dot);
  EXPECT_EQ(p.pickDist, 50);
  EXPECT_EQ(p.ptCurX, 30);
}

TEST_F(ObjectPick, TiesGoToTheLaterEntityExceptThatAnEllipseMustBeNearer) {
  // The click (50, 20) is 20 from the line and from the ellipse's first-axis end (50, 40);
  // the ellipse's other samples are farther.
  const auto addLine = [&] { return t.line(0, 0, 100, 0); };
  const auto addEllipse = [&] { return ellipse(50, 40, 50, 80, 0.5f); };
  {
    const int first = addLine(), second = addLine();
    EXPECT_EQ(pickAt(50, 20), second);
    EXPECT_EQ(p.entX5[first], 50);  // each line that was best records its pick point
  }
  p.entCount = 1;
  {
    const int line = addLine();
    addEllipse();
    EXPECT_EQ(pickAt(50, 20), line);
  }
  p.entCount = 1;
  {
    addEllipse();
    const int line = addLine();
    EXPECT_EQ(pickAt(50, 20), line);
  }
  p.entCount = 1;
  {
    // Strictly nearer, the ellipse wins with its sample as the current point.
    addLine();
    const int e = addEllipse();
    EXPECT_EQ(pickAt(50, 21), e);
    EXPECT_EQ(p.ptCurX, 50);
    EXPECT_EQ(p.ptCurY, 40);
    EXPECT_EQ(p.pickDist, 19);
  }
}

TEST_F(ObjectPick, AnEllipseSampleAtExactlyTheToleranceIsNotFound) {
  ellipse(50, 40, 50, 80, 0.5f);
  EXPECT_EQ(pickAt(50, -10), -1);
  EXPECT_EQ(pickAt(50, -9.9f), 1);
}

TEST_F(ObjectPick, AnEllipseWithoutAFirstAxisIsMeasuredAtItsCentre) {
  const int e = ellipse(200, 200, 200, 200, 0.5f);
  EXPECT_EQ(pickAt(224, 232), e);
  EXPECT_EQ(p.pickDist, 40);
  EXPECT_EQ(p.ptCurX, 200);
  EXPECT_EQ(p.ptCurY, 200);
}

TEST_F(ObjectPick, AClickOnTheCentreIsARadiusAwayAtTheRightHandPoint) {
  const int small = t.circle(100, 100, 30);
  EXPECT_EQ(pickAt(100, 100), small);
  EXPECT_EQ(p.pickDist, 30);
  EXPECT_EQ(p.ptCurX, 130);
  EXPECT_EQ(p.ptCurY, 100);

  EXPECT_EQ(pickAt(180, 100), small);  // outside, at exactly the tolerance
  EXPECT_EQ(p.pickDist, 50);

  p.entRadius[small] = 60;
  EXPECT_EQ(pickAt(100, 100), -1);

  // An arc takes the angle 0 there: found only when its sweep holds it.
  p.entCount = 1;
  const int acrossZero = arc(100, 100, 30, 5.5, 0.5);
  EXPECT_EQ(pickAt(100, 100), acrossZero);
  EXPECT_EQ(p.entX5[acrossZero], 130);
  p.entAngle1[acrossZero] = 1, p.entAngle2[acrossZero] = 2;
  EXPECT_EQ(pickAt(100, 100), -1);
}

TEST_F(ObjectPick, AnArcIsACandidateOnlyWithinItsSweep) {
  const int upper = arc(100, 100, 40, 0, 3.1415927);  // the upper half on the screen
  EXPECT_EQ(pickAt(100, 50), upper);
  EXPECT_EQ(p.ptCurX, 100);
  EXPECT_EQ(p.ptCurY, 60);
  EXPECT_EQ(p.entY5[upper], 60);
  EXPECT_EQ(pickAt(100, 150), -1);  // as near to the circle, below it
}

TEST_F(ObjectPick, PointLikeTypesAreMeasuredAtTheirOwnPoint) {
  // Every field holds a far-away point but the one the type is measured at.
  struct Case {
    int type;
    int field;  // 1..5: the point (entXn, entYn)
  };
  const Case cases[] = {{5, 1}, {6, 1}, {7, 5}, {8, 5}, {9, 2}, {10, 5}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.type);
    p.entCount = 1;
    std::vector<float> points(10, 900);
    points[2 * (c.field - 1)] = 200, points[2 * (c.field - 1) + 1] = 300;
    const int i = t.add(c.type, points);
    p.ptCurX = -7;
    EXPECT_EQ(pickAt(240, 330), i);
    EXPECT_EQ(p.pickDist, 50);
    EXPECT_EQ(p.ptCurX, -7);  // only curves write the current point
  }
}

TEST_F(ObjectPick, HiddenRemovedAndUnknownEntitiesAreNeverCandidates) {
  t.line(0, 10, 100, 10, Status::Off);
  t.line(0, 10, 100, 10, Status::Out);
  t.add(24, {50, 10});
  t.add(11, {0, 10, 100, 10});
  EXPECT_EQ(pickAt(50, 10), -1);
  const int selected = t.line(0, 30, 100, 30, Status::Sel);
  EXPECT_EQ(pickAt(50, 10), selected);
}

TEST_F(ObjectPick, APointWinningAfterACurveLeavesTheCurvesPointCurrent) {
  const int line = t.line(0, 0, 100, 0);
  const int text = t.add(6, {50, 10});
  EXPECT_EQ(pickAt(50, 8), text);
  EXPECT_EQ(p.ptCurX, 50);
  EXPECT_EQ(p.ptCurY, 0);
  EXPECT_EQ(p.entX5[line], 50);
}

TEST_F(ObjectPick, TheToleranceFollowsTheZoom) {
  const int line = t.line(0, 0, 100, 0);
  t.setView(0, 0, 500, 375);
  EXPECT_EQ(pickAt(50, 25), line);
  EXPECT_EQ(pickAt(50, 25.01f), -1);
  EXPECT_EQ(p.pickDist, 25);
}

TEST_F(ObjectPick, TextEditPassesOverNearerCurvesAndFindsATextOrDimension) {
  p.funcName = "Text Edit";
  t.line(0, 0, 100, 0);
  t.circle(50, 0, 3);
  const int text = t.add(6, {50, 40});
  EXPECT_EQ(pickAt(50, 1), text);
  EXPECT_EQ(p.entStatus[text], Status::Sel);
  EXPECT_EQ(p.stepNo, 0);
  const int leader = t.add(9, {0, 0, 50, 20});
  EXPECT_EQ(pickAt(50, 1), leader);
}

TEST_F(ObjectPick, RadialDimensionReportsWithoutToggling) {
  const int c = t.circle(100, 100, 30);
  p.stepNo = 2;
  const int clears = t.canvas.clears;
  EXPECT_EQ(pickAt(100, 75), c);
  EXPECT_EQ(p.entStatus[c], Status::On);
  EXPECT_EQ(p.stepNo, 2);
  EXPECT_EQ(t.canvas.clears, clears);
}

TEST_F(ObjectPick, ObjectSelectClicksToggleTheEntityFoundAndRedrawOnce) {
  p.funcName = p.lastFunc = "Object Select";
  const int line = t.line(0, 0, 100, 0);
  for (const Status expected : {Status::Sel, Status::On}) {
    const int clears = t.canvas.clears;
    t.click(50, 10);
    EXPECT_EQ(p.entStatus[line], expected);
    EXPECT_EQ(p.stepNo, 0);
    EXPECT_EQ(t.canvas.clears, clears + 1);
  }
  // On empty paper the pick changes nothing and repaints nothing.
  p.ptCurX = p.ptCurY = 5;
  const int clears = t.canvas.clears;
  t.click(500, 500);
  EXPECT_EQ(p.pickIndex, -1);
  EXPECT_EQ(p.entStatus[line], Status::On);
  EXPECT_EQ(p.stepNo, 1);  // the click's own count, not reset
  EXPECT_EQ(p.ptCurX, 5);
  EXPECT_EQ(t.canvas.clears, clears);
}

}  // namespace
}  // namespace tav
