/*
 * Tests Hatch > Place end to end through clicks on the surface. The chosen library hatch fills
 * each closed boundary with entities drawn in the current colour and layer and the row's line
 * style, all in one undo group. Further tests cover the reset after closing, the preview, refusal
 * when no live row matches or a table would overflow, reversed and zero cell steps, rotation about
 * the first vertex, and the half-open rule of InsideBoundary.
 */
#include "libraries/place_hatch.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "database/entity_store.h"
#include "database/journal.h"
#include "hatch_fixture.h"
#include "libraries/hatch_generation.h"
#include "mainwindow/undo_redo_menu.h"
#include "program/program.h"

namespace tav {
namespace {

using test::CanvasOp;
using test::HatchTest;

// The caption after each close: Place Hatch back at its first prompt.
constexpr char kResetCaption[] =
    "Tavolin 4.00    Drawing Name: untitled.zkd    Current Function: Place Hatch(Select hatch from list:)";

const std::vector<PointF> kSquare36 = {{0, 0}, {36, 0}, {36, 36}, {0, 36}};

struct PlaceHatchTest : HatchTest {
  // Ends of every Line entity from slot `from` on. The default skips slot 0, since an empty
  // drawing already has entCount 1.
  std::vector<std::vector<float>> lines(int from = 1) const {
    std::vector<std::vector<float>> out;
    for (int i = from; i < p.entCount; ++i)
      if (p.entType[i] == EntityType::Line) out.push_back({p.entX1[i], p.entY1[i], p.entX2[i], p.entY2[i]});
    return out;
  }
};

// The line (0, 6)–(12, 6) in 12-by-12 cells over the 36 square gives 3 by 3 cells. Row by row this
// yields the lines at y = 6, 18 and 30, one 12-long piece per cell. Entity i is recorded in
// undoEnt[i − 1] under one group, the group number then advances by one, and a single Undo removes
// all nine.
TEST_F(PlaceHatchTest, ASquareFillsWithNineLinesInOneUndoableGroup) {
  addLineRow("h", {0, 6}, {12, 6}, 12, kDashDot);
  p.htColour[0] = makeRgb(255, 0, 0);
  p.curColour = makeRgb(0, 0, 255);
  p.workLayer = 3;
  chooseHatch("h");
  const int group = p.undoGroupNo;
  clickClosed(kSquare36);

  EXPECT_EQ(lines(), (std::vector<std::vector<float>>{{0, 6, 12, 6},
                                                      {12, 6, 24, 6},
                                                      {24, 6, 36, 6},
                                                      {0, 18, 12, 18},
                                                      {12, 18, 24, 18},
                                                      {24, 18, 36, 18},
                                                      {0, 30, 12, 30},
                                                      {12, 30, 24, 30},
                                                      {24, 30, 36, 30}}));
  ASSERT_EQ(p.entCount, 10);
  for (int i = 1; i < 10; ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(p.entStatus[i], Status::On);
    EXPECT_EQ(p.entLayer[i], 3);
    EXPECT_EQ(p.entColour[i], makeRgb(0, 0, 255));  // the current colour, not the element's
    EXPECT_EQ(p.entStyle[i], kDashDot);
    EXPECT_EQ(p.undoEnt[i - 1], i);
    EXPECT_EQ(p.undoGroup[i - 1], group);
  }
  EXPECT_EQ(p.undoGroupNo, group + 1);
  // Placing on layer 3 marks that layer as used.
  EXPECT_EQ(p.layUsed[3], "Yes:");
  EXPECT_EQ(p.funcName, "Place Hatch");

  frmMain::undu_Click(p);
  EXPECT_EQ(liveFrom(1), 0);
}

// The point (6, 6) repeated every 12 lands at 6, 18 and 30 each way. Points are stored with style
// 0 even though the row has kDash.
TEST_F(PlaceHatchTest, APointElementGivesAPointInEveryCellInStyleZero) {
  const int r = addPointRow("dots", {6, 6});
  p.htStyle[r] = kDash;
  chooseHatch("dots");
  clickClosed(kSquare36);
  std::vector<PointF> points;
  for (int i = 1; i < p.entCount; ++i) {
    EXPECT_EQ(p.entType[i], EntityType::Point);
    EXPECT_EQ(p.entStyle[i], 0);
    points.push_back({p.entX1[i], p.entY1[i]});
  }
  std::vector<PointF> expected;
  for (float y : {6.0f, 18.0f, 30.0f})
    for (float x : {6.0f, 18.0f, 30.0f}) expected.push_back({x, y});
  EXPECT_EQ(points, expected);
}

// Two vertices give a boundary that encloses nothing, yet closing resets exactly as after a fill.
TEST_F(PlaceHatchTest, ClosingResetsTheBoundaryAndTheCaptionWithOrWithoutAFill) {
  struct Case {
    const char* what;
    std::vector<PointF> clicks;  // then the first again
    bool fills;
  };
  const Case cases[] = {
      {"three vertices close into a triangle", {{0, 0}, {36, 0}, {0, 36}}, true},
      {"two vertices enclose nothing", {{0, 0}, {36, 0}}, false},
  };
  addHatchH();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const int before = p.entCount;
    chooseHatch("h");
    clickClosed(c.clicks);
    EXPECT_EQ(p.entCount > before, c.fills);
    EXPECT_EQ(p.bndX1[0], 1000000.0f);
    EXPECT_EQ(p.bndY1[0], 1000000.0f);
    EXPECT_EQ(p.bndCount, 0);
    EXPECT_EQ(p.stepNo, 0);
    EXPECT_EQ(p.frmMain.caption, kResetCaption);
    EXPECT_EQ(p.funcName, "Place Hatch");
  }
}

// The hatch stays chosen. The second square's single line is offset by its first vertex: (100,
// 100) + (0, 6)–(12, 6) gives (100, 106)–(112, 106). Each fill gets its own undo group.
TEST_F(PlaceHatchTest, TheNextBoundaryFillsWithTheSameHatch) {
  addHatchH();
  chooseHatch("h");
  clickClosed({{0, 0}, {12, 0}, {12, 12}, {0, 12}});
  clickClosed({{100, 100}, {112, 100}, {112, 112}, {100, 112}});
  EXPECT_EQ(lines(), (std::vector<std::vector<float>>{{0, 6, 12, 6}, {100, 106, 112, 106}}));
  EXPECT_NE(p.undoGroup[0], p.undoGroup[1]);
}

// After three clicks, a move to (10, 30) restores the backdrop and draws three lines: the rubber
// band first, from the last vertex (36, 36), in white and dotted, and then the two committed
// edges.
TEST_F(PlaceHatchTest, ThePreviewDrawsTheRubberBandAndEveryEdgeOnce) {
  addHatchH();
  chooseHatch("h");
  d.moveAndClick(0, 0);
  d.moveAndClick(36, 0);
  d.moveAndClick(36, 36);
  d.canvas.reset();
  d.move(10, 30);
  EXPECT_EQ(d.canvas.log, (std::vector<std::string>{"restore", "line", "line", "line"}));
  const std::vector<CanvasOp> drawn = d.canvas.opsOfKind(CanvasOp::Line);
  ASSERT_EQ(drawn.size(), 3u);
  EXPECT_EQ((std::vector<float>{drawn[0].a, drawn[0].b, drawn[0].c, drawn[0].d}), (std::vector<float>{36, 36, 10, 30}));
  EXPECT_EQ(drawn[0].colour, kWhite);
  EXPECT_EQ(drawn[0].style, kDot);
}

TEST_F(PlaceHatchTest, NothingIsFilledWithoutALiveRowOfTheCurrentName) {
  addHatchH();
  addLineRow("??????", {0, 6}, {12, 6});  // a removed row
  for (const std::string current : {"??????", "gone"}) {
    SCOPED_TRACE(current);
    armPlaceHatch(current);
    clickClosed(kSquare36);
    EXPECT_EQ(p.entCount, 1);
    EXPECT_EQ(p.frmMain.entry.text, "Select a hatch first!");
    // The closed boundary stays, and the next click starts a new one.
    EXPECT_EQ(p.bndCount, 3);
    EXPECT_EQ(p.stepNo, 0);
  }
}

// The point row's cell of 1000 keeps the fill small enough to fit.
TEST_F(PlaceHatchTest, TheHundredthEdgeIsRefusedAndTheBoundaryStillCloses) {
  addPointRow("dots", {6, 6}, 1000);
  chooseHatch("dots");
  // A zig-zag of 100 points: 99 edges, then a click that would add the hundredth.
  for (int k = 0; k < 100; ++k) d.moveAndClick(float(k), k % 2 ? 40.0f : 0.0f);
  EXPECT_EQ(p.bndCount, 99);
  d.moveAndClick(200, 200);
  EXPECT_EQ(p.frmMain.entry.text, kOutOfMemoryMessage);
  EXPECT_EQ(p.bndCount, 99);
  EXPECT_EQ((PointF{p.ptBaseX, p.ptBaseY}), (PointF{99, 40}));
  d.moveAndClick(0, 0);
  EXPECT_EQ(p.bndCount, 0);
  EXPECT_EQ(p.frmMain.caption, kResetCaption);
}

// A fresh driver for each case starts with empty tables. In the first case 2400 / 12 = 200 cells
// each way is 40,000 cells. In the second, 100 by 100 cells of 24 each hold 4 elements. In the
// third, 10 by 10 = 100 lines meet only 50 free slots. Each refusal leaves the entities, the undo
// entries and the group number as they were, but clears the boundary.
TEST_F(PlaceHatchTest, AFillThatDoesNotFitIsRefusedWhole) {
  struct Case {
    const char* what;
    float side, cell;
    int elements;
    int entCount;
  };
  const Case cases[] = {
      {"more cells than origins", 2400, 12, 1, 1},
      {"more pieces than the piece table", 2400, 24, 4, 1},
      {"more survivors than entity slots", 120, 12, 1, kLastEntitySlot - 50},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    test::SurfaceDriver fresh;
    Program& q = fresh.p();
    q.frmMain.freecurs.caption = "Ortho/Off";
    for (int e = 0; e < c.elements; ++e) {
      q.htName[e] = "h", q.htType[e] = EntityType::Line, q.htCellW[e] = q.htCellH[e] = c.cell;
      q.htX1[e] = 0, q.htY1[e] = float(e + 1), q.htX2[e] = c.cell, q.htY2[e] = float(e + 1);
    }
    q.htCount = c.elements;
    q.htCurrent = "h";
    q.funcName = q.lastFunc = "Place Hatch";
    q.entCount = c.entCount;
    const int next = q.undoNext, group = q.undoGroupNo;
    for (const PointF v : std::vector<PointF>{{0, 0}, {c.side, 0}, {c.side, c.side}, {0, c.side}, {0, 0}})
      fresh.moveAndClick(v.x, v.y);
    EXPECT_EQ(q.frmMain.entry.text, kOutOfMemoryMessage);
    EXPECT_EQ(q.entCount, c.entCount);
    EXPECT_EQ(q.undoNext, next);
    EXPECT_EQ(q.undoGroupNo, group);
    EXPECT_EQ(q.bndCount, 0);
  }
}

// Whatever the sign of the steps, each case places its lines at y ≡ 6 (mod 12), the same 9 lines
// as the positive cell. A zero width fills nothing and shows no message.
TEST_F(PlaceHatchTest, AReversedCellStepFillsAsItsMagnitudeAndAZeroStepFillsNothing) {
  // The element as Create Hatch stores it from corners clicked each way round.
  struct Case {
    float cellW, cellH;
    PointF a, b;
    int lines;
  };
  const Case cases[] = {
      {12, 12, {0, 6}, {12, 6}, 9},
      {-12, 12, {-12, 6}, {0, 6}, 9},
      {12, -12, {0, -6}, {12, -6}, 9},
      {-12, -12, {-12, -6}, {0, -6}, 9},
      {0, 12, {0, 6}, {12, 6}, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.cellW << " by " << c.cellH);
    test::SurfaceDriver fresh;
    Program& q = fresh.p();
    q.htName[0] = "h", q.htType[0] = EntityType::Line, q.htCellW[0] = c.cellW, q.htCellH[0] = c.cellH;
    q.htX1[0] = c.a.x, q.htY1[0] = c.a.y, q.htX2[0] = c.b.x, q.htY2[0] = c.b.y;
    q.htCount = 1;
    q.htCurrent = "h";
    q.funcName = q.lastFunc = "Place Hatch";
    for (const PointF v : std::vector<PointF>{{0, 0}, {36, 0}, {36, 36}, {0, 36}, {0, 0}}) fresh.moveAndClick(v.x, v.y);
    EXPECT_EQ(q.entCount - 1, c.lines);
    for (int i = 1; i < q.entCount; ++i) EXPECT_EQ(std::fmod(q.entY1[i], 12.0f), 6) << i;
    EXPECT_EQ(q.frmMain.entry.text, "");
  }
}

// The first, one-cell triangle places the point (2, 2). The second boundary has no cell taking
// part, so it adds no entity and does not advance the undo group.
TEST_F(PlaceHatchTest, ABoundaryWithNoCellFillsNothingEvenAfterAnEarlierFill) {
  addPointRow("dots", {2, 2});
  chooseHatch("dots");
  clickClosed({{0, 0}, {5, 3}, {3, 5}});  // one cell: its point (2, 2) lies inside
  ASSERT_EQ(p.entCount, 2);
  const int group = p.undoGroupNo;
  clickClosed({{0, 0}, {5, 3}, {-5, 3}});  // two cells, neither taking part
  EXPECT_EQ(p.entCount, 2);
  EXPECT_EQ(p.undoGroupNo, group);  // no empty group for Undo to spend a press on
}

// With a turn of π/2 the horizontal pattern line becomes vertical, so three pieces each lie at x =
// 6, 18 and 30 once slivers under 1e-3 are left out.
TEST_F(PlaceHatchTest, ARotatedHatchIsTurnedBackAboutTheFirstVertex) {
  addHatchH();
  p.hatchRotation = kHalfPi;
  chooseHatch("h");
  clickClosed(kSquare36);
  // The lines of the pattern run vertically through the square the user clicked. Where a turned
  // vertex is not exact, a sliver a few millionths long may be cut off at a corner.
  std::vector<float> xs;
  for (const auto& l : lines()) {
    EXPECT_NEAR(l[0], l[2], 1e-3);
    EXPECT_GE(std::min(l[1], l[3]), -1e-3);
    EXPECT_LE(std::max(l[1], l[3]), 36 + 1e-3);
    if (std::hypot(l[2] - l[0], l[3] - l[1]) > 1e-3) xs.push_back(std::round(l[0]));
  }
  EXPECT_EQ(xs, (std::vector<float>{6, 6, 6, 18, 18, 18, 30, 30, 30}));
}

TEST_F(PlaceHatchTest, TheInsideTestTakesEveryEdgeHalfOpenOnTheSameSide) {
  // Triangle with its leftmost vertex A = (0, 5): the boundary turns back in x there.
  BoundaryPolygon b;
  setBoundary(b, {{0, 5}, {10, 0}, {10, 10}});
  struct Case {
    PointF point;
    bool inside;
  };
  const Case cases[] = {
      {{0, 20}, false},  // straight below the turning vertex
      {{0, -20}, false},  // straight above it
      {{5, 5}, true},
      {{-1, 5}, false},
      {{10, 5}, true},  // on the vertical edge: the two other edges decide
      {{5, 2.5f}, false},  // exactly on the upper edge, which is then not above the point
  };
  for (const Case& c : cases) EXPECT_EQ(InsideBoundary(b, c.point.x, c.point.y), c.inside) << c.point;

  // Where the boundary passes a vertex from left to right, the point below it counts once.
  setBoundary(b, {{0, 0}, {10, 5}, {20, 0}, {20, 30}, {0, 30}});
  // The point (10, 20) lies inside the pentagon. If both edges meeting at (10, 5) counted that
  // vertex, the point would be counted twice and fall outside.
  EXPECT_TRUE(InsideBoundary(b, 10, 20));
}

}  // namespace
}  // namespace tav
