// One entity of each drawn type, line to angular dimension, through each edit: every result's type
// and fields as the edit makes them, the originals removed or released, and one Undo and one Redo
// over the whole edit.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "database/journal.h"
#include "edits/edit_driver.h"
#include "mainwindow/undo_redo_menu.h"

namespace tav {
namespace {

using test::Fields;

constexpr int kTypes = 10;
constexpr float kTolerance = 2e-3f;

// The field pairs of each type that are points and move with it (a leader's fourth pair, which
// it does not use, is not one of them).
std::vector<int> movingPairs(EntityType type) {
  switch (type) {
    case EntityType::Line: case EntityType::Ellipse: return {0, 1};
    case EntityType::Circle: case EntityType::Point: return {0};
    case EntityType::Arc: return {0, 1, 2, 3};
    case EntityType::Text: return {0, 3};
    case EntityType::Leader: return {0, 1, 2, 4};
    // The dimensions move all five pairs; the test makes no type that is not drawn.
    case EntityType::OrthoDimension: case EntityType::RadialDimension: case EntityType::AngularDimension:
    case EntityType::Empty: case EntityType::MemberLine: case EntityType::MemberCircle: case EntityType::MemberArc:
    case EntityType::MemberEllipse: case EntityType::MemberPoint: case EntityType::MemberText:
    case EntityType::MemberOrthoDimension: case EntityType::MemberRadialDimension: case EntityType::MemberLeader:
    case EntityType::MemberAngularDimension: case EntityType::Header: case EntityType::LayerName:
    case EntityType::PolylineSegment: case EntityType::Insert:
      break;
  }
  return {0, 1, 2, 3, 4};
}

void expectNear(const Fields& got, const Fields& want, const std::string& what) {
  SCOPED_TRACE(what);
  EXPECT_EQ(got.type, want.type);
  EXPECT_EQ(got.layer, want.layer);
  EXPECT_EQ(got.style, want.style);
  EXPECT_EQ(got.colour, want.colour);
  for (int k = 0; k < 5; ++k) {
    EXPECT_NEAR(got.pt[k].x, want.pt[k].x, kTolerance) << "x" << k + 1;
    EXPECT_NEAR(got.pt[k].y, want.pt[k].y, kTolerance) << "y" << k + 1;
  }
  EXPECT_NEAR(got.termStyle, want.termStyle, kTolerance);
  EXPECT_NEAR(got.arrowSize, want.arrowSize, kTolerance);
  EXPECT_NEAR(got.radius, want.radius, kTolerance);
  EXPECT_NEAR(got.angle1, want.angle1, 1e-5);
  EXPECT_NEAR(got.angle2, want.angle2, 1e-5);
  EXPECT_NEAR(got.angle3, want.angle3, 1e-4);
  EXPECT_EQ(got.text, want.text);
  EXPECT_EQ(got.font, want.font);
  EXPECT_EQ(got.assoc, "??????");
  EXPECT_EQ(got.status, Status::On);
}

struct EveryType : ::testing::Test {
  test::EditDriver d;
  Program& p = d.p();
  std::vector<Fields> before;  // the originals, slots 1..10

  void SetUp() override {
    d.everyType();
    ASSERT_EQ(p.entCount, kTypes + 1);
    for (int i = 1; i <= kTypes; ++i) before.push_back(test::FieldsOf(p, i));
    // The slots the results go to hold an older drawing's entities: nothing of them may stay.
    for (int i = kTypes + 1; i <= 2 * kTypes; ++i) {
      d.add(1, {9, 9, 9, 9, 9, 9, 9, 9, 9, 9}, Status::Out);
      p.entRadius[i] = p.entArrowSize[i] = p.entTermStyle[i] = 9;
      p.entAngle1[i] = p.entAngle2[i] = p.entAngle3[i] = 9;
      p.entText[i] = "old";
      p.entAssoc[i] = "assoc";
    }
    p.entCount = kTypes + 1;
  }

