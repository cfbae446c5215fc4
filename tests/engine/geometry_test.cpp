#include "engine/geometry.h"

#include <gtest/gtest.h>

#include <cmath>
#include <tuple>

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

TEST(Geometry, MidAngleWrapsAcrossZero) {
  EXPECT_DOUBLE_EQ(ArcMidAngle(0, kPi), kPi / 2);
  EXPECT_NEAR(ArcMidAngle(5.5, 1.0), 0.10840735, 1e-9);  // sweep 1.7831853 through angle 0
  EXPECT_NEAR(ArcMidAngle(6.0, 0.5), 0.10840735, 1e-9);
  EXPECT_DOUBLE_EQ(ArcMidAngle(1.0, 1.0), 1.0);
}

TEST(Geometry, CircleThroughThreePointsInEitherOrderAndNoneOnALine) {
  struct Case {
    PointF a, b, c, centre;
  };
  const Case cases[] = {
      {{0, 0}, {24, 0}, {0, 24}, {12, 12}},
      {{0, 0}, {24, 0}, {-12, 12}, {12, 24}},  // obtuse at the first point
      {{0, 0}, {24, 0}, {12, 6}, {12, -9}},    // obtuse at the last point
      {{1000, 2000}, {1100, 2000}, {1000, 2100}, {1050, 2050}},
  };
  for (const Case& k : cases) {
    for (const auto& [a, b, c] : {std::tuple{k.a, k.b, k.c}, std::tuple{k.c, k.b, k.a}, std::tuple{k.b, k.c, k.a}}) {
      const auto centre = CircleCentreThrough(a, b, c);
      ASSERT_TRUE(centre.has_value());
      EXPECT_NEAR(centre->x, k.centre.x, 1e-4);
      EXPECT_NEAR(centre->y, k.centre.y, 1e-4);
    }
  }
  EXPECT_FALSE(CircleCentreThrough({0, 0}, {10, 0}, {20, 0}));
  EXPECT_FALSE(CircleCentreThrough({0, 0}, {10, 10}, {10, 10}));  // last on the second
  EXPECT_FALSE(CircleCentreThrough({0, 0}, {10, 10}, {0, 0}));    // last on the first
  EXPECT_FALSE(CircleCentreThrough({-3e38f, 0}, {0, 1e-30f}, {3e38f, 0}));  // centre beyond the floats
  // A nearly straight triple still has its very large circle.
  EXPECT_TRUE(CircleCentreThrough({0, 0}, {10, 0.001f}, {20, 0}));
}

TEST(Geometry, ArcThroughThreePointsRunsThroughTheMiddleOne) {
  struct Case {
    PointF first, through, last;
    double start, end;
  };
  const Case cases[] = {
      {{0, 0}, {12, -12}, {24, 0}, 0, kPi},   // clockwise on the screen: held from the last point
      {{0, 0}, {12, 12}, {24, 0}, kPi, 0},    // counter-clockwise: from the first point
      {{24, 0}, {12, -12}, {0, 0}, 0, kPi},   // the same upper half given the other way
  };
  for (const Case& c : cases) {
    const auto arc = FitArc3(c.first, c.through, c.last);
    ASSERT_TRUE(arc.has_value());
    EXPECT_NEAR(arc->centre.x, 12, 1e-5);
    EXPECT_NEAR(arc->centre.y, 0, 1e-5);
    EXPECT_EQ(arc->radius, 12);
    EXPECT_EQ(arc->start, c.start);  // the ends lie on the axes: exact constants
    EXPECT_EQ(arc->end, c.end);
    const double throughAngle = AngleOfPointAboutCentre(arc->centre, c.through);
    EXPECT_TRUE(ArcSweepContains(arc->start, arc->end, throughAngle));
  }
  // An obtuse triangle: the arc still passes through the middle point.
  const auto obtuse = FitArc3({0, 0}, {24, 0}, {-12, 12});
  ASSERT_TRUE(obtuse.has_value());
  EXPECT_NEAR(obtuse->radius, 26.832816, 1e-4);
  EXPECT_TRUE(ArcSweepContains(obtuse->start, obtuse->end, AngleOfPointAboutCentre(obtuse->centre, {24, 0})));
  EXPECT_FALSE(FitArc3({0, 0}, {10, 0}, {20, 0}));
  EXPECT_FALSE(FitArc3({0, 0}, {10, 0}, {10, 0}));
}

}  // namespace
}  // namespace tav
