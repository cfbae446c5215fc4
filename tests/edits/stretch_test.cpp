// Stretch: which points the window moves for each type, the refitted arc, the radial arrow
// point, the re-measured ortho dimension, the copies that stay as they were, and the rubber band.
#include <cmath>

#include "commands/ortho_dimension.h"
#include "database/journal.h"
#include "edits/cutting_fixture.h"

namespace tav {
namespace {

using test::Records;

struct Window {
  PointF corner1, corner2;
};

// Stretch with the window's two corners, then the reference point and the new point.
void stretch(test::EditDriver& d, Window w, PointF from, PointF to) {
  d.palette("Command3");
  d.click(w.corner1.x, w.corner1.y);
  d.moveAndClick(w.corner2.x, w.corner2.y);
  d.moveAndClick(from.x, from.y);
  d.moveAndClick(to.x, to.y);
}

// One entity, the window (90,-10)-(110,10) and a displacement of (20, 5): the points listed
// move, every other point stays.
TEST(Stretch, OnlyTheTestedPointsInsideTheWindowMove) {
  struct Case {
    const char* what;
    int type;
    std::vector<float> pairs;
    std::vector<int> moved;  // the pairs that move
  } cases[] = {
      {"a line's end", 1, {0, 0, 100, 0}, {1}},
      {"a point on the window's edge stays", 1, {0, 0, 110, 0}, {}},
      {"a circle by its centre only", 2, {0, 0}, {}},
      {"an ellipse whole by its centre", 4, {130, 0, 100, 0, 0.5f, 0}, {0, 1}},
      {"not an ellipse by its axis end", 4, {100, 0, 60, 0, 0.5f, 0}, {}},
      {"a point", 5, {100, 0}, {0}},
      {"a text's position but not its anchor", 6, {100, 0, 10, 0, 0, 0, 80, 0}, {0}},
      {"a leader's tip only", 9, {100, 0, 60, -40, 40, -40, 0, 0, 20, -50}, {0}},
      {"an angular dimension whole by its angle point", 10, {100, 0, 160, 0, 100, -60, 130, 0, 120, -30},
       {0, 1, 2, 3, 4}},
      {"not an angular dimension by its other points", 10, {0, 0, 100, 0, 0, -60, 30, 0, 20, -30}, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    test::EditDriver d;
    Program& p = d.p();
    d.setPairs(d.add(c.type, {}), c.pairs);
    p.entRadius[1] = 30;
    const auto before = test::FieldsOf(p, 1).pt;
    stretch(d, {{90, -10}, {110, 10}}, {0, 200}, {20, 205});
    ASSERT_EQ(p.entCount, 3);
    const auto after = test::FieldsOf(p, 2).pt;
    for (int k = 0; k < int(c.pairs.size() / 2); ++k) {
      const bool moves = std::find(c.moved.begin(), c.moved.end(), k) != c.moved.end();
      const PointF want = moves ? PointF{before[k].x + 20, before[k].y + 5} : before[k];
      EXPECT_EQ(after[k], want) << "pair " << k + 1;
    }
    EXPECT_EQ(TypeNumber(p.entType[2]), c.type);
    EXPECT_EQ(d.records(), (Records{{2, Status::On}, {1, Status::Out}}));
    test::ExpectClosed(p);
  }
}

TEST(Stretch, AnArcIsRefittedThroughItsMovedPoints) {
  test::EditDriver d;
  Program& p = d.p();
  d.arc(0, 0, 10, 0, kPi);
  stretch(d, {{-15, -5}, {-5, 5}}, {-10, 0}, {-20, 0});
  EXPECT_NEAR(p.entX1[2], -5, 1e-4);
  EXPECT_NEAR(p.entY1[2], 5, 1e-4);
  EXPECT_NEAR(p.entRadius[2], 15.8113883, 1e-5);
  test::ExpectArc(p, 2, 0.3217506, 2.8198421, 1e-6);
  EXPECT_NEAR(p.entX3[2], -20, 1e-4) << "through the moved end";
  EXPECT_NEAR(p.entX2[2], 10, 1e-4) << "through the start that stayed";
}

// A copy with no point inside, or whose moved points make no sound figure, is the entity as it
// was: an arc with no point inside is not refitted, a dimension keeps its moved text.
TEST(Stretch, ACopyThatCannotChangeIsTheEntityAsItWas) {
  struct Case {
    const char* what;
    int type;
    std::vector<float> pairs;  // an arc: none, the arc (0,0) r 10 from 0 to pi
    Window window;
    PointF from, to;
  } cases[] = {
      {"an arc with no point inside", 3, {}, {{200, 200}, {300, 300}}, {0, 300}, {20, 300}},
      // Its end (-10,0) goes to (20,10), in line with its start (10,0) and middle (0,-10).
      {"an arc whose points fall in line", 3, {}, {{-15, -5}, {-5, 5}}, {-10, 0}, {20, 10}},
      {"an ortho dimension with no point inside", 7, {0, 50, 100, 50, 0, 0, 100, 0, 37, -13},
       {{200, 200}, {300, 300}}, {0, 300}, {20, 300}},
      {"an ortho dimension of no length", 7, {0, 50, 100, 50, 0, 0, 100, 0, 37, -13}, {{90, -10}, {110, 60}},
       {100, 0}, {0, 0}},
      {"a radial dimension's elbow on its centre", 8, {0, 0, 100, 0, 120, 0, 10, 0, 125, -5},
       {{90, -10}, {110, 10}}, {100, 0}, {0, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    test::EditDriver d;
    Program& p = d.p();
    if (EntityType(c.type) == EntityType::Arc)
      d->entX4[d.arc(0, 0, 10, 0, kPi)] = 0;  // its middle exactly above the centre
    else
      d.setPairs(d.dimension(c.type, {}), c.pairs);
    const test::Fields before = test::FieldsOf(p, 1);
    stretch(d, c.window, c.from, c.to);
    ASSERT_EQ(p.entCount, 3) << "replaced all the same";
    const test::Fields after = test::FieldsOf(p, 2);
    EXPECT_EQ(after.pt, before.pt);
    EXPECT_EQ(after.angle1, before.angle1);
    EXPECT_EQ(after.angle2, before.angle2);
    EXPECT_EQ(after.radius, before.radius);
    EXPECT_EQ(after.text, before.text);
    EXPECT_EQ(d.records(), (Records{{2, Status::On}, {1, Status::Out}}));
  }
}

// The ortho dimension from P3 (0,0) to P4 (1200,0), arrow size 12, its right end moved 288:
// 1488 units, 10'-4", read from its left end, centred and 18 above the line, whatever the zoom.
TEST(Stretch, AnOrthoDimensionIsMeasuredAgainAndItsTextPlacedAnew) {
  for (float viewWidth : {800.0f, 4000.0f}) {
    SCOPED_TRACE(viewWidth);
    test::EditDriver d;
    Program& p = d.p();
    d.setView(-100, -300, viewWidth, viewWidth * 0.75f);
    const int i = d.dimension(7, {0, 50, 1200, 50, 0, 0, 1200, 0, 500, -30});
    p.entArrowSize[i] = 12;
    p.entText[i] = "100'-0\"";
    p.entStyle[i] = 3;
    stretch(d, {{1100, -100}, {1300, 100}}, {1200, 0}, {1488, 0});
    EXPECT_EQ(p.entText[2], "10'-4\"");
    EXPECT_EQ(test::LineOf(p, 2), (std::array<float, 4>{0, 50, 1488, 50}));
    EXPECT_NEAR(p.entAngle1[2], 0, 1e-5);
    // Its present text, 7 characters of 6 units at height 12, measured at three quarters.
    const float w = 0.75f * 7 * 6;
    EXPECT_NEAR(p.entX5[2], 744 - w / 2, 1e-3);
    EXPECT_NEAR(p.entY5[2], -18, 1e-3);
    EXPECT_EQ(p.entStyle[2], 0);
    EXPECT_EQ(p.entArrowSize[2], 12);
    EXPECT_EQ(p.entText[1], "100'-0\"") << "the original keeps its text";
  }
}

// The text reads from P4 up to one degree past the vertical, then from P3.
TEST(Stretch, TheTextSideTurnsAtNinetyOneDegrees) {
  EXPECT_EQ(DimensionTextAngle(1.5882496).side, 2);
  EXPECT_EQ(DimensionTextAngle(std::nextafter(1.5882496, 0.0)).side, 1);
  EXPECT_EQ(DimensionTextAngle(4.7298423).side, 2);
  EXPECT_EQ(DimensionTextAngle(std::nextafter(4.7298423, 7.0)).side, 1);
}

TEST(Stretch, ARadialDimensionsArrowPointFacesTheMovedElbow) {
  test::EditDriver d;
  Program& p = d.p();
  d.dimension(8, {0, 0, 30, 0, 40, 0, 10, 0, 45, -5});
  stretch(d, {{20, -10}, {35, 10}}, {30, 0}, {30, 30});
  EXPECT_EQ((PointF{p.entX2[2], p.entY2[2]}), (PointF{30, 30}));
  EXPECT_NEAR(p.entX4[2], 7.0710678, 1e-5);
  EXPECT_NEAR(p.entY4[2], 7.0710678, 1e-5);
  EXPECT_EQ((PointF{p.entX5[2], p.entY5[2]}), (PointF{45, -5})) << "the text stays";
}

TEST(Stretch, TheWindowTakesTheRawSecondCornerAndOutlivesTheEdit) {
  test::EditDriver d;
  Program& p = d.p();
  d.line(0, 0, 100, 0);
  d.palette("Command3");
  EXPECT_NE(p.frmMain.caption.find("(Place window around points to be moved:)"), std::string::npos);
  d.click(110, 10);
  d.moveAndClick(90, -10);
  EXPECT_EQ((std::array{p.stretchXMin, p.stretchYMin, p.stretchXMax, p.stretchYMax}),
            (std::array<float, 4>{90, -10, 110, 10}));
  EXPECT_NE(p.frmMain.caption.find("(Enter reference point:)"), std::string::npos);
  d.moveAndClick(100, 0);
  EXPECT_NE(p.frmMain.caption.find("(Enter new reference point:)"), std::string::npos);
  d.moveAndClick(100, 40);
  EXPECT_EQ(test::LineOf(p, 2), (std::array<float, 4>{0, 0, 100, 40}));
  EXPECT_EQ(p.stretchXMax, 110);
}

TEST(Stretch, ATypedDistanceGivesTheNewPoint) {
  test::EditDriver d;
  Program& p = d.p();
  d.line(0, 0, 100, 0);
  d.palette("Command3");
  d.click(90, -10);
  d.moveAndClick(110, 10);
  d.moveAndClick(100, 0);
  d.move(300, 0);
  d.typeEntry("2");  // inches, towards the cursor
  EXPECT_EQ(test::LineOf(p, 2), (std::array<float, 4>{0, 0, 124, 0}));
  test::ExpectClosed(p);
}

// From the reference point on, the backdrop lacks the selection and the rubber band draws it
// stretched by the cursor's offset, with the refitted arc; before, the window's rectangle.
TEST(Stretch, TheRubberBandDrawsTheStretchedSelectionOverABackdropWithoutIt) {
  test::EditDriver d;
  Program& p = d.p();
  d.line(0, 0, 100, 0);
  d.line(0, 50, 100, 50, Status::On);
  d.arc(300, 100, 10, 0, kPi);
  d.palette("Command3");
  d.click(90, -10);
  d.move(110, 20);
  const auto lines = [](const std::vector<test::CanvasOp>& ops) {
    return std::count_if(ops.begin(), ops.end(),
                         [](const test::CanvasOp& op) { return op.kind == test::CanvasOp::Line; });
  };
  EXPECT_EQ(lines(d.canvas.ops) - lines(d.canvas.backdrop), 4) << "the rectangle";
  d.click(110, 20);
  d.moveAndClick(100, 0);
  const auto selectedLineEndingAt = [&](const std::vector<test::CanvasOp>& ops, float x) {
    return std::count_if(ops.begin(), ops.end(), [&](const test::CanvasOp& op) {
      return op.kind == test::CanvasOp::Line && op.a == 0 && op.b == 0 && op.c == x && op.colour == kWhite;
    });
  };
  EXPECT_EQ(selectedLineEndingAt(d.canvas.backdrop, 100), 0) << "left out of the backdrop";
  EXPECT_EQ(selectedLineEndingAt(d.canvas.ops, 100), 1) << "drawn in place";
  EXPECT_EQ(std::count_if(d.canvas.backdrop.begin(), d.canvas.backdrop.end(),
                          [](const test::CanvasOp& op) { return op.kind == test::CanvasOp::Line && op.b == 50; }),
            1)
      << "the shown line stays in it";
  d.move(130, 0);
  EXPECT_EQ(selectedLineEndingAt(d.canvas.ops, 130), 1);
  EXPECT_EQ(selectedLineEndingAt(d.canvas.ops, 100), 0);
  EXPECT_TRUE(d.trialFigureInPreviewPen());
  const auto arcs = d.canvas.opsOfKind(test::CanvasOp::Arc);
  ASSERT_FALSE(arcs.empty());
  EXPECT_EQ(arcs.back().a, 300) << "the arc as it is: none of its points inside";
  EXPECT_EQ(p.entCount, 4) << "nothing stored";
}

}  // namespace
}  // namespace tav
