#include "engine/geometry.h"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>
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

TEST(Geometry, InfiniteLinesCrossBeyondTheirEndsAndParallelOnesNever) {
  struct Case {
    PointF a1, a2, b1, b2;
    std::optional<PointF> crossing;
  };
  const Case cases[] = {
      {{0, 0}, {100, 100}, {0, 100}, {100, 0}, PointF{50, 50}},
      {{0, 0}, {100, 0}, {10, 10}, {20, 20}, PointF{0, 0}},  // both ends of one line on one side
      {{100, -50}, {100, 50}, {0, 0}, {98, 10}, PointF{100, 10.204082f}},
      {{0, 0}, {100, 0}, {0, 5}, {50, 5}, std::nullopt},     // parallel
      {{0, 0}, {100, 0}, {20, 0}, {50, 0}, std::nullopt},    // one line
      {{7, 7}, {7, 7}, {0, 5}, {50, 5}, std::nullopt},       // no direction
      {{0, 0}, {1, 1e-39f}, {0, 1}, {1, 1}, std::nullopt},   // the crossing is beyond any float
  };
  for (const Case& c : cases) {
    const auto got = CrossingOfLines(c.a1, c.a2, c.b1, c.b2);
    ASSERT_EQ(got.has_value(), c.crossing.has_value());
    if (!got) continue;
    EXPECT_NEAR(got->x, c.crossing->x, 1e-4);
    EXPECT_NEAR(got->y, c.crossing->y, 1e-4);
  }
}

TEST(Geometry, LinesAndCirclesMeetInTwoPointsOrNone) {
  const auto through = LineMeetsCircle({-100, 0}, {100, 0}, {0, 0}, 10);
  ASSERT_TRUE(through);
  EXPECT_EQ(through->first, (PointF{10, 0}));
  EXPECT_EQ(through->second, (PointF{-10, 0}));
  const auto touching = LineMeetsCircle({0, 10}, {5, 10}, {0, 0}, 10);
  ASSERT_TRUE(touching);
  EXPECT_EQ(touching->first, touching->second);
  EXPECT_FALSE(LineMeetsCircle({0, 11}, {5, 11}, {0, 0}, 10));
  EXPECT_FALSE(LineMeetsCircle({3, 3}, {3, 3}, {0, 0}, 10));

  const auto overlapping = CirclesMeet({0, 0}, 50, {60, 0}, 50);
  ASSERT_TRUE(overlapping);
  EXPECT_NEAR(overlapping->first.x, 30, 1e-5);
  EXPECT_NEAR(overlapping->second.x, 30, 1e-5);
  EXPECT_NEAR(std::fabs(overlapping->first.y), 40, 1e-5);
  EXPECT_EQ(overlapping->first.y, -overlapping->second.y);
  EXPECT_FALSE(CirclesMeet({0, 0}, 50, {101, 0}, 50));  // apart
  EXPECT_FALSE(CirclesMeet({0, 0}, 50, {10, 0}, 20));   // one inside the other
  EXPECT_FALSE(CirclesMeet({0, 0}, 50, {0, 0}, 20));    // one centre
}

TEST(Geometry, TangentPointsFromOutsideOnly) {
  const auto touch = TangentPoints({0, 0}, {100, 0}, 50);
  ASSERT_TRUE(touch);
  EXPECT_NEAR(touch->first.x, 75, 1e-4);
  EXPECT_NEAR(touch->second.x, 75, 1e-4);
  EXPECT_NEAR(touch->first.y, 43.30127, 1e-4);
  EXPECT_NEAR(touch->second.y, -43.30127, 1e-4);
  EXPECT_FALSE(TangentPoints({90, 0}, {100, 0}, 50));   // inside
  EXPECT_FALSE(TangentPoints({50, 0}, {100, 0}, 50));   // on the circle
  EXPECT_FALSE(TangentPoints({100, 0}, {100, 0}, 50));  // at the centre
}

TEST(Geometry, ProjectionOntoTheLineFromBTowardsT) {
  EXPECT_EQ(ProjectOntoLine({0, 0}, {102.88f, 0}, {100, 30}), (PointF{100, 0}));
  EXPECT_EQ(ProjectOntoLine({0, 0}, {0, -5}, {7, 40}), (PointF{0, 40}));  // behind T as well
  EXPECT_EQ(ProjectOntoLine({3, 4}, {3, 4}, {7, 40}), (PointF{3, 4}));
}

