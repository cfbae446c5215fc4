// Concentric Copy: the offset radius, the arc's points on the new radius, and offsets that would
// turn a radius negative.
#include <gtest/gtest.h>

#include "edits/edit_driver.h"

namespace tav {
namespace {

TEST(ConcentricCopy, ACircleOfRadius24WithEachOffset) {
  struct Case {
    const char* typed;  // inches
    int copies;
    float radius;
  } cases[] = {{"1", 1, 36}, {"0", 1, 24}, {"-2", 1, 0}, {"-2.5", 0, 0}};  // below 0: no copy
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    test::EditDriver d;
    Program& p = d.p();
    d.circle(100, 50, 24);
    d.palette("Command13");
    d.typeEntry(c.typed);
    ASSERT_EQ(p.entCount, 2 + c.copies);
    if (c.copies) {
      EXPECT_EQ(p.entRadius[2], c.radius);
      EXPECT_EQ((PointF{p.entX1[2], p.entY1[2]}), (PointF{100, 50}));
    }
    EXPECT_EQ(p.entStatus[1], Status::On);
    EXPECT_EQ(p.undoNext, c.copies);
    EXPECT_EQ(p.funcName, "Object Select");
  }
}

// The copy's middle lies halfway along the sweep, across angle 0 too; a start on an axis stays
// exactly on it.
TEST(ConcentricCopy, AnArcsPointsOnTheNewRadius) {
  struct Case {
    double a1, a2, mid;
  } cases[] = {{0.5, 2.0, 1.25}, {6.0, 0.5, 0.10840735}, {kHalfPi, kPi, 2.35619449}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.a1);
    test::EditDriver d;
    Program& p = d.p();
    d.arc(0, 0, 10, c.a1, c.a2);
    d.palette("Command13");
    d.typeEntry("1");
    EXPECT_EQ(p.entRadius[2], 22);
    EXPECT_EQ((std::pair{p.entAngle1[2], p.entAngle2[2]}), (std::pair{c.a1, c.a2}));
    const PointF mid = ComputePointAtAngle(0, 0, 22, c.mid);
    EXPECT_NEAR(p.entX4[2], mid.x, 1e-5);
    EXPECT_NEAR(p.entY4[2], mid.y, 1e-5);
    EXPECT_EQ((PointF{p.entX2[2], p.entY2[2]}), ComputePointAtAngle(0, 0, 22, c.a1));
  }
  test::EditDriver d;
  d.arc(7, 9, 10, kHalfPi, kPi);
  d.palette("Command13");
  d.typeEntry("1");
  EXPECT_EQ((PointF{d->entX2[2], d->entY2[2]}), (PointF{7, -13}));
}

TEST(ConcentricCopy, CopiesFollowTheirOriginalsInOneGroupAndOtherTypesAreOnlyReleased) {
  test::EditDriver d;
  Program& p = d.p();
  d.circle(0, 0, 5);
  d.line(0, 0, 9, 9);
  d.circle(50, 0, 6);
  d.circle(90, 0, 7);
  d.palette("Command13");
  d.typeEntry("1");
  ASSERT_EQ(p.entCount, 8);
  EXPECT_EQ((std::array<float, 3>{p.entRadius[5], p.entRadius[6], p.entRadius[7]}), (std::array<float, 3>{17, 18, 19}));
  EXPECT_EQ(p.undoGroup[0], p.undoGroup[2]);
  for (int i = 1; i <= 4; ++i) EXPECT_EQ(p.entStatus[i], Status::On);
  EXPECT_EQ(p.frmMain.focus, "pic1");
}

}  // namespace
}  // namespace tav
