/*
 * Tests Utilities > Measure Area through clicks on the surface. Closing a boundary shows its area
 * in the numeric style's unit, goes back to the previous function Line and clears the boundary,
 * adding no entity or undo entry. BoundaryArea is also checked directly on stored boundaries under
 * the even-odd rule. Further tests cover abandoning on a repeated last vertex, the 99-edge limit,
 * and the preview.
 */
#include "libraries/measure_area.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "database/entity_store.h"
#include "hatch_fixture.h"
#include "program/program.h"

namespace tav {
namespace {

using test::CanvasOp;
using test::HatchTest;

// The caption once Measure Area hands back to Line and its first prompt.
constexpr char kLinePrompt[] =
    "Tavolin 4.00    Drawing Name: untitled.zkd    Current Function: Line(Enter beginning point of line:)";

// The rectangle and the triangle both enclose 7200, so they show the same .35'. The 2400 square
// encloses 5,760,000, which is 800 times as much, and shows 277.78', 800 times 0.347.
TEST_F(HatchTest, MeasureAreaShowsTheAreaInTheDisplayUnit) {
  struct Case {
    const char* what;
    std::vector<PointF> vertices;
    std::string style;
    int comma;
    std::string shown;
  };
  const std::vector<PointF> square2400 = {{0, 0}, {2400, 0}, {2400, 2400}, {0, 2400}};
  const Case cases[] = {
      {"a rectangle of 120 by 60", {{0, 0}, {120, 0}, {120, 60}, {0, 60}}, "us", 0, ".35' Square"},
      {"a right triangle", {{0, 0}, {120, 0}, {0, 120}}, "2f", 0, ".35' Square"},
      {"a square of 2400", square2400, "3i", 0, "277.78' Square"},
      {"in metric", square2400, "br", 0, "25.81m Square"},
      {"in comma metric", square2400, "br", 1, "25,81m Square"},
      {"one edge encloses nothing", {{0, 0}, {120, 0}}, "us", 0, ".00' Square"},
  };
  // Each case arms the function again, because closing returns to Line. decimalComma switches only
  // the decimal mark, as the two metric cases show.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    p.numStyle = c.style;
    p.decimalComma = std::int16_t(c.comma);
    armMeasureArea();
    clickClosed(c.vertices);
    EXPECT_EQ(p.frmMain.entry.text, c.shown);
    EXPECT_EQ(p.frmMain.Text3.text, "");
    EXPECT_EQ(p.funcName, "Line");  // back to the function before
    EXPECT_EQ(p.stepNo, 0);
    EXPECT_EQ(p.frmMain.caption, kLinePrompt);
    // A cleared boundary has its first vertex set to 1000000 and its count set to 0.
    EXPECT_EQ(p.bndX1[0], 1000000.0f);
    EXPECT_EQ(p.bndCount, 0);
  }
  // After every case slot 0 is still the only entity slot in use and no undo entry exists, so
  // measuring adds nothing to the drawing.
  EXPECT_EQ(p.entCount, 1);
  EXPECT_EQ(p.undoNext, 0);
}

// In the bow-tie each of the two triangles has area 25, giving 50. The square gone round twice
// wraps every point an even number of times, so nothing counts. The sliver has a base of 2 on x =
// 0 and its apex at x = 1000, so its area is 1000. The tolerance scales with the area.
TEST(BoundaryArea, IsExactByTheEvenOddRule) {
  struct Case {
    const char* what;
    std::vector<PointF> vertices;
    double area;
  };
  const Case cases[] = {
      {"a thin rectangle, 2 by 60", {{0, 0}, {2, 0}, {2, 60}, {0, 60}}, 120},
      {"the same clicked the other way round", {{0, 60}, {2, 60}, {2, 0}, {0, 0}}, 120},
      {"a crossing boundary counts both its loops", {{0, 0}, {10, 10}, {10, 0}, {0, 10}}, 50},
      {"a square gone round twice encloses nothing",
       {{0, 0}, {10, 0}, {10, 10}, {0, 10}, {0, 0}, {10, 0}, {10, 10}, {0, 10}}, 0},
      {"a sliver", {{0, 0}, {1000, 1}, {0, 2}}, 1000},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    BoundaryPolygon b;
    test::HatchTest::setBoundary(b, c.vertices);
    EXPECT_NEAR(BoundaryArea(b), c.area, 1e-9 * (1 + c.area));
  }
}

// A click on the vertex just placed ends the measurement with no area shown and returns to Line.
TEST_F(HatchTest, AClickOnTheLastVertexAbandonsTheMeasurement) {
  armMeasureArea();
  d.moveAndClick(0, 0);
  d.moveAndClick(120, 0);
  d.moveAndClick(120, 60);
  d.moveAndClick(120, 60);
  EXPECT_EQ(p.frmMain.entry.text, "");
  EXPECT_EQ(p.funcName, "Line");
  EXPECT_EQ(p.bndCount, 0);
}

// 100 clicks make 99 edges, and the click at (200, 200) is refused. The base point stays at the
// last accepted vertex: k = 99 is odd, so (99, 40). Clicking the first vertex still closes and
// shows an area.
TEST_F(HatchTest, MeasureAreaTakesNinetyNineEdgesAndStillCloses) {
  armMeasureArea();
  for (int k = 0; k < 100; ++k) d.moveAndClick(float(k), k % 2 ? 40.0f : 0.0f);
  d.moveAndClick(200, 200);
  EXPECT_EQ(p.frmMain.entry.text, kOutOfMemoryMessage);
  EXPECT_EQ(p.bndCount, 99);
  EXPECT_EQ((PointF{p.ptBaseX, p.ptBaseY}), (PointF{99, 40}));
  d.moveAndClick(0, 0);
  EXPECT_NE(p.frmMain.entry.text.find(" Square"), std::string::npos);
}

// On a move the preview restores the backdrop and then draws the committed edge and the rubber
// band. The edge to (−500, 0) keeps its full coordinates even though it lies beyond the view.
TEST_F(HatchTest, MeasureAreaPreviewDrawsUnclippedEdgesAndTheResultWipesThem) {
  armMeasureArea();
  d.moveAndClick(0, 0);
  d.moveAndClick(-500, 0);  // beyond the view: drawn all the same
  d.canvas.reset();
  d.move(0, 60);
  EXPECT_EQ(d.canvas.log, (std::vector<std::string>{"restore", "line", "line"}));
  const CanvasOp& edge = d.canvas.ops[1];
  EXPECT_EQ((std::vector<float>{edge.a, edge.b, edge.c, edge.d}), (std::vector<float>{0, 0, -500, 0}));

  d.moveAndClick(0, 0);
  EXPECT_TRUE(d.canvas.ops.empty());  // the backdrop is back
}

}  // namespace
}  // namespace tav
