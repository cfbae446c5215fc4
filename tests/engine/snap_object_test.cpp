#include <cmath>
#include <optional>

#include "engine/snap_fixture.h"

namespace tav {
namespace {

using test::ExpectNear;
using test::SnapTest;

struct ObjectSnapTest : SnapTest {
  PointF lineEndFrom(PointF b, PointF c) { return SnapTest::lineEndFrom("so", b, c); }
};

TEST_F(ObjectSnapTest, AtTheFirstPointTheNearestPointItself) {
  addLine(100, -50, 100, 50);
  addCircle(300, 0, 50);
  addEllipse(500, 0, 560, 0, 0.5f);
  addPoint(700, 0);
  struct Case {
    const char* what;
    PointF click, expected;
  };
  const Case cases[] = {
      {"foot on a line", {95, 10}, {100, 10}},
      {"circle", {300, -60}, {300, -50}},
      {"ellipse: the end of its first axis", {560, 0}, {560, 0}},
      {"point", {690, 5}, {700, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    start("Line");
    arm("so");
    d.moveAndClick(c.click.x, c.click.y);
    EXPECT_EQ(base(), c.expected);
    d.rightClick();
  }
}

TEST_F(ObjectSnapTest, AnEllipseIsFoundAtOneOfItsSamplesTwoDegreesApart) {
  addEllipse(400, 300, 500, 300, 0.5f);  // a = 100 along x, b = 50
  // Sample 45 lies at the parameter 90 degrees: the end of the second axis.
  EXPECT_EQ(firstPointSnapped("so", 401, 251), (PointF{400, 250}));
  // Between samples the nearer one is taken: the click near parameter 1 degree finds 0 or 2.
  const PointF got = firstPointSnapped("so", 500, 298.3f);
  const double t = 2 * kRadiansPerDegree;
  ExpectNear(got, float(400 + 100 * std::cos(t)), float(300 - 50 * std::sin(t)), 1e-3f);
}

TEST_F(ObjectSnapTest, PastTheFirstPointTheDrawingDirectionMeetsTheLineFound) {
  addLine(100, -50, 100, 50);
  // Through the click, not onto the foot of the click.
  ExpectNear(lineEndFrom({0, 0}, {98, 10}), 100, 10.204082f);
  // A base point and click on either side of the line: their true crossing.
  EXPECT_EQ(lineEndFrom({99, 0}, {110, 0}), (PointF{100, 0}));
  // Beyond the entity's ends: the line counts as infinite.
  addLine(300, 0, 300, 100);
  ExpectNear(lineEndFrom({0, 0}, {296, 100}), 300, 101.351351f);
}

TEST_F(ObjectSnapTest, WithOrthoOnTheOrthoLineMeetsTheLineFound) {
  addLine(100, 30, 140, 70);
  setOrtho(true);
  lineFrom(0, 0);
  arm("so");
  d.moveAndClick(120, 48);  // turned onto the x axis; the entity's line meets it at (70, 0)
  EXPECT_EQ(lastLineEnd(), (PointF{70, 0}));
}

TEST_F(ObjectSnapTest, PastTheFirstPointTheDrawingDirectionMeetsTheCircleFound) {
  const PointF centre{200, 0};
  addCircle(centre.x, centre.y, 50);
  struct Case {
    const char* what;
    PointF base, click;
    std::optional<PointF> expected;  // none: the circle's point nearest the click
  };
  const Case cases[] = {
      {"the crossing nearer the current point", {0, 30}, {162, 30}, PointF{160, 30}},
      {"from the far side", {400, 30}, {238, 30}, PointF{240, 30}},
      {"from the centre, towards the current point", centre, {200, 45}, PointF{200, 50}},
      {"a ray that touches", {0, 50}, {195, 50}, std::nullopt},
      {"a ray that misses", {0, 100}, {190, 70}, std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const PointF expected = c.expected.value_or(NearestPointOnCircle(centre, 50, c.click));
    ExpectNear(lineEndFrom(c.base, c.click), expected.x, expected.y);
  }
}

// With ortho on, the drawing direction from (0, 0) runs along the x axis.
TEST_F(ObjectSnapTest, WhereNoCrossingAppliesTheNearestPointItself) {
  struct Case {
    const char* what;
    int (*make)(ObjectSnapTest&);
    PointF click, expected;
  };
  const Case cases[] = {
      {"a parallel line", [](ObjectSnapTest& t) { return t.addLine(50, 10, 150, 10); }, {100, 8}, {100, 10}},
      {"an ellipse", [](ObjectSnapTest& t) { return t.addEllipse(200, 30, 250, 30, 1); }, {252, 30}, {250, 30}},
      {"a point entity", [](ObjectSnapTest& t) { return t.addPoint(100, 20); }, {101, 5}, {100, 20}},
  };
  setOrtho(true);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const int i = c.make(*this);
    EXPECT_EQ(lineEndFrom({0, 0}, c.click), c.expected);
    p.entStatus[i] = Status::Out;
  }
}

TEST_F(ObjectSnapTest, FunctionsThatTakeTheNearestPointAtEveryStep) {
  addLine(100, -50, 100, 50);
  struct Case {
    const char* func;
    int step;
    PointF expected;
  };
  const Case cases[] = {
      {"Point", 2, {100, 10}},       {"Place Text", 2, {100, 10}},  {"Stretch", 3, {100, 10}},
      {"Stretch", 4, {100, 10.204082f}}, {"Move", 2, {100, 10.204082f}},
      {"Measure Area", 2, {100, 10.204082f}},  // the point snap's list only
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.func << " " << c.step);
    start(c.func, c.step - 1);  // the base point (0, 0) given
    p.ptBaseX = p.ptBaseY = 0;
    arm("so");
    d.moveAndClick(98, 10);
    ExpectNear(current(), c.expected.x, c.expected.y);
  }
}

TEST_F(ObjectSnapTest, TextsDimensionsAndLeadersAreNeverFound) {
  for (std::int16_t type : {6, 7, 8, 9, 10}) {
    const int i = add(type);
    p.entX1[i] = p.entX2[i] = p.entX3[i] = p.entX4[i] = p.entX5[i] = 100;
    p.entY1[i] = p.entY2[i] = p.entY3[i] = p.entY4[i] = p.entY5[i] = 100;
    p.entRadius[i] = 5;
  }
  EXPECT_EQ(firstPointSnapped("so", 101, 101), (PointF{101, 101}));
}

TEST_F(ObjectSnapTest, OfEqualDistancesTheLaterEntityWinsAndAZeroLengthLineIsAPoint) {
  addLine(0, 90, 200, 90);
  addLine(0, 110, 200, 110);
  EXPECT_EQ(firstPointSnapped("so", 50, 100), (PointF{50, 110}));
  addLine(300, 300, 300, 300);
  EXPECT_EQ(firstPointSnapped("so", 305, 302), (PointF{300, 300}));
}

TEST_F(ObjectSnapTest, AClickOnACentreFindsTheCircleAtItsRadius) {
  addCircle(400, 400, 10);
  addPoint(400, 391);  // 9 away: nearer than the circle, whose every point is 10 away
  EXPECT_EQ(firstPointSnapped("so", 400, 400), (PointF{400, 391}));
  addCircle(100, 100, 10);
  EXPECT_EQ(firstPointSnapped("so", 100, 100), (PointF{110, 100}));
}

}  // namespace
}  // namespace tav
