// Break: what is left of lines, circles and arcs between two break points, what stays as it was,
// and the order of the journal records.
#include <optional>

#include "database/journal.h"
#include "edits/cutting_fixture.h"
#include "mainwindow/undo_redo_menu.h"

namespace tav {
namespace {

using test::Records;

// Drives a Break the way a user does: the Command1 palette button starts it, a click gives the
// first break point, and a move followed by a click gives the second, so the rubber-band step runs
// before the cut is made.
void breakAt(test::EditDriver& d, PointF first, PointF second) {
  d.palette("Command1");
  d.click(first.x, first.y);
  d.moveAndClick(second.x, second.y);
}

// After only the first click, the caption asks for the second point. The drawing still holds only
// slot 1, so entCount is 2, and the clicked point waits in xformX/xformY for the second step.
TEST(Break, TheSecondPointIsAsked) {
  test::EditDriver d;
  d.line(0, 0, 100, 0);
  d.palette("Command1");
  d.click(30, 20);
  EXPECT_NE(d->frmMain.caption.find("Break(Enter second break point:)"), std::string::npos);
  EXPECT_EQ(d->entCount, 2) << "nothing is cut before the second point";
  EXPECT_EQ((PointF{d->xformX, d->xformY}), (PointF{30, 20}));
}

// The line (0,0)-(100,0) broken at two points: the parts outside their feet, in order.
TEST(Break, ALineKeepsWhatLiesOutsideTheFeet) {
  using Line = std::array<float, 4>;
  // Each case gives the two clicks, the pieces expected from slot 2 onward in order, and the final
  // status of the original. Out means the original was replaced; On means the gap missed it and it
  // was only released.
  struct Case {
    const char* what;
    PointF first, second;
    std::vector<Line> pieces;
    Status original;
  } cases[] = {
      {"off the line", {30, 20}, {60, -5}, {{0, 0, 30, 0}, {60, 0, 100, 0}}, Status::Out},
      {"the other order", {60, -5}, {30, 20}, {{0, 0, 30, 0}, {60, 0, 100, 0}}, Status::Out},
      {"one foot before the start", {-10, 5}, {40, 0}, {{40, 0, 100, 0}}, Status::Out},
      {"one foot on the start", {0, 0}, {40, 3}, {{40, 0, 100, 0}}, Status::Out},
      {"one foot on the end", {100, 7}, {70, 0}, {{0, 0, 70, 0}}, Status::Out},
      {"one foot at each end", {0, 0}, {100, 0}, {}, Status::Out},
      {"the gap covers the line", {-10, 0}, {120, 0}, {}, Status::Out},
      {"the gap beyond the end misses", {120, 0}, {150, 0}, {}, Status::On},
      {"the gap before the start misses", {-5, 0}, {0, 9}, {}, Status::On},
      {"both feet at one point split it", {50, 3}, {50, -3}, {{0, 0, 50, 0}, {50, 0, 100, 0}}, Status::Out},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    test::EditDriver d;
    Program& p = d.p();
    d.line(0, 0, 100, 0);
    breakAt(d, c.first, c.second);
    // Slot 1 holds the line and the pieces follow it. For example, "off the line" leaves two
    // pieces, so entCount is 4, and a missed gap leaves it at 2.
    ASSERT_EQ(p.entCount, 2 + int(c.pieces.size()));
    Records expected;
    for (std::size_t k = 0; k < c.pieces.size(); ++k) {
      EXPECT_EQ(test::LineOf(p, 2 + int(k)), c.pieces[k]);
      EXPECT_EQ(p.entType[2 + k], EntityType::Line);
      EXPECT_EQ(p.entLayer[2 + k], 1);
      EXPECT_EQ(p.entColour[2 + k], makeRgb(255, 0, 0));
      expected.emplace_back(2 + int(k), Status::On);
    }
    // The journal records every new piece as On first and the original as Out last. When the gap
    // misses the line, nothing is recorded.
    if (c.original == Status::Out) expected.emplace_back(1, Status::Out);
    EXPECT_EQ(p.entStatus[1], c.original);
    EXPECT_EQ(d.records(), expected);
    test::ExpectClosed(p);
  }
}

// The circle of radius 10 about the origin keeps the arc from the first foot counter-clockwise
// to the second; a circle with no two directions to break at stays as it is.
TEST(Break, ACircleKeepsTheArcFromTheFirstFootToTheSecond) {
  // angles is empty when the circle must stay whole and unrecorded.
  struct Case {
    const char* what;
    PointF first, second;
    std::optional<std::pair<double, double>> angles;
  } cases[] = {
      {"right, then up", {20, 0}, {0, -20}, std::pair{0.0, kHalfPi}},
      {"up, then right", {0, -20}, {20, 0}, std::pair{kHalfPi, 0.0}},
      {"both on one ray", {20, 0}, {30, 0}, std::nullopt},
      {"a point on the centre", {0, 0}, {0, -20}, std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    test::EditDriver d;
    Program& p = d.p();
    d.circle(0, 0, 10);
    // The style is set here so the test can check that the resulting arc inherits it from the
    // circle.
    p.entStyle[1] = 3;
    breakAt(d, c.first, c.second);
    if (!c.angles) {
      EXPECT_EQ(p.entCount, 2);
      EXPECT_EQ(p.entStatus[1], Status::On);
      EXPECT_EQ(d.records(), Records{});
      continue;
    }
    ASSERT_EQ(p.entCount, 3);
    // With y pointing down on the screen, the click (0, -20) lies at half pi. So "right, then up"
    // keeps the arc from 0 counter-clockwise to kHalfPi.
    test::ExpectArc(p, 2, c.angles->first, c.angles->second, 0);
    EXPECT_EQ((PointF{p.entX1[2], p.entY1[2]}), (PointF{0, 0}));
    EXPECT_EQ(p.entRadius[2], 10);
    EXPECT_EQ(p.entStyle[2], 3);
    EXPECT_EQ(d.records(), (Records{{2, Status::On}, {1, Status::Out}}));
  }
  // Checks the stored points of the new arc: start (10, 0), end (0, -10), and the middle at 45
  // degrees, where 10 times cos 45 gives about 7.071.
  test::EditDriver d;
  d.circle(0, 0, 10);
  breakAt(d, {20, 0}, {0, -20});
  EXPECT_EQ((PointF{d->entX2[2], d->entY2[2]}), (PointF{10, 0}));
  EXPECT_EQ((PointF{d->entX3[2], d->entY3[2]}), (PointF{0, -10}));
  EXPECT_NEAR(d->entX4[2], 7.071, 1e-3);
  EXPECT_NEAR(d->entY4[2], -7.071, 1e-3);
}

// An arc about the origin, radius 10, broken at points 30 and 40 out in the directions given.
TEST(Break, AnArcLosesOnlyWhatLiesBetweenTheFeet) {
  struct Piece {
    double a1, a2;
  };
  // In "the gap covers the arc", the gap runs counter-clockwise from 5.5 across angle 0 to 1.5. It
  // therefore swallows the whole arc from 0 to 1, which goes Out with no pieces.
  struct Case {
    const char* what;
    double s, e, first, second;
    std::vector<Piece> pieces;
    Status original;
  } cases[] = {
      {"both feet on the arc", 0, kPi, 1, 2, {{0, 1}, {2, kPi}}, Status::Out},
      {"in the other order", 0, kPi, 2, 1, {{0, 1}, {2, kPi}}, Status::Out},
      // The shorter way between the feet runs through the open side: still the part between
      // them along the arc goes.
      {"never through the open side", 0, kThreeHalfPi, 0.5, 4.5, {{0, 0.5}, {4.5, kThreeHalfPi}}, Status::Out},
      {"one foot beyond the end", 0, kPi, 2, 4, {{0, 2}}, Status::Out},
      {"one foot before the start", 1, 3, 0.5, 2, {{2, 3}}, Status::Out},
      {"the gap misses the arc", 0, 1, 3, 4, {}, Status::On},
      {"the gap covers the arc", 0, 1, 5.5, 1.5, {}, Status::Out},
      {"on one point: split in two", 0, kPi, 1.5, 1.5, {{0, 1.5}, {1.5, kPi}}, Status::Out},
      {"a foot on the start", 0, kPi, 0, 1, {{1, kPi}}, Status::Out},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    test::EditDriver d;
    Program& p = d.p();
    d.arc(0, 0, 10, c.s, c.e);
    breakAt(d, test::Toward({0, 0}, c.first, 30), test::Toward({0, 0}, c.second, 40));
    ASSERT_EQ(p.entCount, 2 + int(c.pieces.size()));
    // The small tolerance allows for angles going through float break points.
    for (std::size_t k = 0; k < c.pieces.size(); ++k)
      test::ExpectArc(p, 2 + int(k), c.pieces[k].a1, c.pieces[k].a2, 2e-6);
    EXPECT_EQ(p.entStatus[1], c.original);
  }
}

TEST(Break, AnArcPartKeepsTheArcsOwnEndPoints) {
  test::EditDriver d;
  Program& p = d.p();
  d.arc(5, 5, 10, 0.25, 2.5);
  // The end points are stored slightly off the circle so the test can show that the first piece
  // copies the arc's start and the last piece copies its end, rather than recomputing them.
  p.entX2[1] = 15.5f, p.entY2[1] = 2.5f;  // as stored, a little off the circle
  p.entX3[1] = -3.25f, p.entY3[1] = -0.5f;
  breakAt(d, test::Toward({5, 5}, 1, 40), test::Toward({5, 5}, 2, 40));
  EXPECT_EQ((PointF{p.entX2[2], p.entY2[2]}), (PointF{15.5f, 2.5f}));
  EXPECT_EQ((PointF{p.entX3[3], p.entY3[3]}), (PointF{-3.25f, -0.5f}));
}

// The selected text and the type-30 segment cannot be broken. They are released back to On without
// any record, while the line in slot 2 yields pieces in slots 4 and 5.
TEST(Break, OtherTypesAreReleasedWithoutARecordAndOneUndoRestoresAll) {
  test::EditDriver d;
  Program& p = d.p();
  d.text(10, 10, 10, 0, "Note");
  d.line(0, 0, 100, 0);
  d.add(30, {0, 0, 10, 10});  // a polyline segment from a DXF file
  breakAt(d, {30, 20}, {60, -5});
  EXPECT_EQ(p.entStatus[1], Status::On);
  EXPECT_EQ(p.entStatus[3], Status::On);
  EXPECT_EQ(d.records(), (Records{{4, Status::On}, {5, Status::On}, {2, Status::Out}}));
  // All three records share one undo group, and undoGroupNo moves one past it. That is why a
  // single undo reverts the pieces and the original together.
  const int group = p.undoGroup[0];
  EXPECT_EQ(p.undoGroup[2], group);
  EXPECT_EQ(p.undoGroupNo, group + 1);
  frmMain::undu_Click(p);
  // After the undo, the pieces in slots 4 and 5 are Out and the line in slot 2 is On again.
  EXPECT_EQ((std::vector{p.entStatus[1], p.entStatus[2], p.entStatus[3], p.entStatus[4], p.entStatus[5]}),
            (std::vector{Status::On, Status::On, Status::On, Status::Out, Status::Out}));
}

}  // namespace
}  // namespace tav
