// Trim: the cutting object a click names, the piece each selected line and arc keeps, and the
// clicks that trim nothing.
#include "database/journal.h"
#include "edits/cutting_fixture.h"
#include "mainwindow/undo_redo_menu.h"

namespace tav {
namespace {

using test::Line;
using test::PickedLine;
using test::Records;

// A selected arc about the origin, radius 10, picked in the direction `pickAngle`.
int pickedArc(test::EditDriver& d, double a1, double a2, double pickAngle) {
  return test::PickedArc(d, {0, 0}, 10, a1, a2, pickAngle);
}

void trimAt(test::EditDriver& d, PointF click) {
  d.palette("Command2");
  d.click(click.x, click.y);
}

// The cutting line x = 50 and one selected line picked at the point given.
TEST(Trim, ALineKeepsTheSideOfTheCutItsPickPointIsOn) {
  struct Case {
    const char* what;
    Line line;
    PointF pick;
    Line piece;
  } cases[] = {
      {"picked before the cut", {0, 0, 100, 0}, {20, 0}, {0, 0, 50, 0}},
      {"picked beyond the cut", {0, 0, 100, 0}, {80, 0}, {50, 0, 100, 0}},
      {"short of the cut: lengthened", {0, 0, 30, 0}, {10, 0}, {0, 0, 50, 0}},
      {"starting beyond the cut: lengthened back", {70, 0, 100, 0}, {90, 0}, {50, 0, 100, 0}},
      {"slanting", {0, 0, 100, 100}, {10, 10}, {0, 0, 50, 50}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    test::EditDriver d;
    Program& p = d.p();
    d.line(50, -100, 50, 100, Status::On);
    PickedLine(d, c.line, c.pick);
    p.entStyle[2] = 2;
    trimAt(d, {52, 30});
    ASSERT_EQ(p.entCount, 4);
    EXPECT_EQ(test::LineOf(p, 3), c.piece);
    EXPECT_EQ(p.entType[3], EntityType::Line);
    EXPECT_EQ(p.entStyle[3], 2);
    EXPECT_EQ(d.records(), (Records{{3, Status::On}, {2, Status::Out}}));
    EXPECT_EQ(p.entStatus[1], Status::On) << "the cutting line stays";
    test::ExpectClosed(p);
    EXPECT_EQ(p.pickIndex2, 1);
  }
}

// A cutting circle crosses the line twice: the crossing nearer the click is the cut.
TEST(Trim, ALineCutByACircleEndsAtTheCrossingNearerTheClick) {
  for (const auto& [click, end] : {std::pair{PointF{39, 0}, 40.0f}, std::pair{PointF{61, 0}, 60.0f}}) {
    test::EditDriver d;
    d.circle(50, 0, 10, Status::On);
    PickedLine(d, {0, 0, 100, 0}, {5, 0});
    trimAt(d, click);
    EXPECT_EQ(test::LineOf(d.p(), 3), (Line{0, 0, end, 0}));
  }
}

TEST(Trim, AnArcKeepsItsPickedSideOrMovesItsNearerEnd) {
  struct Case {
    const char* what;
    double a1, a2, pick;
    Line cutter;  // a line's ends, or a circle's centre and radius
    bool circle;
    PointF click;
    int type;
    double b1, b2;
  } cases[] = {
      {"picked before the cut", 0, kPi, kPi / 4, {5, -50, 5, 50}, false, {6, 30}, 3, 0, 1.0471976},
      {"picked beyond the cut", 0, kPi, 3 * kPi / 4, {5, -50, 5, 50}, false, {6, 30}, 3, 1.0471976, kPi},
      {"cut by a circle", 0, kPi, kHalfPi, {20, 0, 15, 0}, true, {35, 1}, 3, 0.81275556, kPi},
      {"the end lengthened", 0, kHalfPi, 1.4, {-5, -50, -5, 50}, false, {-6, 30}, 3, 0, 2.0943951},
      {"the start lengthened", kHalfPi, kPi, 1.7, {5, -50, 5, 50}, false, {6, 30}, 3, 1.0471976, kPi},
      // Half a turn from its start to its end, picked halfway: the end moves.
      {"picked halfway", kHalfPi - 0.5, kHalfPi + 0.5, kHalfPi, {-50, 5, 50, 5}, false, {30, 6}, 3, kHalfPi - 0.5,
       5.7595865},
      {"the end moved onto the start", 0, kHalfPi, 1.4, {10, -50, 10, 50}, false, {11, 30}, 2, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    test::EditDriver d;
    Program& p = d.p();
    if (c.circle)
      d.circle(c.cutter[0], c.cutter[1], c.cutter[2], Status::On);
    else
      d.line(c.cutter[0], c.cutter[1], c.cutter[2], c.cutter[3], Status::On);
    pickedArc(d, c.a1, c.a2, c.pick);
    trimAt(d, c.click);
    ASSERT_EQ(p.entCount, 4);
    EXPECT_EQ(d.records(), (Records{{3, Status::On}, {2, Status::Out}}));
    if (EntityType(c.type) == EntityType::Arc) {
      test::ExpectArc(p, 3, c.b1, c.b2, 2e-7);
      continue;
    }
    EXPECT_EQ(p.entType[3], EntityType::Circle);
    EXPECT_EQ(p.entRadius[3], 10);
    EXPECT_EQ((PointF{p.entX1[3], p.entY1[3]}), (PointF{0, 0}));
    EXPECT_EQ(p.entLayer[3], 1);
  }
}

TEST(Trim, AnArcCutInsideEndsExactlyAtTheCut) {
  test::EditDriver d;
  Program& p = d.p();
  d.line(5, -50, 5, 50, Status::On);
  pickedArc(d, 0, kPi, kPi / 4);
  trimAt(d, {6, 30});
  EXPECT_EQ((PointF{p.entX2[3], p.entY2[3]}), (PointF{p.entX2[2], p.entY2[2]})) << "its own start";
  EXPECT_EQ(p.entX3[3], 5);
  EXPECT_NEAR(p.entY3[3], -8.660, 1e-3);
}

// Of the shown lines, circles and arcs within 24 units of the click the nearest cuts; of two as
// near, the later one. Selected, hidden and removed entities never cut, nor a line whose foot
// misses it.
TEST(Trim, TheCuttingObjectIsTheNearestShownEntityWithinReach) {
  struct Case {
    const char* what;
    std::vector<std::pair<Line, Status>> lines;  // slots 2 on
    PointF click;
    int cutter;  // -1: none
  } cases[] = {
      {"the nearer", {{{40, -50, 40, 50}, Status::On}, {{60, -50, 60, 50}, Status::On}}, {57, 5}, 3},
      {"as near: the later", {{{40, -50, 40, 50}, Status::On}, {{60, -50, 60, 50}, Status::On}}, {50, 5}, 3},
      {"at the tolerance", {{{40, -50, 40, 50}, Status::On}}, {64, 5}, 2},
      {"beyond it", {{{40, -50, 40, 50}, Status::On}}, {64.01f, 5}, -1},
      {"beyond a line's end", {{{40, -50, 40, 50}, Status::On}}, {40, 52}, -1},
      {"selected", {{{40, -50, 40, 50}, Status::Sel}}, {42, 5}, -1},
      {"hidden", {{{40, -50, 40, 50}, Status::Off}}, {42, 5}, -1},
      {"removed", {{{40, -50, 40, 50}, Status::Out}}, {42, 5}, -1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    test::EditDriver d;
    Program& p = d.p();
    PickedLine(d, {0, 0, 100, 0}, {90, 0});
    for (const auto& [l, s] : c.lines) d.line(l[0], l[1], l[2], l[3], s);
    trimAt(d, c.click);
    EXPECT_EQ(p.pickIndex2, c.cutter);
    if (c.cutter == -1) continue;
    EXPECT_EQ(test::LineOf(p, p.entCount - 1)[0], p.entX1[c.cutter]);
  }
}

// A click that trims nothing: no cutting object, or a selected line or arc without a cut.
// Nothing is appended, journalled or released, the group stays open, and the next click on a
// cutting object trims.
TEST(Trim, AClickWithoutACutForEveryOneChangesNothingAndTrimWaits) {
  struct Case {
    const char* what;
    PointF click;
  } cases[] = {
      {"nothing within reach", {300, 300}},
      {"parallel to the line", {10, 21}},
      {"crossing far beyond the view", {10, 31}},
      {"a circle clear of the line", {200, 64}},
      {"a circle concentric with the arc", {220, 100}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    test::EditDriver d;
    Program& p = d.p();
    PickedLine(d, {0, 0, 100, 0}, {90, 0});
    d.arc(200, 100, 10, 0, kPi);
    p.entX5[2] = 200, p.entY5[2] = 90;
    d.text(400, 400, 10, 0, "Note");
    d.line(0, 20, 100, 20, Status::On);          // slot 4: parallel to the selected line
    d.line(0, 30, 100, 30.0001f, Status::On);    // 5: nearly parallel
    d.circle(200, 80, 15, Status::On);           // 6: clear of the line, crosses the arc
    d.circle(200, 100, 20, Status::On);          // 7: about the arc's centre
    d.line(205, -50, 205, 200, Status::On);      // 8: cuts both
    trimAt(d, c.click);
    EXPECT_EQ(p.entCount, 9);
    EXPECT_EQ(p.undoNext, 0);
    EXPECT_EQ(p.undoGroupNo, 0);
    for (int i : {1, 2, 3}) EXPECT_EQ(p.entStatus[i], Status::Sel) << i;
    EXPECT_EQ(p.funcName, "Trim");
    EXPECT_EQ(p.editActive, 0);
    d.click(206, 40);
    EXPECT_EQ(d.records(), (Records{{9, Status::On}, {10, Status::On}, {1, Status::Out}, {2, Status::Out}}));
    EXPECT_EQ(test::LineOf(p, 9), (Line{0, 0, 205, 0}));
    EXPECT_EQ(p.entStatus[3], Status::On) << "the text released";
    test::ExpectClosed(p);
  }
}

TEST(Trim, OneUndoBringsBackEveryReplacedEntity) {
  test::EditDriver d;
  Program& p = d.p();
  d.line(50, -100, 50, 100, Status::On);
  PickedLine(d, {0, 0, 100, 0}, {20, 0});
  PickedLine(d, {0, 10, 100, 10}, {80, 10});
  trimAt(d, {52, 30});
  EXPECT_EQ(p.undoGroup[0], p.undoGroup[3]);
  frmMain::undu_Click(p);
  EXPECT_EQ((std::vector{p.entStatus[2], p.entStatus[3], p.entStatus[4], p.entStatus[5]}),
            (std::vector{Status::On, Status::On, Status::Out, Status::Out}));
}

}  // namespace
}  // namespace tav
