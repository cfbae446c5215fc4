#include "engine/geometry.h"

#include <gtest/gtest.h>

#include <cmath>

namespace tav {
namespace {

struct AngleCase {
  float px, py;
  double angle;
  bool exact;
};

TEST(Geometry, AngleAboutCentreInEveryDirectionIsExactOnTheAxes) {
  const AngleCase cases[] = {
      {20, 10, 0.0, true},           {20, 0, 0.7853982, false},     {10, 0, kHalfPi, true},
      {0, 0, 2.3561945, false},      {0, 10, kPi, true},            {0, 20, 3.9269908, false},
      {10, 20, kThreeHalfPi, true},  {20, 20, 5.4977871, false},
  };
  for (const AngleCase& c : cases) {
    const auto a = ComputeAngleAboutCentre(10, 10, c.px, c.py);
    ASSERT_TRUE(a.has_value()) << c.px << "," << c.py;
    if (c.exact)
      EXPECT_EQ(*a, c.angle) << c.px << "," << c.py;
    else
      EXPECT_NEAR(*a, c.angle, 1e-6) << c.px << "," << c.py;
  }
  EXPECT_FALSE(ComputeAngleAboutCentre(10, 10, 10, 10).has_value());
}

TEST(Geometry, PointAtAngleIsExactOnTheAxesAndWrapsOnce) {
  EXPECT_EQ(ComputePointAtAngle(10, 10, 5, kHalfPi), (PointF{10, 5}));
  EXPECT_EQ(ComputePointAtAngle(10, 10, 5, kPi), (PointF{5, 10}));
  EXPECT_EQ(ComputePointAtAngle(10, 10, 5, kThreeHalfPi), (PointF{10, 15}));
  EXPECT_EQ(ComputePointAtAngle(10, 10, 5, 0), (PointF{15, 10}));
  // An angle below zero gains one turn: -0.5 is taken as 5.7831853.
  const PointF q = ComputePointAtAngle(0, 0, 10, -0.5);
  EXPECT_NEAR(q.x, 10 * std::cos(0.5), 1e-5);
  EXPECT_NEAR(q.y, 10 * std::sin(0.5), 1e-5);
  EXPECT_DOUBLE_EQ(WrapAngleOnce(-0.5), kTwoPi - 0.5);
  EXPECT_EQ(WrapAngleOnce(kTwoPi), kTwoPi);
  // Every point taken round a centre comes back to where it was.
  for (const PointF p : {PointF{13, 6}, PointF{7, 6}, PointF{7, 14}, PointF{13, 14}}) {
    const double a = *ComputeAngleAboutCentre(10, 10, p.x, p.y);
    const PointF back = ComputePointAtAngle(10, 10, 5, a);
    EXPECT_NEAR(back.x, p.x, 1e-4);
    EXPECT_NEAR(back.y, p.y, 1e-4);
  }
}

TEST(Geometry, FootOnSegmentCountsTheEndsAndNothingBeyond) {
  const PointF a{0, 0}, b{100, 0};
  EXPECT_EQ(FootOnSegment(a, b, {50, 50}).point, (PointF{50, 0}));
  EXPECT_TRUE(FootOnSegment(a, b, {50, 50}).onSegment);
  EXPECT_TRUE(FootOnSegment(a, b, {0, 7}).onSegment);
  EXPECT_TRUE(FootOnSegment(a, b, {100, -7}).onSegment);
  EXPECT_FALSE(FootOnSegment(a, b, {-1, 0}).onSegment);
  EXPECT_FALSE(FootOnSegment(a, b, {100.5f, 3}).onSegment);
  // A zero-length segment has its start as the foot.
  const Foot dot = FootOnSegment({5, 5}, {5, 5}, {9, 9});
  EXPECT_EQ(dot.point, (PointF{5, 5}));
  EXPECT_TRUE(dot.onSegment);
}

TEST(Geometry, NearestPointOfACircleAndItsCentre) {
  EXPECT_EQ(NearestPointOnCircle({100, 100}, 30, {100, 40}), (PointF{100, 70}));
  EXPECT_EQ(NearestPointOnCircle({100, 100}, 30, {160, 100}), (PointF{130, 100}));
  const PointF diag = NearestPointOnCircle({0, 0}, 10, {10, 10});
  EXPECT_NEAR(diag.x, 7.0710678, 1e-5);
  EXPECT_NEAR(diag.y, 7.0710678, 1e-5);
  // On the centre every point of the circle is as near: the one at angle 0 is taken.
  EXPECT_EQ(NearestPointOnCircle({100, 100}, 30, {100, 100}), (PointF{130, 100}));
  EXPECT_EQ(AngleOfPointAboutCentre({100, 100}, {100, 100}), 0.0);
}

TEST(Geometry, ArcSweepTestAcrossZero) {
  struct Case {
    double a1, a2, theta;
    bool inside;
  };
  const Case cases[] = {
      {0, kPi, kHalfPi, true},         {0, kPi, kThreeHalfPi, false},  {0, kPi, 0, true},
      {0, kPi, kPi, true},             {5.5, 0.5, 0.2, true},          {5.5, 0.5, 6.0, true},
      {5.5, 0.5, kPi, false},          {1.0, 1.0 + 1e-7, 3.0, false},
  };
  for (const Case& c : cases)
    EXPECT_EQ(ArcSweepContains(c.a1, c.a2, c.theta), c.inside) << c.a1 << " " << c.a2 << " " << c.theta;
}

TEST(Geometry, EllipseSamplesAndAxisEnds) {
  // Centre (100, 100), first axis to (100, 60) (straight up the screen), second semi-axis 20.
  const EllipseAxes e = EllipseFromStored({100, 60}, {100, 100}, 0.5f);
  const auto& t = EllipseSampleParameters();
  EXPECT_EQ(EllipsePointAt(e, t[0].cos, t[0].sin), (PointF{100, 60}));  // the first-axis end itself
  const PointF quarter = EllipsePointAt(e, t[9].cos, t[9].sin);        // 90 degrees: to the left
  EXPECT_NEAR(quarter.x, 80, 1e-4);
  EXPECT_NEAR(quarter.y, 100, 1e-4);
  const PointF half = EllipsePointAt(e, t[18].cos, t[18].sin);
  EXPECT_NEAR(half.x, 100, 1e-4);
  EXPECT_NEAR(half.y, 140, 1e-4);
  EXPECT_EQ(t[35].cos, std::cos(350 * kRadiansPerDegree));

  EXPECT_EQ(EllipseAxisEnds(e), (std::array<PointF, 4>{{{100, 60}, {100, 140}, {120, 100}, {80, 100}}}));
  // No first axis: every point is the centre.
  const EllipseAxes dot = EllipseFromStored({7, 9}, {7, 9}, 2);
  EXPECT_EQ(EllipsePointAt(dot, t[4].cos, t[4].sin), (PointF{7, 9}));
  EXPECT_EQ(EllipseAxisEnds(dot), (std::array<PointF, 4>{{{7, 9}, {7, 9}, {7, 9}, {7, 9}}}));
}

}  // namespace
}  // namespace tav
