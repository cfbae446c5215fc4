#include <cmath>
#include <optional>

#include "engine/snap_fixture.h"

namespace tav {
namespace {

using test::ExpectNear;
using test::SnapTest;

struct IntersectionSnapTest : SnapTest {
  void line(float x1, float y1, float x2, float y2) { addLine(x1, y1, x2, y2); }
  void circle(float cx, float cy, float r) { addCircle(cx, cy, r); }
  void clear() {
    for (int i = 1; i < p.entCount; ++i) p.entStatus[i] = Status::Out;
  }
};

TEST_F(IntersectionSnapTest, WhereTheTwoNearestObjectsMeet) {
  using T = IntersectionSnapTest;
  struct Case {
    const char* what;
    void (*draw)(T&);
    PointF click;
    std::optional<PointF> expected;  // none: the click stands
  };
  const Case cases[] = {
      {"crossing segments",
       [](T& t) { t.line(0, 0, 100, 100), t.line(0, 100, 100, 0); }, {50, 52}, PointF{50, 50}},
      {"vertical and horizontal lines that stop short",
       [](T& t) { t.line(50, 0, 50, 40), t.line(60, 60, 100, 60); }, {60, 40}, PointF{50, 60}},
      {"both ends of one line on one side of the other",
       [](T& t) { t.line(0, 0, 100, 0), t.line(10, 10, 20, 20); }, {15, 5}, PointF{0, 0}},
      {"perpendicular lines", [](T& t) { t.line(0, 0, 100, 100), t.line(0, 40, 40, 0); }, {22, 19}, PointF{20, 20}},
      {"parallel lines", [](T& t) { t.line(0, 0, 100, 0), t.line(0, 10, 100, 10); }, {50, 5}, std::nullopt},
      {"a line through a circle",
       [](T& t) { t.line(-100, 0, 100, 0), t.circle(0, 0, 10); }, {9, 1}, PointF{10, 0}},
      {"the other crossing", [](T& t) { t.circle(0, 0, 10), t.line(-100, 0, 100, 0); }, {-9, 1}, PointF{-10, 0}},
      {"a line that misses a circle",
       [](T& t) { t.line(-100, 20, 100, 20), t.circle(0, 0, 10); }, {0, 12}, std::nullopt},
      {"overlapping circles",
       [](T& t) { t.circle(0, 0, 50), t.circle(60, 0, 50); }, {30, -38}, PointF{30, -40}},
      {"circles apart", [](T& t) { t.circle(0, 0, 50), t.circle(120, 0, 50); }, {60, 0}, std::nullopt},
      {"nested circles", [](T& t) { t.circle(0, 0, 50), t.circle(5, 0, 40); }, {47, 0}, std::nullopt},
      {"concentric circles", [](T& t) { t.circle(0, 0, 50), t.circle(0, 0, 40); }, {45, 0}, std::nullopt},
      {"one object only", [](T& t) { t.line(0, 0, 100, 0), t.line(0, 500, 100, 500); }, {50, 5}, std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    c.draw(*this);
    const PointF got = firstPointSnapped("si", c.click.x, c.click.y);
    const PointF expected = c.expected.value_or(c.click);
    ExpectNear(got, expected.x, expected.y, 1e-4f);
    EXPECT_EQ(p.ptSnapped, 1);
    clear();
  }
}

// The crossing lies on both: also for a line that starts close to the centre of a large
// circle without passing through it.
TEST_F(IntersectionSnapTest, ALineStartingNearTheCentreMeetsTheCircleOnTheLine) {
  line(5, 5, 1005, 5);
  circle(0, 0, 1000);
  const PointF got = firstPointSnapped("si", 999, 4);
  EXPECT_EQ(got.y, 5);
  EXPECT_NEAR(got.x, std::sqrt(1000.0 * 1000 - 25), 1e-3);
}

TEST_F(IntersectionSnapTest, AClickAsFarFromBothCrossingsTakesTheSecondObjectsOwnPoint) {
  line(-100, 0, 100, 0);
  circle(0, 0, 10);  // as near the click as the line: the later entity is the nearest object
  EXPECT_EQ(firstPointSnapped("si", 0, 5), (PointF{0, 0}));
  EXPECT_EQ(p.pickIndex, 2);
  EXPECT_EQ(p.pickIndex2, 1);
}

TEST_F(IntersectionSnapTest, AnArcTakesPartOnlyNearItsOwnSweepButMeetsAsItsWholeCircle) {
  line(-100, 0, 100, 0);
  addArc(0, 0, 10, 0, 2.0);  // from angle 0 up and over to about 115 degrees
  EXPECT_EQ(firstPointSnapped("si", -9, 1), (PointF{-9, 1}));
  // Found near its sweep; the crossing of its circle nearer the click lies where it does not run.
  ExpectNear(firstPointSnapped("si", -2, -9), -10, 0);
}

TEST_F(IntersectionSnapTest, PastTheFirstPointTheCurrentPointMovesAndTheSecondPickStaysWhenNoneIsFound) {
  line(0, 0, 100, 100);
  line(0, 100, 100, 0);
  // A function of the test's own that takes its points as the snaps write them and stores
  // nothing, so that later clicks find only the lines above.
  p.commands.add({.funcName = "Probe", .snaps = {.pointPlain = StepSet::All(), .objectPlain = StepSet::All()}});
  start("Probe", 1);
  arm("si");
  d.moveAndClick(50, 52);
  EXPECT_EQ(current(), (PointF{50, 50}));
  p.pickIndex2 = 77;
  line(300, 300, 400, 300);
  arm("si");
  d.moveAndClick(350, 305);
  EXPECT_EQ(current(), (PointF{350, 305}));
  EXPECT_EQ(p.pickIndex2, 77);
}

}  // namespace
}  // namespace tav
