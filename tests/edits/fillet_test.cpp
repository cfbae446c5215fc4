// Fillet: the centre in the clicked corner for each pair of types, the kept parts, the order of
// the records, and the selections and radii that make no fillet.
#include <cmath>
#include <functional>

#include "database/journal.h"
#include "edits/cutting_fixture.h"

namespace tav {
namespace {

using test::Line;
using test::PickedArc;
using test::PickedLine;
using test::Records;

// The palette's Fillet with the radius (drawing units) set, and the click.
void fillet(test::EditDriver& d, float radius, PointF click) {
  d->filletRadius = radius;
  d.palette("Command11");
  d.click(click.x, click.y);
}

// Slot 1 the level line (0,0)-(100,0) picked at (80,0), slot 2 the upright (0,0)-(0,100)
// picked at (0,80), radius 12.
TEST(Fillet, TwoLinesMeetingAtACornerAreRoundedInTheClickedCorner) {
  struct Case {
    const char* what;
    PointF click, centre;
    double a1, a2;
    Line upright, level;
  } cases[] = {
      {"inside the corner", {20, 20}, {12, 12}, kHalfPi, kPi, {0, 12, 0, 100}, {12, 0, 100, 0}},
      {"left of the upright: the level line lengthened", {-20, 20}, {-12, 12}, 0, kHalfPi, {0, 12, 0, 100},
       {-12, 0, 100, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    test::EditDriver d;
    Program& p = d.p();
    PickedLine(d, {0, 0, 100, 0}, {80, 0});
    PickedLine(d, {0, 0, 0, 100}, {0, 80});
    p.entStyle[2] = 4;
    d.palette("Command11");
    d.typeEntry("1");  // an inch
    d.click(c.click.x, c.click.y);
    ASSERT_EQ(p.entCount, 6);
    EXPECT_EQ((PointF{p.entX1[3], p.entY1[3]}), c.centre) << "exact for lines along the axes";
    EXPECT_EQ(p.entRadius[3], 12);
    test::ExpectArc(p, 3, c.a1, c.a2, 0);
    EXPECT_EQ(p.entStyle[3], 4) << "the higher entity's style";
    EXPECT_EQ(test::LineOf(p, 4), c.upright);
    EXPECT_EQ(test::LineOf(p, 5), c.level);
    EXPECT_EQ(d.records(), (Records{{3, Status::On}, {4, Status::On}, {2, Status::Out}, {5, Status::On},
                                    {1, Status::Out}}));
    EXPECT_EQ(p.undoGroupNo, p.undoGroup[0] + 1);
    test::ExpectClosed(p);
    EXPECT_EQ(p.frmMain.focus, "pic1");
  }
  test::EditDriver d;
  PickedLine(d, {0, 0, 100, 0}, {80, 0});
  PickedLine(d, {0, 0, 0, 100}, {0, 80});
  fillet(d, 12, {20, 20});
  EXPECT_EQ((PointF{d->entX2[3], d->entY2[3]}), (PointF{12, 0}));
  EXPECT_EQ((PointF{d->entX3[3], d->entY3[3]}), (PointF{0, 12}));
  EXPECT_NEAR(d->entX4[3], 3.515, 1e-3);
  EXPECT_NEAR(d->entY4[3], 3.515, 1e-3);
}

TEST(Fillet, ALineIsKeptOnTheSideOfItsPickPoint) {
  struct Case {
    const char* what;
    PointF pick;
    Line kept;
  } cases[] = {
      {"beyond the tangent point", {80, 0}, {12, 0, 100, 0}},
      {"before it", {5, 0}, {0, 0, 12, 0}},
      {"as far from the first end as the tangent point", {12, 0}, {0, 0, 12, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    test::EditDriver d;
    PickedLine(d, {0, 0, 100, 0}, c.pick);
    PickedLine(d, {0, 0, 0, 100}, {0, 80});
    fillet(d, 12, {20, 20});
    EXPECT_EQ(test::LineOf(d.p(), 5), c.kept);
  }
}

// A slanting pair: the centre is the crossing of the offsets, the arc tangent to both lines.
TEST(Fillet, TheArcTouchesSlantingLinesAtItsEnds) {
  test::EditDriver d;
  Program& p = d.p();
  PickedLine(d, {0, 0, 100, 0}, {80, 0});
  PickedLine(d, {0, 0, 60, -80}, {30, -40});
  fillet(d, 12, {50, -10});
  const PointF c{p.entX1[3], p.entY1[3]};
  EXPECT_NEAR(c.x, 24, 1e-4);
  EXPECT_NEAR(c.y, -12, 1e-4);
  // Each kept from its tangent point, the foot of the centre, to its far end.
  EXPECT_NEAR(p.entX1[4], 14.4, 1e-4);
  EXPECT_NEAR(p.entY1[4], -19.2, 1e-4);
  EXPECT_EQ((PointF{p.entX2[4], p.entY2[4]}), (PointF{60, -80}));
  EXPECT_NEAR(p.entX1[5], 24, 1e-4);
  test::ExpectArc(p, 3, kPi - std::atan(0.75), kThreeHalfPi, 1e-6);
}

// The line y = -30 across the arc of radius 50 about the origin (0 to pi), radius 10, the click
// below the line inside the arc: the centre 40 from the arc's centre, 10 below the line.
TEST(Fillet, ALineAndAnArcTakeTheFilletInsideTheArc) {
  for (bool arcFirst : {false, true}) {
    SCOPED_TRACE(arcFirst);
    test::EditDriver d;
    Program& p = d.p();
    const auto addLine = [&] { p.entStyle[PickedLine(d, {-100, -30, 100, -30}, {0, -30})] = 2; };
    if (!arcFirst) addLine();
    PickedArc(d, {0, 0}, 50, 0, kPi, 2.1);
    if (arcFirst) addLine();
    const int line = arcFirst ? 2 : 1, arc = 3 - line;
    fillet(d, 10, {30, -20});
    ASSERT_EQ(p.entCount, 6);
    EXPECT_NEAR(p.entX1[3], 34.641016, 1e-4);
    EXPECT_EQ(p.entY1[3], -20);
    test::ExpectArc(p, 3, 0.5235988, kHalfPi, 1e-6);
    EXPECT_EQ(p.entStyle[3], 2) << "the line's style";
    // The line before the arc, each followed by its original.
    EXPECT_EQ(d.records(), (Records{{3, Status::On}, {4, Status::On}, {line, Status::Out}, {5, Status::On},
                                    {arc, Status::Out}}));
    EXPECT_NEAR(p.entX2[4], 34.641016, 1e-4) << "the line kept from its first end";
    test::ExpectArc(p, 5, 0.5235988, kPi, 1e-6);  // picked beyond the tangent point
  }
}

TEST(Fillet, OfTwoCentresAsNearTheClickTheFirstIsTaken) {
  test::EditDriver d;
  PickedLine(d, {-100, -30, 100, -30}, {0, -30});
  PickedArc(d, {0, 0}, 50, 0, kPi, 2.1);
  fillet(d, 10, {0, -21});
  EXPECT_NEAR(d->entX1[3], 34.641016, 1e-4);
}

// Arcs of radius 50 about (0,0) and (60,0), radius 10: the reduced circles meet at
// (30, -26.458) and (30, 26.458).
TEST(Fillet, TwoArcsTakeTheCrossingOfTheirReducedCirclesNearerTheClick) {
  for (const auto& [click, y] : {std::pair{PointF{30, -40}, -26.457513f}, std::pair{PointF{30, 40}, 26.457513f}}) {
    test::EditDriver d;
    Program& p = d.p();
    PickedArc(d, {0, 0}, 50, 0, kPi, 0.3);
    PickedArc(d, {60, 0}, 50, 0, kPi, 2.8);
    fillet(d, 10, click);
    ASSERT_EQ(p.entCount, 6);
    EXPECT_NEAR(p.entX1[3], 30, 1e-4);
    EXPECT_NEAR(p.entY1[3], y, 1e-4);
    EXPECT_EQ(d.records(),
              (Records{{3, Status::On}, {4, Status::On}, {1, Status::Out}, {5, Status::On}, {2, Status::Out}}))
        << "the lower arc first";
    EXPECT_EQ((PointF{p.entX1[4], p.entY1[4]}), (PointF{0, 0}));
  }
}

// With radius 0 both are cut back or lengthened to where they cross; no arc is made.
TEST(Fillet, RadiusZeroMeetsTheTwoAtTheirCrossing) {
  test::EditDriver d;
  Program& p = d.p();
  PickedLine(d, {10, 0, 100, 0}, {80, 0});
  PickedLine(d, {0, -20, 0, 100}, {0, 80});
  fillet(d, 0, {20, 20});
  EXPECT_EQ(d.records(), (Records{{3, Status::On}, {2, Status::Out}, {4, Status::On}, {1, Status::Out}}));
  EXPECT_EQ(test::LineOf(p, 3), (Line{0, 0, 0, 100}));
  EXPECT_EQ(test::LineOf(p, 4), (Line{0, 0, 100, 0}));
}

// Selections and radii that give no fillet: nothing is appended or journalled, the group is
// still closed, every selected entity is released and the function ends.
TEST(Fillet, WhereNoFilletExistsNothingIsAppended) {
  struct Case {
    const char* what;
    std::function<void(test::EditDriver&)> select;
    float radius;
  } cases[] = {
      {"parallel lines",
       [](test::EditDriver& d) {
         PickedLine(d, {0, 0, 100, 0}, {50, 0});
         PickedLine(d, {0, 40, 100, 40}, {50, 40});
       },
       10},
      {"a circle",
       [](test::EditDriver& d) {
         PickedLine(d, {0, 0, 100, 0}, {50, 0});
         d.circle(50, 50, 30);
       },
       10},
      {"concentric arcs",
       [](test::EditDriver& d) {
         PickedArc(d, {0, 0}, 50, 0, kPi, 1);
         PickedArc(d, {0, 0}, 30, 0, kPi, 1);
       },
       10},
      {"a radius as large as the arc's",
       [](test::EditDriver& d) {
         PickedLine(d, {-100, -30, 100, -30}, {0, -30});
         PickedArc(d, {0, 0}, 50, 0, kPi, 2.1);
       },
       50},
      {"a line clear of the reduced circle",
       [](test::EditDriver& d) {
         PickedLine(d, {-100, -60, 100, -60}, {0, -60});
         PickedArc(d, {0, 0}, 50, 0, kPi, 2.1);
       },
       10},
      {"one entity", [](test::EditDriver& d) { PickedLine(d, {0, 0, 100, 0}, {50, 0}); }, 10},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    test::EditDriver d;
    Program& p = d.p();
    c.select(d);
    const int entCount = p.entCount;
    fillet(d, c.radius, {30, 20});
    EXPECT_EQ(p.entCount, entCount);
    EXPECT_EQ(p.undoNext, 0);
    EXPECT_EQ(p.undoGroupNo, 1);
    for (int i = 1; i < entCount; ++i) EXPECT_EQ(p.entStatus[i], Status::On) << i;
    test::ExpectClosed(p);
  }
}

TEST(Fillet, OnlyTheTwoHighestSelectedEntitiesAreFilleted) {
  test::EditDriver d;
  Program& p = d.p();
  PickedLine(d, {0, 50, 100, 50}, {50, 50});
  PickedLine(d, {0, 0, 100, 0}, {80, 0});
  PickedLine(d, {0, 0, 0, 100}, {0, 80});
  fillet(d, 12, {20, 20});
  EXPECT_EQ(p.entStatus[1], Status::On);
  EXPECT_EQ(d.records(), (Records{{4, Status::On}, {5, Status::On}, {3, Status::Out}, {6, Status::On},
                                  {2, Status::Out}}));
}

TEST(Fillet, ATypedRadiusReplacesTheSettingAndANegativeOneIsRefused) {
  test::EditDriver d;
  Program& p = d.p();
  PickedLine(d, {0, 0, 100, 0}, {80, 0});
  PickedLine(d, {0, 0, 0, 100}, {0, 80});
  d.palette("Command11");
  EXPECT_NE(p.frmMain.caption.find("(Enter new radius (6) or click near inside of radius:"), std::string::npos);
  d.typeEntry("2");
  EXPECT_EQ(p.filletRadius, 24);
  EXPECT_NE(p.frmMain.caption.find("(Enter new radius (2) or click"), std::string::npos);
  d.typeEntry("-3");
  EXPECT_EQ(p.filletRadius, 24);
  EXPECT_EQ(p.funcName, "Fillet");
  d.click(40, 40);
  EXPECT_EQ(p.entRadius[3], 24);
}

}  // namespace
}  // namespace tav
