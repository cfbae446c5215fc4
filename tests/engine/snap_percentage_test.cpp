#include "engine/snap_fixture.h"

namespace tav {
namespace {

using test::ExpectNear;
using test::SnapTest;

struct PercentageSnapTest : SnapTest {
  PointF at(float fraction, float x, float y) {
    p.snapFraction = fraction;
    return firstPointSnapped("sf", x, y);
  }
};

TEST_F(PercentageSnapTest, AlongALineFromTheEndNearerTheClick) {
  addLine(0, 0, 100, 0);
  struct Case {
    float fraction;
    PointF click, expected;
  };
  const Case cases[] = {
      {0.25f, {10, 1}, {25, 0}}, {0.25f, {90, 1}, {75, 0}}, {0.25f, {50, 1}, {25, 0}},  // as near both: from the start
      {0.5f, {90, 1}, {50, 0}},  {0, {90, 1}, {100, 0}},    {1, {90, 1}, {0, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.fraction << " " << c.click);
    EXPECT_EQ(at(c.fraction, c.click.x, c.click.y), c.expected);
  }
  addLine(300, 300, 300, 300);
  EXPECT_EQ(at(0.25f, 301, 301), (PointF{300, 300}));  // no length: its start
}

TEST_F(PercentageSnapTest, AroundACircleFromItsRightmostPoint) {
  addCircle(200, 200, 50);
  struct Case {
    float fraction;
    PointF click, expected;
  };
  const Case cases[] = {
      {0, {200, 148}, {250, 200}},    // counter-clockwise for a click above the centre
      {0, {200, 252}, {250, 200}},    // clockwise by a whole turn below it
      {1, {200, 148}, {250, 200}},
      {0.25f, {160, 170}, {200, 150}},  // the top, to within rounding
      {0.25f, {160, 230}, {200, 250}},  // the bottom
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.fraction << " " << c.click);
    ExpectNear(at(c.fraction, c.click.x, c.click.y), c.expected.x, c.expected.y);
  }
  EXPECT_EQ(at(0, 200, 148), (PointF{250, 200}));  // exactly, at angle 0
}

TEST_F(PercentageSnapTest, AlongAnArcFromTheEndNearerTheClickAndOnlyNearItsSweep) {
  addArc(200, 200, 50, 5.5, 0.5);  // across angle 0, a sweep of 1.2831853
  const double sweep = 0.5 - 5.5 + kTwoPi;
  const PointF fromStart = ComputePointAtAngle(200, 200, 50, 5.5 + 0.25 * sweep);
  const PointF fromEnd = ComputePointAtAngle(200, 200, 50, 0.5 - 0.25 * sweep);
  const PointF start = ComputePointAtAngle(200, 200, 50, 5.5), end = ComputePointAtAngle(200, 200, 50, 0.5);
  // Clicks just inside the sweep, near one end or the other.
  const PointF nearStart = ComputePointAtAngle(200, 200, 52, 5.55);
  const PointF nearEnd = ComputePointAtAngle(200, 200, 48, 0.45);
  ExpectNear(at(0.25f, nearStart.x, nearStart.y), fromStart.x, fromStart.y);
  ExpectNear(at(0.25f, nearEnd.x, nearEnd.y), fromEnd.x, fromEnd.y);
  ExpectNear(at(0, nearEnd.x, nearEnd.y), end.x, end.y);
  ExpectNear(at(1, nearEnd.x, nearEnd.y), start.x, start.y);
  ExpectNear(at(1, nearStart.x, nearStart.y), end.x, end.y);  // past a whole turn, back to 0.5
  // On its circle, opposite its sweep: not found.
  EXPECT_EQ(at(0.25f, 151, 200), (PointF{151, 200}));
}

}  // namespace
}  // namespace tav
