// The tangent and perpendicular snaps: they act in Line only, and the perpendicular snap at its
// second point only.
#include <optional>

#include "engine/snap_fixture.h"

namespace tav {
namespace {

using test::ExpectNear;
using test::SnapTest;

using LineOnlySnapTest = SnapTest;

TEST_F(LineOnlySnapTest, TangentFromTheStartToTheCircleNearestTheClick) {
  const PointF centre{100, 0};
  addCircle(centre.x, centre.y, 50);
  addLine(60, -60, 60, 60);  // lines are passed over, however near
  struct Case {
    const char* what;
    PointF base, click;
    std::optional<PointF> expected;  // none: the circle's point nearest the click
  };
  // From (0, 0) the centre (100, 0) is 100 away with radius 50, so each tangent point sits 50 × 50
  // / 100 = 25 short of the centre along x and 50 × sin 60° ≈ 43.30127 off the axis: (75,
  // ±43.30127).
  const Case cases[] = {
      {"the tangent point nearer the click", {0, 0}, {100, -50}, PointF{75, -43.30127f}},
      {"the other one", {0, 0}, {80, 40}, PointF{75, 43.30127f}},
      {"a click as near both", {0, 0}, {45, 0}, std::nullopt},
      {"from inside", {110, 10}, {130, -45}, std::nullopt},
      {"from the circle itself", {150, 0}, {100, 45}, std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // For the cases left empty (from inside, from on the circle, or a click as near both tangent
    // points) the expected end is the circle's point nearest the click.
    const PointF expected = c.expected.value_or(NearestPointOnCircle(centre, 50, c.click));
    ExpectNear(lineEndFrom("st", c.base, c.click), expected.x, expected.y);
  }
}

TEST_F(LineOnlySnapTest, TangentToTheLaterOfTwoCirclesAsNearTheClick) {
  // Both circles lie 10 from the click (100, 0), each centre being 60 away less its radius of 50.
  addCircle(100, -60, 50);
  addCircle(100, 60, 50);
  // On the second circle, where the radius is square to the line from the start.
  const PointF end = lineEndFrom("st", {0, 0}, {100, 0});
  EXPECT_NEAR(Distance(end, {100, 60}), 50, 1e-3);
  // The start is the origin, so the radius from (100, 60) to the end, dotted with the end itself,
  // is zero only at a tangent point.
  EXPECT_NEAR((end.x - 100.0) * end.x + (end.y - 60.0) * end.y, 0, 1e-2);
}

TEST_F(LineOnlySnapTest, PerpendicularFromTheStartOntoTheObjectNearestTheClick) {
  const PointF centre{100, 0};
  struct Case {
    const char* what;
    int (*make)(LineOnlySnapTest&);
    PointF base, click;
    std::optional<PointF> expected;  // none: the circle's point nearest the click
  };
  // Each maker returns the entity's index so the case can mark it Out afterwards and the next case
  // sees only its own entity.
  auto line = [](LineOnlySnapTest& t) { return t.addLine(100, -50, 100, 50); };
  auto circle = [](LineOnlySnapTest& t) { return t.addCircle(100, 0, 20); };
  auto arc = [](LineOnlySnapTest& t) { return t.addArc(100, 0, 20, kHalfPi, kPi); };
  // From (0, 0) the line through the centre meets the circle at (80, 0) and (120, 0); the one
  // nearer the click is taken, and the arc counts as its whole circle here.
  const Case cases[] = {
      {"foot on a line", line, {0, 0}, {99, 30}, PointF{100, 0}},
      {"foot beyond the line's ends", line, {0, 200}, {99, 40}, PointF{100, 200}},
      {"circle, far side", circle, {0, 0}, {121, 1}, PointF{120, 0}},
      {"circle, near side", circle, {0, 0}, {79, 1}, PointF{80, 0}},
      {"arc, outside its sweep", arc, {0, 0}, {121, 1}, PointF{120, 0}},
      {"from the centre, towards the current point", circle, centre, {100, 22}, PointF{100, 20}},
      {"as near both ends", circle, {100, -100}, {120, 0}, std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const int i = c.make(*this);
    const PointF expected = c.expected.value_or(NearestPointOnCircle(centre, 20, c.click));
    ExpectNear(lineEndFrom("sn", c.base, c.click), expected.x, expected.y);
    p.entStatus[i] = Status::Out;
  }
}

TEST_F(LineOnlySnapTest, ElsewhereTheCodeIsSpentAndNothingMoves) {
  addCircle(100, 0, 20);
  struct Case {
    const char* code;
    const char* func;
    int step;  // the step the click makes
  };
  const Case cases[] = {
      {"st", "Point", 1}, {"st", "Point", 2}, {"st", "Measure Distance", 2},
      {"sn", "Line", 1},  {"sn", "Point", 2}, {"sn", "Measure Distance", 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.code << " " << c.func << " " << c.step);
    // One step back, so the click makes the step the case names.
    start(c.func, c.step - 1);
    p.ptBaseX = p.ptBaseY = 0;
    // A current point no click here gives, so an unchanged (-7, -7) shows a step-1 click went to
    // the base point instead.
    p.ptCurX = p.ptCurY = -7;
    arm(c.code);
    d.click(121, 1);
    EXPECT_EQ(current(), (c.step == 1 ? PointF{-7, -7} : PointF{121, 1}));
    if (c.step == 1) {
      EXPECT_EQ(base(), (PointF{121, 1}));
    }
    EXPECT_EQ(p.frmMain.snapbox.text, "");
  }
}

}  // namespace
}  // namespace tav