  // What each original's result must hold: the original with its fields as `edit` changes them,
  // only the fields its type uses, text and font kept.
  std::vector<Fields> expected(const std::function<void(EntityType type, Fields&)>& edit) const {
    std::vector<Fields> out;
    for (const Fields& f : before) {
      Fields e = f;
      if (e.type == EntityType::Line) e.pt[4] = {};  // a line's pick point is not carried
      edit(e.type, e);
      e.status = Status::On;
      out.push_back(e);
    }
    return out;
  }

  // Results in slots 11..20 in the originals' order; the originals as the edit left them; one
  // Undo restores every status and one Redo repeats the edit.
  void check(const std::vector<Fields>& want, Status originals) {
    ASSERT_EQ(p.entCount, 2 * kTypes + 1);
    for (int k = 0; k < kTypes; ++k)
      expectNear(test::FieldsOf(p, kTypes + 1 + k), want[k], "type " + std::to_string(k + 1));
    for (int i = 1; i <= kTypes; ++i) EXPECT_EQ(p.entStatus[i], originals) << i;

    std::vector<Status> after;
    for (int i = 1; i <= 2 * kTypes; ++i) after.push_back(p.entStatus[i]);
    frmMain::undu_Click(p);
    for (int i = 1; i <= kTypes; ++i) EXPECT_EQ(p.entStatus[i], Status::On) << i;
    for (int i = kTypes + 1; i <= 2 * kTypes; ++i) EXPECT_EQ(p.entStatus[i], Status::Out) << i;
    frmMain::redu_Click(p);
    for (int i = 1; i <= 2 * kTypes; ++i) EXPECT_EQ(p.entStatus[i], after[i - 1]) << i;
  }
};

TEST_F(EveryType, MoveDisplacesEveryPointOfItsTypeAndNothingElse) {
  d.palette("Command8");
  d.click(0, 0);
  d.moveAndClick(100, 50);
  check(expected([](EntityType type, Fields& e) {
          for (int k : movingPairs(type)) e.pt[k] = {e.pt[k].x + 100, e.pt[k].y + 50};
        }),
        Status::Out);
  EXPECT_EQ(p.undoGroupNo, 3) << "the move, its undo and its redo";
}

TEST_F(EveryType, RotateTurnsEveryPointAndAngle) {
  const double theta = 90 * kRadiansPerDegree;  // 1.570797, a little more than a right angle
  const PointF c{50, 400};
  d.palette("Command7");
  d.click(c.x, c.y);
  EXPECT_EQ(p.frmMain.focus, "entry");
  d.typeDegrees(90);
  const auto turn = [&](PointF pt) {
    const double dx = pt.x - c.x, dy = pt.y - c.y;
    return PointF{float(c.x + dx * std::cos(theta) + dy * std::sin(theta)),
                  float(c.y - dx * std::sin(theta) + dy * std::cos(theta))};
  };
  check(expected([&](EntityType type, Fields& e) {
          for (int k : movingPairs(type)) e.pt[k] = turn(e.pt[k]);
          if (type == EntityType::Arc || type == EntityType::AngularDimension) e.angle1 += theta, e.angle2 += theta;
          if (type >= EntityType::Text && type <= EntityType::Leader) e.angle1 = theta * kDegreesPerRadian;
          if (type == EntityType::AngularDimension) e.angle3 = theta * kDegreesPerRadian;
        }),
        Status::Out);
  EXPECT_EQ(p.frmMain.focus, "pic1");
}

TEST_F(EveryType, MirrorCopyReflectsAndReadsForward) {
  // The vertical line x = 1000: every image is (2000 - x, y).
  const auto image = [](PointF pt) { return PointF{2000 - pt.x, pt.y}; };
  d.palette("Command5");
  d.click(1000, 0);
  d.moveAndClick(1000, 10);
  check(expected([&](EntityType type, Fields& e) {
          const Fields src = e;
          for (int k : movingPairs(type)) e.pt[k] = image(src.pt[k]);
          // Texts start at the image of their far end, 0.85 of their measured width along, and
          // still read at 0 degrees; dimension texts are 5 characters of size 8.
          if (type == EntityType::Text) e.pt[0] = image({src.pt[0].x + 0.85f * 20, src.pt[0].y});
          if (type == EntityType::Text) e.pt[3] = e.pt[0];  // a left text stands on its start
          if (type >= EntityType::OrthoDimension) e.pt[4] = image({src.pt[4].x + 0.85f * 20, src.pt[4].y});
          if (type >= EntityType::Text && type <= EntityType::Leader) e.style = 0;
          if (type == EntityType::Leader) e.pt[3] = {};
          if (type == EntityType::Arc) {  // the image of the end starts the copy
            e.pt[1] = image(src.pt[2]), e.pt[2] = image(src.pt[1]);
            e.angle1 = kHalfPi, e.angle2 = kPi;
          }
          if (type == EntityType::AngularDimension) {  // legs exchanged; the arc from the image of its end
            e.pt[1] = image(src.pt[2]), e.pt[2] = image(src.pt[1]);
            e.pt[3] = {1500, 270};
            e.angle1 = kHalfPi, e.angle2 = kPi;
          }
        }),
        Status::On);
  EXPECT_EQ(p.funcName, "Object Select");
}

TEST_F(EveryType, ScaleByTwoDoublesLengthsAndSizesAndKeepsAngles) {
  const auto twice = [](PointF pt) { return PointF{2 * pt.x, 2 * pt.y}; };
  d.palette("Command9");
  d.click(0, 0);
  d.typeFactors(2, 2);
  check(expected([&](EntityType type, Fields& e) {
          const Fields src = e;
          for (int k : movingPairs(type)) e.pt[k] = twice(src.pt[k]);
          if (type == EntityType::Circle || type == EntityType::Arc || type == EntityType::AngularDimension) e.radius *= 2;
          if (type == EntityType::Text) e.pt[1].x *= 2, e.radius *= 2;  // the size, and the allowance for its width
          if (type >= EntityType::OrthoDimension) e.arrowSize *= 2;
          if (type >= EntityType::OrthoDimension && type <= EntityType::Leader) e.angle2 = e.arrowSize;
          if (type == EntityType::RadialDimension || type == EntityType::Leader) {  // the arrow point on the ray from the centre to the elbow
            const float d = 2 * Distance(src.pt[3], src.pt[0]);
            const UnitVec u = UnitVector(e.pt[1].x - e.pt[0].x, e.pt[1].y - e.pt[0].y);
            e.pt[3] = {float(e.pt[0].x + d * u.x), float(e.pt[0].y + d * u.y)};
          }
          if (type == EntityType::AngularDimension) e.termStyle = e.arrowSize;
        }),
        Status::Out);
}

TEST_F(EveryType, ConcentricCopyOffsetsCirclesAndArcsOnlyAndReleasesTheRest) {
  d.palette("Command13");
  d.typeEntry("1");  // an inch
  ASSERT_EQ(p.entCount, kTypes + 3);
  EXPECT_EQ(p.entType[11], EntityType::Circle);
  EXPECT_EQ(p.entRadius[11], 22);
  EXPECT_EQ((PointF{p.entX1[11], p.entY1[11]}), (PointF{50, 50}));
  EXPECT_EQ(p.entType[12], EntityType::Arc);
  EXPECT_EQ(p.entRadius[12], 32);
  EXPECT_EQ((PointF{p.entX2[12], p.entY2[12]}), (PointF{132, 100})) << "exactly on the axis";
  EXPECT_EQ((PointF{p.entX3[12], p.entY3[12]}), (PointF{100, 68}));
  EXPECT_EQ(p.entAngle2[12], kHalfPi);
  EXPECT_EQ(p.entText[12], "");
  for (int i = 1; i <= kTypes; ++i) EXPECT_EQ(p.entStatus[i], Status::On) << i;
  EXPECT_EQ(d.records(), (std::vector<std::pair<int, Status>>{{11, Status::On}, {12, Status::On}}));
  EXPECT_EQ(p.funcName, "Object Select");
  EXPECT_EQ(p.stepNo, 0);
  EXPECT_EQ(p.editActive, 0);
}

}  // namespace
}  // namespace tav
