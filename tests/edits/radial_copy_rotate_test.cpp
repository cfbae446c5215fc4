// Radial Copy and Rotate: the increments, the order of the copies, the angle rules, and the
// clicks that come while the edit waits for its typed values.
#include <gtest/gtest.h>

#include <cmath>

#include "edits/edit_driver.h"

namespace tav {
namespace {

void expectLineNear(const Program& p, int i, std::array<float, 4> want) {
  const auto got = test::LineOf(p, i);
  for (int k = 0; k < 4; ++k) EXPECT_NEAR(got[k], want[k], 1e-4) << "slot " << i << " value " << k;
}

TEST(RadialCopy, AFullCircleOfFourAroundTheCentre) {
  test::EditDriver d;
  Program& p = d.p();
  d.line(10, 0, 20, 0);
  d.palette("Command6");
  d.click(0, 0);
  EXPECT_EQ(p.frmMain.focus, "entry");
  d.typeDegrees(360);
  d.typeCopies(4);
  ASSERT_EQ(p.entCount, 5);
  expectLineNear(p, 2, {0, -10, 0, -20});
  expectLineNear(p, 3, {-10, 0, -20, 0});
  expectLineNear(p, 4, {0, 10, 0, 20});
  EXPECT_EQ(p.entStatus[1], Status::On);
  EXPECT_EQ(p.undoGroup[0], p.undoGroup[2]);
  EXPECT_EQ(p.rotDegrees, 90 * kRadiansPerDegree) << "the increment is kept";
  EXPECT_EQ(p.funcName, "Object Select");
  EXPECT_EQ(p.frmMain.focus, "pic1");
}

// Short of a full circle the last copy lies at the full angle; the copies go pass by pass, so
// the k-th copy of the j-th entity lands at e + (k - 1) x S + (j - 1).
TEST(RadialCopy, PartCirclesEndAtTheFullAngleAndGoPassByPass) {
  struct Case {
    double degrees;
    int copies;
    std::vector<double> at;  // degrees of each copy
  } cases[] = {
      {90, 4, {30, 60, 90}},
      {90, 2, {90}},
      {360, 2, {180}},
      {-360, 6, {-60, -120, -180, -240, -300}},
      {0, 3, {0, 0}},
      {400, 1, {180}},  // the entry line's limits: 360 degrees, two copies
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.degrees);
    test::EditDriver d;
    Program& p = d.p();
    d.line(10, 0, 20, 0);
    d.circle(0, 0, 5);
    d.palette("Command6");
    d.click(0, 0);
    d.typeDegrees(c.degrees);
    d.typeCopies(c.copies);
    ASSERT_EQ(p.entCount, 3 + 2 * int(c.at.size()));
    for (std::size_t k = 0; k < c.at.size(); ++k) {
      const int slot = 3 + 2 * int(k);
      const double a = c.at[k] * kPi / 180;
      expectLineNear(p, slot, {float(10 * std::cos(a)), float(-10 * std::sin(a)), float(20 * std::cos(a)),
                               float(-20 * std::sin(a))});
      EXPECT_EQ(p.entType[slot + 1], EntityType::Circle);
      EXPECT_EQ((PointF{p.entX1[slot + 1], p.entY1[slot + 1]}), (PointF{0, 0})) << "a centre on the centre stays";
    }
  }
}

TEST(Rotate, ALineQuarterTurnedAndTheAngleRules) {
  test::EditDriver d;
  Program& p = d.p();
  d.line(100, 100, 110, 100);
  d.arc(0, 0, 5, 6.0, 0.5);
  d.text(100, 100, 10, 0, "T");
  d.palette("Command7");
  d.click(100, 100);
  d.typeDegrees(90);
  // 90 x 0.0174533 = 1.570797 lies past the quarter turn: the far end lands just left of the
  // vertical through the centre; the end on the centre stays on it.
  const double b = kPi - 90 * kRadiansPerDegree;
  EXPECT_EQ((PointF{p.entX1[4], p.entY1[4]}), (PointF{100, 100}));
  EXPECT_EQ(p.entX2[4], float(100 - 10 * std::cos(b)));
  EXPECT_EQ(p.entY2[4], float(100 - 10 * std::sin(b)));
  EXPECT_NEAR(p.entAngle1[5], WrapAngleOnce(6.0 + 1.570797), 1e-12);
  EXPECT_NEAR(p.entAngle2[5], 0.5 + 1.570797, 1e-12);
  EXPECT_DOUBLE_EQ(p.entAngle1[6], 1.570797 * kDegreesPerRadian);  // 90.0000393
  EXPECT_EQ(p.entStatus[1], Status::Out);
  EXPECT_EQ(d.records(), (std::vector<std::pair<int, Status>>{
                             {4, Status::On}, {5, Status::On}, {6, Status::On},
                             {1, Status::Out}, {2, Status::Out}, {3, Status::Out}}));
}

TEST(Rotate, AnArcCrossingZeroTurnedEitherWay) {
  for (double degrees : {1.0 / kRadiansPerDegree, -1.0 / kRadiansPerDegree}) {
    test::EditDriver d;
    Program& p = d.p();
    d.arc(0, 0, 5, 6.0, 0.5);
    d.palette("Command7");
    d.click(0, 0);
    d.typeDegrees(degrees);
    const double theta = degrees * kRadiansPerDegree;
    EXPECT_NEAR(p.entAngle1[2], degrees > 0 ? 0.7168147 : 5.0, 1e-9);
    EXPECT_NEAR(p.entAngle2[2], degrees > 0 ? 1.5 : 5.7831853, 1e-9);
    EXPECT_NEAR(theta, degrees > 0 ? 1 : -1, 1e-12);
  }
}

// While the edit waits for typed degrees, copies or factors a left click is no step; the
// typed values still run the edit.
TEST(TypedEdits, AClickWhileWaitingForAValueIsNoStep) {
  struct Case {
    const char* button;
    void (*type)(test::EditDriver&);
  } cases[] = {
      {"Command6", [](test::EditDriver& d) { d.typeDegrees(90), d.typeCopies(2); }},
      {"Command7", [](test::EditDriver& d) { d.typeDegrees(90); }},
      {"Command9", [](test::EditDriver& d) { d.typeFactors(2, 2); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.button);
    test::EditDriver d;
    Program& p = d.p();
    d.line(10, 0, 20, 0);
    d.palette(c.button);
    d.click(0, 0);
    ASSERT_EQ(p.stepNo, 1);
    d.click(50, 50);
    d.click(60, 70);
    EXPECT_EQ(p.stepNo, 1);
    EXPECT_EQ(p.entCount, 2) << "nothing made by clicks";
    EXPECT_EQ((PointF{p.ptBaseX, p.ptBaseY}), (PointF{0, 0}));
    c.type(d);
    EXPECT_EQ(p.entCount, 3);
    EXPECT_EQ(p.stepNo, 0);
  }
}

}  // namespace
}  // namespace tav