TEST(Geometry, TheSweepTestWithoutAllowanceStillPassesEveryDirectionOfTheArc) {
  struct Case {
    double a1, a2, theta;
    bool inside;
  };
  const Case cases[] = {
      // Inside, where the three differences sum to the sweep only up to their last bit.
      {4.601, 0.759, 5.2869730693, true},
      {0.077, 3.028, 1.000663, true},
      {5.5, 0.5, 0.0, true},
      {5.5, 0.5, 5.5, true},
      {5.5, 0.5, 0.5, true},
      {5.5, 0.5, kPi, false},
      {5.5, 0.5, 0.5001, false},
      {1.0, 2.0, 0.9999, false},
  };
  for (const Case& c : cases)
    EXPECT_EQ(ArcSweepContainsStrictly(c.a1, c.a2, c.theta), c.inside) << c.a1 << " " << c.a2 << " " << c.theta;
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

TEST(Geometry, MirrorImagesAcrossLinesOfAnyDirection) {
  struct Case {
    PointF p, b, c, image;
  } cases[] = {
      {{0, 0}, {10, 0}, {10, 20}, {20, 0}},        // a vertical line
      {{85, 0}, {0, 50}, {100, 50}, {85, 100}},    // a level line
      {{10, 0}, {0, 0}, {10, -10}, {0, -10}},      // the diagonal rising to the right
      {{3, 4}, {3, 4}, {50, 7}, {3, 4}},           // B itself
      {{20, 20}, {0, 0}, {10, 10}, {20, 20}},      // a point on the line
  };
  for (const Case& c : cases) {
    const auto image = MirrorPoint(c.p, c.b, c.c);
    ASSERT_TRUE(image.has_value());
    EXPECT_NEAR(image->x, c.image.x, 1e-5) << c.p;
    EXPECT_NEAR(image->y, c.image.y, 1e-5) << c.p;
  }
  EXPECT_EQ(MirrorPoint({0, 0}, {10, 0}, {10, 20}), (PointF{20, 0})) << "exact for a line along an axis";
  EXPECT_FALSE(MirrorPoint({1, 2}, {5, 5}, {5, 5})) << "a line without length";
}

TEST(Geometry, RotationAboutABaseKeepsTheBaseAndTheAxesExact) {
  EXPECT_EQ(RotatePointAboutBase({7, 9}, {7, 9}, 1.0), (PointF{7, 9}));
  EXPECT_EQ(RotatePointAboutBase({7, 19}, {7, 9}, 0), (PointF{7, 19})) << "straight below stays below";
  EXPECT_EQ(RotatePointAboutBase({17, 9}, {7, 9}, kHalfPi), (PointF{7, -1})) << "0 plus the constant is the constant";
  const PointF turned = RotatePointAboutBase({17, 9}, {7, 9}, 2.0);
  EXPECT_NEAR(turned.x, 7 + 10 * std::cos(2.0), 1e-5);
  EXPECT_NEAR(turned.y, 9 - 10 * std::sin(2.0), 1e-5);
  EXPECT_EQ(ScalePoint({3, 4}, {3, 4}, -7.5f, 0), (PointF{3, 4}));
  EXPECT_EQ(ScalePoint({5, 1}, {3, 4}, -2, 0.5f), (PointF{-1, 2.5f}));
}

}  // namespace
}  // namespace tav

namespace tav {
namespace {

TEST(Geometry, PointsAlongTheFourOrthoDirections) {
  struct Case {
    double a, d;
    int dir;
    PointF at;
  } cases[] = {
      {0, 10, 1, {110, 50}}, {0, 10, 2, {100, 40}}, {0, 10, 3, {90, 50}}, {0, 10, 4, {100, 60}},
      {0, 10, 7, {110, 50}},  // not a direction: along the angle itself
      {0, -10, 2, {100, 60}},  // a negative distance goes the opposite way
  };
  for (const Case& c : cases) EXPECT_EQ(PointAlongOrthoDirection(100, 50, c.d, c.a, c.dir), c.at) << c.dir;
  const PointF turned = PointAlongOrthoDirection(0, 0, 2, kPi / 6, 2);  // 120 degrees
  EXPECT_NEAR(turned.x, -1, 1e-6);
  EXPECT_NEAR(turned.y, -std::sqrt(3.0), 1e-6);
}

}  // namespace
}  // namespace tav

