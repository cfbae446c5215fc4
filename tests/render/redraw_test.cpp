/*
 * Tests of RedrawAll, the full redraw of a Program's entity arrays onto a recording canvas whose
 * view is 0..800 x 0..600. The Redraw fixture appends entities through add, which gives each the
 * next index and writes its points into the paired coordinate fields, so entities are drawn in the
 * order they are added. Each test fills the arrays, calls RedrawAll, then inspects the recorded
 * operations by kind, the call log, the final pen and the backdrop copy. Tests that redraw twice
 * without a reset expect only the second pass's operations, so each redraw starts its record
 * afresh.
 */
#include <gtest/gtest.h>

#include <array>

#include "render/redraw.h"
#include "support/drawing_fixtures.h"
#include "support/test_program.h"

namespace tav {
namespace {

using test::CanvasOp;

// Entity colour kept apart from white, so a red operation means the entity's own pen and a white
// one means the selection pen.
constexpr Rgb kRed = makeRgb(255, 0, 0);

struct Redraw : ::testing::Test {
  test::TestProgram t;  // view 0..800 x 0..600
  Program& p() { return t.p(); }

  // Writes the entity's points (x1, y1, x2, y2, ...) and the fields every type needs.
  int add(int type, std::vector<float> points, Status status = Status::On) {
    // The first added entity lands at index 1: later tests address the second one as index 2.
    const int i = p().entCount++;
    p().entType[i] = EntityType(type);
    p().entStatus[i] = status;
    p().entColour[i] = kRed;
    // Points fill x1, y1, x2, y2 and so on in pairs; for a text the third value, its size,
    // therefore lands in entX2.
    test::SetFieldPairs(p(), i, points);
    return i;
  }
  int addText(float x, float y, float size, double angle = 0) {
    const int i = add(6, {x, y, size, 0});
    p().entText[i] = "Text";
    p().entFont[i] = "Arial";
    // The radius field is the text's width allowance in the cull test, as the cull cases below
    // show.
    p().entRadius[i] = 1.2f * 2 * size;
    p().entAngle1[i] = angle;
    return i;
  }
  int addOrtho() {
    // Measured points M1 and M2, dimension line ends E2 and E1, then the text point.
    const int i = add(7, {100, 300, 200, 300, 200, 250, 100, 250, 140, 230});
    p().entTermStyle[i] = 1;
    p().entArrowSize[i] = 10;
    p().entText[i] = "8'-4\"";
    p().entFont[i] = "Arial";
    return i;
  }
  std::vector<CanvasOp> ops(CanvasOp::Kind k) const { return t.canvas.opsOfKind(k); }
};

// Even with no entities the redraw clears, then takes a backdrop, and leaves the dotted white
// preview pen in place of whatever pen was set before.
TEST_F(Redraw, EmptyDrawingIsAClearAndABackdropTakeAndLeavesThePreviewPen) {
  t.canvas.setPen(kRed, kSolid);
  RedrawAll(p());
  EXPECT_EQ(t.canvas.log, (std::vector<std::string>{"clear", "take"}));
  EXPECT_TRUE(t.canvas.ops.empty());
  EXPECT_TRUE(t.canvas.backdrop.empty());
  EXPECT_EQ(t.canvas.penColour(), kWhite);
  EXPECT_EQ(t.canvas.penStyle(), kDot);
}

// Each pair of cases puts the shape exactly on a view bound and just past it, so touching counts
// as drawn.
TEST_F(Redraw, CullRulesAtTheirBounds) {
  struct Case {
    const char* what;
    int type;
    std::vector<float> points;
    float radius;
    bool drawn;
  } cases[] = {
      {"line with both ends above", 1, {-100, -1, 900, -5000}, 0, false},
      {"line with one end on the top bound", 1, {100, 0, 200, -50}, 0, true},
      {"line crossing the top", 1, {100, -50, 120, 50}, 0, true},
      {"line beyond two different sides", 1, {-50, 300, 400, -50}, 0, true},
      {"line both ends right", 1, {801, 0, 900, 600}, 0, false},
      {"circle square touching the left bound", 2, {-50, 300}, 50, true},
      {"circle square just left", 2, {-50, 300}, 49.99f, false},
      {"arc square touching below", 3, {400, 650, 400, 600}, 50, true},
      {"text square above", 6, {400, -60}, 50, false},
      // A narrow text (width allowance 12) of size 48 hangs from its position into the view.
      {"narrow tall text reaching down into the view", 6, {400, -40, 48}, 12, true},
      {"narrow tall text wholly above", 6, {400, -60, 48}, 12, false},
      {"ellipse square right", 4, {1001, 300, 901, 300}, 0, false},
      {"ellipse square touching", 4, {900, 300, 850, 300}, 0, true},
      // First semi-axis 100 upright, the second five times as long across towards the view.
      {"ratio-5 ellipse reaching the view with its second axis", 4, {1000, 200, 1000, 300, 5}, 0, true},
      {"ratio-5 ellipse just out of reach", 4, {1301, 200, 1301, 300, 5}, 0, false},
      {"ratio -5 ellipse reaching the view", 4, {1000, 200, 1000, 300, -5}, 0, true},
      {"ortho dimension all left", 7, {-1, 0, -2, 0, -3, 0, -4, 0, -5, 0}, 0, false},
      {"ortho dimension one inside", 7, {-1, 0, -2, 0, -3, 0, -4, 0, 0, 0}, 0, true},
      {"point far away", 5, {-1e6f, -1e6f}, 0, true},
      {"leader far away", 9, {-1e5f, 0, -1e5f + 10, 0, -1e5f + 20, 0}, 0, true},
  };
  for (const auto& c : cases) {
    t.canvas.reset();
    // Resetting the count puts every case's entity at index 1, and clearing the slot stops fields
    // from an earlier case, such as an ellipse ratio, reaching this one.
    p().entCount = 1;
    p().clearSlot(1);
    const int i = add(c.type, c.points);
    // Every field some type reads is filled, so each case's type has what it needs to draw.
    p().entRadius[i] = c.radius;
    p().entText[i] = "I";
    p().entFont[i] = "Arial";
    p().entTermStyle[i] = 2;
    p().entAngle2[i] = 10;
    p().entArrowSize[i] = 10;
    RedrawAll(p());
    EXPECT_EQ(!t.canvas.ops.empty(), c.drawn) << c.what;
  }
}

// Entities with status Off, Out or Empty and types outside 1..10 draw nothing; a selected entity
// draws.
TEST_F(Redraw, OnlyShownAndSelectedEntitiesOfTheTenKindsAreDrawn) {
  for (Status s : {Status::Off, Status::Out, Status::Empty}) add(1, {10, 10, 20, 20}, s);
  for (int type : {11, 17, 20, 24, 25, 30, 35, 0}) add(type, {10, 10, 20, 20});
  RedrawAll(p());
  EXPECT_TRUE(t.canvas.ops.empty());
  add(1, {10, 10, 20, 20}, Status::Sel);
  RedrawAll(p());
  EXPECT_EQ(t.canvas.ops.size(), 1u);
}

TEST_F(Redraw, PenTable) {
  const int line = add(1, {10, 10, 20, 20});
  p().entStyle[line] = kDashDot;
  add(5, {30, 30});
  const int dim = addOrtho();
  p().entStyle[dim] = kDash;  // a dimension is solid whatever its line style
  add(1, {10, 10, 20, 20}, Status::Sel);
  add(5, {30, 30}, Status::Sel);
  RedrawAll(p());
  const auto lines = ops(CanvasOp::Line);
  // One plain line, nine ortho dimension segments, then the selected line.
  ASSERT_EQ(lines.size(), 1u + 9u + 1u);
  EXPECT_EQ(lines[0].colour, kRed);
  EXPECT_EQ(lines[0].style, kDashDot);
  for (int k = 1; k <= 9; ++k) EXPECT_EQ(lines[k].style, kSolid) << k;
  EXPECT_EQ(lines[10].colour, kWhite);
  EXPECT_EQ(lines[10].style, kDot);
  const auto pixels = ops(CanvasOp::Pixel);
  ASSERT_EQ(pixels.size(), 2u);
  EXPECT_EQ(pixels[0].colour, kRed);
  EXPECT_EQ(pixels[0].style, kDot);
  EXPECT_EQ(pixels[1].colour, kWhite);
}

// The underline flag is entX3 equal to 1.0 exactly: 0.999 leaves the text plain.
TEST_F(Redraw, SelectedTextIsWhiteAndUnderlinedByItsOwnFlag) {
  const int shown = addText(100, 100, 48);
  const int selected = addText(100, 200, 48);
  p().entStatus[selected] = Status::Sel;
  p().entX3[selected] = 1.0f;
  p().entX3[shown] = 0.999f;
  RedrawAll(p());
  const auto texts = ops(CanvasOp::Text);
  ASSERT_EQ(texts.size(), 2u);
  EXPECT_EQ(texts[0].colour, kRed);
  EXPECT_FALSE(texts[0].font.underline);
  EXPECT_EQ(texts[1].colour, kWhite);
  EXPECT_TRUE(texts[1].font.underline);
  EXPECT_EQ(t.canvas.penStyle(), kDot);

  // While Text Edit runs the selected text is left to the command kit.
  p().funcName = "Text Edit";
  // With this function name the selected text is skipped, leaving the shown one.
  RedrawAll(p());
  EXPECT_EQ(ops(CanvasOp::Text).size(), 1u);
}

// With the flag set the selected circle is neither drawn nor put in the backdrop; cleared, both
// entities reach the backdrop.
TEST_F(Redraw, SelectionLeftOutOfTheBackdropWhenAsked) {
  add(1, {10, 10, 20, 20});
  add(2, {400, 300}, Status::Sel);
  p().entRadius[2] = 10;
  p().redrawLeavesSelectionOut = true;
  RedrawAll(p());
  ASSERT_EQ(t.canvas.ops.size(), 1u);
  EXPECT_EQ(t.canvas.ops[0].kind, CanvasOp::Line);
  EXPECT_EQ(t.canvas.backdrop.size(), 1u);
  p().redrawLeavesSelectionOut = false;
  RedrawAll(p());
  EXPECT_EQ(t.canvas.backdrop.size(), 2u);
}

// With zoom-all set the line and the 400 circle go to the surface whole; without it the circle,
// above half the visible height of 600, becomes chords and the long line is cut into pieces.
TEST_F(Redraw, AfterZoomAllLinesAndCirclesGoWholeToTheSurface) {
  add(1, {-10000, 300, 10000, 300});
  add(2, {400, 300});
  p().entRadius[2] = 400;
  p().viewZoomAll = 1;
  RedrawAll(p());
  ASSERT_EQ(t.canvas.ops.size(), 2u);
  EXPECT_EQ(t.canvas.ops[0].a, -10000);
  EXPECT_EQ(t.canvas.ops[0].c, 10000);
  EXPECT_EQ(t.canvas.ops[1].kind, CanvasOp::Circle);
  p().viewZoomAll = 0;
  RedrawAll(p());
  EXPECT_EQ(ops(CanvasOp::Circle).size(), 0u);
  EXPECT_GT(ops(CanvasOp::Line).size(), 2u);
}

// An angle of 90.5 degrees gives escapement 900, tenths of a whole degree.
TEST_F(Redraw, OrthoDimensionDrawsItsFigureThenItsTextAtTheTextPoint) {
  const int i = addOrtho();
  p().entAngle1[i] = 90.5;
  RedrawAll(p());
  ASSERT_EQ(ops(CanvasOp::Line).size(), 9u);
  const auto texts = ops(CanvasOp::Text);
  ASSERT_EQ(texts.size(), 1u);
  EXPECT_EQ(texts[0].text, "8'-4\"");
  EXPECT_EQ(texts[0].a, 140);
  EXPECT_EQ(texts[0].b, 230);
  EXPECT_EQ(texts[0].font.escapement, 900);
  // 10 points at 96 DPI is 13.33 pixels, recorded as 13.
  EXPECT_EQ(texts[0].font.height, 13);  // 10 units at one pixel per unit: 10 pt at 96 DPI
  EXPECT_FALSE(texts[0].font.underline);
  EXPECT_EQ(texts[0].style, kSolid);
  // The backdrop is taken after all drawing, so it holds the finished picture.
  EXPECT_EQ(t.canvas.log.back(), "take");
}

// Each dimension type hands the fields the right way round to its figure: the recording canvas
// receives the Part's segments in drawing order.
TEST_F(Redraw, DimensionFiguresFromTheirFieldsInDrawingOrder) {
  using Lines = std::vector<std::array<float, 4>>;
  auto expectLines = [&](const Lines& want, const char* what) {
    const auto got = ops(CanvasOp::Line);
    ASSERT_EQ(got.size(), want.size()) << what;
    for (size_t k = 0; k < want.size(); ++k) {
      SCOPED_TRACE(::testing::Message() << what << " segment " << k);
      EXPECT_NEAR(got[k].a, want[k][0], 1e-3);
      EXPECT_NEAR(got[k].b, want[k][1], 1e-3);
      EXPECT_NEAR(got[k].c, want[k][2], 1e-3);
      EXPECT_NEAR(got[k].d, want[k][3], 1e-3);
    }
  };
  // Only the canvas and count are reset, not the slot, so every field a figure reads is set after
  // each add.
  auto fresh = [&] {
    t.canvas.reset();
    p().entCount = 1;
  };

  // Ortho: M1 (0,0), M2 (100,0), E2 (100,-50), E1 (0,-50), arrow 10, closed arrows.
  fresh();
  int i = add(7, {0, 0, 100, 0, 100, -50, 0, -50, 40, -60});
  p().entTermStyle[i] = 1;
  p().entArrowSize[i] = 10;
  RedrawAll(p());
  // Extension lines start two thirds of the arrow size (6.66) off the measured points and run the
  // same distance past the dimension line; arrows of 10 with half-width 2.5 leave the dimension
  // line from 10 to 90, and each closed arrow adds its base.
  expectLines({{100, -6.66f, 100, -56.66f}, {0, -6.66f, 0, -56.66f}, {90, -50, 10, -50},
               {90, -52.5f, 100, -50}, {90, -47.5f, 100, -50}, {90, -52.5f, 90, -47.5f},
               {10, -52.5f, 0, -50}, {10, -47.5f, 0, -50}, {10, -52.5f, 10, -47.5f}},
              "ortho");
  // The placement follows the dimension line E1-E2 (20 long: outside), not the measured points.
  fresh();
  // Twenty units cannot hold two arrows of 10 inside, so the arrows go outside and the figure
  // gains a tenth segment.
  i = add(7, {0, 0, 40, 0, 20, -50, 0, -50, 40, -60});
  p().entTermStyle[i] = 1;
  p().entArrowSize[i] = 10;
  RedrawAll(p());
  EXPECT_EQ(ops(CanvasOp::Line).size(), 10u);

  // Radial: centre (400,300), shoulder (550,300) to (560,300), arrow point (400,200): radius 100.
  fresh();
  // The radius is 100 from the centre to (400,200), so the arrow tip sits at x 500 on the line
  // towards the shoulder; four 10-long arms mark the centre.
  i = add(8, {400, 300, 550, 300, 560, 300, 400, 200, 570, 290});
  p().entTermStyle[i] = 2;
  p().entArrowSize[i] = 10;
  RedrawAll(p());
  expectLines({{410, 300, 550, 300}, {510, 302.5f, 500, 300}, {510, 297.5f, 500, 300}, {550, 300, 560, 300},
               {400, 300, 410, 300}, {400, 300, 390, 300}, {400, 300, 400, 310}, {400, 300, 400, 290}},
              "radial");

  // Leader: tip (100,100), shoulder (130,60) to (140,60); its size is the second angle field.
  fresh();
  // Tip to shoulder runs along (0.6, -0.8): ten units back gives the arrow base (106, 92), and
  // half-width 2.5 across gives (104, 90.5) and (108, 93.5); entArrowSize 99 is ignored.
  i = add(9, {100, 100, 130, 60, 140, 60, 0, 0, 150, 50});
  p().entTermStyle[i] = 1;
  p().entAngle2[i] = 10;
  p().entArrowSize[i] = 99;
  RedrawAll(p());
  expectLines({{106, 92, 130, 60}, {130, 60, 140, 60}, {100, 100, 104, 90.5f}, {100, 100, 108, 93.5f},
               {108, 93.5f, 104, 90.5f}},
              "leader");

  // Angular: vertex (400,300), legs through (500,300) and (400,200), radius 50, slashes of size
  // 10 (style in entStyle, size in entTermStyle), then the arc.
  fresh();
  // Each leg runs from two thirds of the slash size past its leg point, 506.66, to radius plus
  // size from the vertex, 460; the slash crosses the arc at 450.
  i = add(10, {400, 300, 500, 300, 400, 200, 450, 300, 460, 240});
  p().entStyle[i] = 3;
  p().entTermStyle[i] = 10;
  p().entArrowSize[i] = 99;
  p().entRadius[i] = 50;
  p().entAngle1[i] = 0;
  p().entAngle2[i] = 1.5707963;
  RedrawAll(p());
  expectLines({{506.66f, 300, 460, 300}, {452.5f, 297.5f, 447.5f, 302.5f}, {400, 193.34f, 400, 240},
               {397.5f, 247.5f, 402.5f, 252.5f}},
              "angular");
  ASSERT_EQ(ops(CanvasOp::Arc).size(), 1u);
  EXPECT_EQ(ops(CanvasOp::Arc)[0].a, 400);
  EXPECT_EQ(ops(CanvasOp::Arc)[0].c, 50);
}

// For a leader, 1.0 is the shoulder end x, the same field a text reads as its underline flag.
TEST_F(Redraw, DimensionTextIsNeverUnderlined) {
  // A leader whose shoulder end lies at x = 1.0, where a text keeps its underline flag.
  const int i = add(9, {1, 100, 50, 50, 1.0f, 50, 0, 0, 60, 40});
  p().entTermStyle[i] = 1;
  p().entAngle2[i] = 10;
  p().entArrowSize[i] = 10;
  p().entText[i] = "NOTE";
  RedrawAll(p());
  EXPECT_EQ(ops(CanvasOp::Line).size(), 5u);
  const auto texts = ops(CanvasOp::Text);
  ASSERT_EQ(texts.size(), 1u);
  EXPECT_FALSE(texts[0].font.underline);
}

TEST_F(Redraw, AngularDimensionDrawsLegsArcAndText) {
  const int i = add(10, {400, 300, 500, 300, 400, 200, 450, 300, 420, 240});
  p().entStyle[i] = 1;
  p().entTermStyle[i] = 10;
  p().entArrowSize[i] = 10;
  p().entRadius[i] = 50;
  p().entAngle1[i] = 0.2;
  p().entAngle2[i] = 1.37;
  // 315 degrees gives escapement 3150.
  p().entAngle3[i] = 315;
  p().entText[i] = "90.000";
  RedrawAll(p());
  EXPECT_EQ(ops(CanvasOp::Line).size(), 8u);
  const auto arcs = ops(CanvasOp::Arc);
  ASSERT_EQ(arcs.size(), 1u);
  EXPECT_EQ(arcs[0].c, 50);
  EXPECT_FLOAT_EQ(arcs[0].d, 0.2f);
  const auto texts = ops(CanvasOp::Text);
  ASSERT_EQ(texts.size(), 1u);
  EXPECT_EQ(texts[0].font.escapement, 3150);
}

TEST_F(Redraw, TextHeightDoublesWhenZoomedByTwoAtTheSameDevicePoint) {
  addText(100, 100, 48);
  RedrawAll(p());
  const auto before = ops(CanvasOp::Text);
  t.setView(50, 50, 400, 300);  // twice the zoom about (100, 100)
  RedrawAll(p());
  const auto after = ops(CanvasOp::Text);
  ASSERT_EQ(before.size(), 1u);
  ASSERT_EQ(after.size(), 1u);
  EXPECT_EQ(before[0].font.height, 64);
  EXPECT_EQ(after[0].font.height, 128);
  EXPECT_EQ(before[0].a, after[0].a);
  EXPECT_EQ(before[0].b, after[0].b);
  EXPECT_EQ(t.canvas.scaleWidth(), 400);  // the surface keeps its window
}

}  // namespace
}  // namespace tav