namespace tav {
namespace {

// Arcs on the circle of radius 50 about (100, 200): the ends come out in counter-clockwise order
// whichever way round they are handed in, and the arc passes through the middle point.
TEST(Geometry, AnArcThroughThreePointsOfOneCircle) {
  const PointF c{100, 200};
  const auto at = [&](double degrees) { return ComputePointAtAngle(c.x, c.y, 50, degrees * kRadiansPerDegree); };
  struct Case {
    const char* what;
    PointF first, through, last;
    double start, end, tolerance;
  } cases[] = {
      {"0, 90 and 180 degrees", {150, 200}, {100, 150}, {50, 200}, 0, kPi, 1e-6},
      {"the same handed in reversed", {50, 200}, {100, 150}, {150, 200}, 0, kPi, 1e-6},
      {"more than half a turn", at(0), at(30), at(270), 0, kThreeHalfPi, 1e-5},
      {"a stored arc's end, middle and start", at(120), at(75), at(30), 30 * kRadiansPerDegree,
       120 * kRadiansPerDegree, 1e-5},
      // The centre exactly left of the first point and below the last: the exact axis angles.
      {"ends on the axes", {150, 200}, {130, 160}, {100, 150}, 0, kHalfPi, 0},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    const auto arc = FitArc3(k.first, k.through, k.last);
    ASSERT_TRUE(arc.has_value());
    EXPECT_NEAR(arc->centre.x, 100, 1e-3);
    EXPECT_NEAR(arc->centre.y, 200, 1e-3);
    EXPECT_NEAR(arc->radius, 50, 1e-3);
    // An angle just under a full turn is the same direction as 0.
    EXPECT_NEAR(std::remainder(arc->start - k.start, kTwoPi), 0, k.tolerance);
    EXPECT_NEAR(arc->end, k.end, k.tolerance);
    EXPECT_TRUE(ArcSweepContains(arc->start, arc->end, AngleOfPointAboutCentre(arc->centre, k.through)));
  }
}

void expectNearPoint(PointF got, PointF want, const std::string& what) {
  EXPECT_NEAR(got.x, want.x, 1e-4) << what;
  EXPECT_NEAR(got.y, want.y, 1e-4) << what;
}

TEST(Geometry, MitredCornerIsWhereTheTwoOffsetLinesMeetHoweverThePathTurns) {
  struct Case {
    const char* what;
    PointF p1, p2, c;
    float offset;
    PointF corner;
  } cases[] = {
      {"right turn of 90 degrees, member inside", {0, 0}, {100, 0}, {100, 100}, 12, {88, 12}},
      {"right turn of 90 degrees, member outside", {0, 0}, {100, 0}, {100, 100}, -12, {112, -12}},
      {"left turn, member outside", {0, 0}, {10, 0}, {20, -10}, 2, {10.828427f, 2}},
      {"back turn, the next point above the segment", {0, 0}, {10, 0}, {5, 5}, 2, {5.171573f, 2}},
      {"back turn beyond the first point", {0, 0}, {10, 0}, {-20, 10}, 2, {-2.324555f, 2}},
      {"straight on: square end", {0, 0}, {10, 0}, {30, 0}, 2, {10, 2}},
      {"exact reversal: square end", {0, 0}, {10, 0}, {-5, 0}, 2, {10, 2}},
      {"next point on the corner: square end", {0, 0}, {10, 0}, {10, 0}, 2, {10, 2}},
      {"segment of no length: the corner itself", {10, 0}, {10, 0}, {10, 50}, 2, {10, 0}},
      {"reference line itself", {0, 0}, {10, 0}, {5, 5}, 0, {10, 0}},
  };
  for (const Case& c : cases) expectNearPoint(MitredCorner(c.p1, c.p2, c.c, c.offset), c.corner, c.what);
}

TEST(Geometry, OffsetsBesideADirectionArePositiveOnItsRightAsSeenOnTheScreen) {
  // Rightward on the screen (y downward): its right-hand side lies below.
  EXPECT_EQ(BesideDirection({0, 100}, {200, 100}, {50, 100}, 12), (PointF{50, 112}));
  EXPECT_EQ(BesideDirection({200, 100}, {0, 100}, {50, 100}, 12), (PointF{50, 88}));
  EXPECT_EQ(BesideDirection({5, 5}, {5, 5}, {7, 8}, 12), (PointF{7, 8}));
  struct Case {
    PointF s;
    float offset, reversed;
  } cases[] = {{{0, 100}, 0, 0}, {{0, 112}, 12, -12}, {{30, 88}, -12, 12}};
  for (const Case& c : cases) {
    EXPECT_EQ(OffsetBesideDirection({0, 100}, {200, 100}, {50, 100}, c.s), c.offset) << c.s;
    EXPECT_EQ(OffsetBesideDirection({200, 100}, {0, 100}, {50, 100}, c.s), c.reversed) << c.s;
  }
  const float slanted = OffsetBesideDirection({0, 0}, {10, -10}, {0, 0}, {10, 0});
  EXPECT_NEAR(slanted, std::sqrt(50.0), 1e-5);
  EXPECT_EQ(OffsetBesideDirection({3, 3}, {3, 3}, {0, 0}, {10, 0}), 0);
}

TEST(Geometry, PointBackAlongTextReducesEachQuadrantAndIsExactOnTheAxes) {
  const PointF anchor{100, 200};
  struct Case {
    double degrees;
    PointF at;
  } exact[] = {{0, {60, 200}}, {90, {100, 240}}, {180, {140, 200}}, {270, {100, 160}}};
  for (const Case& c : exact) EXPECT_EQ(PointBackAlongText(anchor, c.degrees, 40), c.at) << c.degrees;
  const double r = 40 / std::sqrt(2.0);
  const Case turned[] = {
      {45, {float(100 - r), float(200 + r)}},  {135, {float(100 + r), float(200 + r)}},
      {225, {float(100 + r), float(200 - r)}}, {315, {float(100 - r), float(200 - r)}},
      {-90, {100, 160}},  // below 0: the general formula, as 270 up to rounding
      {405, {float(100 - r), float(200 + r)}},
  };
  for (const Case& c : turned) expectNearPoint(PointBackAlongText(anchor, c.degrees, 40), c.at, std::to_string(c.degrees));
}

TEST(Geometry, MirrorAngleExchangesLeftAndRightBandByBandWithExactAxes) {
  struct Case {
    double a, mirrored;
  } cases[] = {
      {0, kPi},          {kTwoPi, kPi},         {kPi, 0},        {kHalfPi, kHalfPi}, {kThreeHalfPi, kThreeHalfPi},
      {0.5, 2.6415926},  {2.0, 1.1415926},      {4.0, 5.424778}, {5.5, 3.924778},
      {-0.5, -0.5},      {7.0, 7.0},  // outside the turn: as it is
  };
  for (const Case& c : cases) EXPECT_NEAR(MirrorAngle(c.a), c.mirrored, 1e-9) << c.a;
  EXPECT_EQ(MirrorAngle(0), kPi);
  EXPECT_EQ(MirrorAngle(kPi), 0);
}

TEST(Geometry, ATurnedAngleIsBroughtBackOnceAndOnlyFromAbove) {
  EXPECT_EQ(ReduceTurnedAngle(7.0, kTwoPi), 7.0 - kTwoPi);
  EXPECT_EQ(ReduceTurnedAngle(kTwoPi, kTwoPi), kTwoPi);
  EXPECT_EQ(ReduceTurnedAngle(-1.0, kTwoPi), -1.0);
  EXPECT_EQ(ReduceTurnedAngle(370, 360), 10);
  EXPECT_EQ(ReduceTurnedAngle(800, 360), 440);  // one reduction only
}

TEST(Geometry, PointTowardsLaysTheDistanceOffAlongTheDirection) {
  struct Case {
    PointF from, to;
    double d;
    PointF at;
  } cases[] = {
      {{1, 2}, {4, 6}, 10, {7, 10}},                   // 3-4-5
      {{1.1f, 2.2f}, {1.1f, 9}, 3, {1.1f, 2.2f + 3}},  // along an axis x stays as it is
      {{0, 0}, {10, 0}, -2, {-2, 0}},                  // a negative distance goes back
      {{5, 5}, {5, 5}, 3, {5, 5}},                     // no direction: the start itself
  };
  for (const Case& c : cases) EXPECT_EQ(PointTowards(c.from, c.to, c.d), c.at) << c.from << " -> " << c.to;
}

TEST(Geometry, ArcSweepGainsATurnOnlyWhenTheEndLiesBeforeTheStart) {
  struct Case {
    double start, end, sweep;
  } cases[] = {
      {1.0, 2.5, 1.5},
      {5.5, 1.0, 1.0 - 5.5 + kTwoPi},  // through 0
      {2.0, 2.0, 0.0},                 // no sweep, not a full turn
      {0.0, kTwoPi, kTwoPi},           // a full circle stays one
  };
  for (const Case& c : cases) EXPECT_EQ(ArcSweep(c.start, c.end), c.sweep) << c.start << " to " << c.end;
}

}  // namespace
}  // namespace tav
