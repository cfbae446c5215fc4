/*
 * Tests Zoom Window and the window selections on a ViewFixture surface showing 0..1000 x 0..750.
 * Two left clicks give the corners of a window. Once armed with Command43, Zoom Window takes that
 * window as the view, then returns to the running function and rebuilds the caption for it. Window
 * Select and Window Select Filtered instead mark entities whose points all lie inside. Further
 * cases cover the rubber band, a window too narrow to zoom, per-type point rules, ellipse axes and
 * the filter criteria.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/view_fixture.h"
#include "engine/window_select.h"
#include "mainwindow/main_events.h"

namespace tav {
namespace {

// The colour used by the filter's colour criterion.
constexpr Rgb kRed = makeRgb(255, 0, 0);
// When Zoom Window ends, the caption is built again for the function that is current.
constexpr char kLineCaption[] =
    "Tavolin 4.00    Drawing Name: untitled.zkd    Current Function: Line(Enter beginning point of line:)";
// Step 1 of Line asks for the end point, so this is the caption a Line under way gets back.
constexpr char kLineAtStep1Caption[] =
    "Tavolin 4.00    Drawing Name: untitled.zkd    Current Function: Line(Enter ending point of line:)";

struct WindowTest : ::testing::Test {
  test::ViewFixture t;
  Program& p = t.p();

  // Starting values the tests expect to be replaced: the caption must be rebuilt, not kept.
  WindowTest() {
    p.frmMain.freecurs.caption = "Ortho/Off";
    p.frmMain.caption = "a caption left over";
  }
  void window(float x1, float y1, float x2, float y2) {
    t.click(x1, y1);
    t.click(x2, y2);
  }
  void startSelect(const std::string& function) { p.funcName = p.lastFunc = function; }
  // ASSERT in a void helper stops the test if the control cannot be clicked.
  void armZoomWindow() { ASSERT_TRUE(ClickControl(p, "Command43")); }  // "ZW"
};

TEST_F(WindowTest, ZoomWindowTakesTheWindowsWidthAndKeepsTheViewsProportions) {
  // The same window given by three pairs of opposite corners; each must normalise to 100..300 x
  // 100..400.
  const float corners[][4] = {{300, 400, 100, 100}, {100, 100, 300, 400}, {300, 100, 100, 400}};
  for (const auto& c : corners) {
    SCOPED_TRACE(testing::Message() << c[0] << ", " << c[1]);
    t.setView(0, 0, 1000, 750);
    p.stepNo = 1;  // a Line under way goes on
    armZoomWindow();
    EXPECT_EQ(p.frmMain.snaplab.caption, "Zoom Window is on:");
    EXPECT_EQ(p.frmMain.caption,
              "Tavolin 4.00    Drawing Name: untitled.zkd    Current Function: Zoom Window(Place window around area.)");
    window(c[0], c[1], c[2], c[3]);
    // The window is 200 wide and 300 tall. The view keeps its 1000:750 shape, so the height
    // follows the width: 200 x 0.75 = 150, giving 100..300 x 100..250.
    EXPECT_EQ(t.scale(), (test::ViewFixture::Box{100, 100, 200, 150}));
    EXPECT_EQ(t.window(), (test::ViewFixture::Box{100, 100, 300, 250}));
    EXPECT_EQ(p.frmMain.snaplab.caption, "");
    EXPECT_EQ(p.frmMain.caption, kLineAtStep1Caption);
    // The corner count is back at 0, ready for a fresh window.
    EXPECT_EQ(p.winCount, 0);
    EXPECT_EQ(p.funcName, "Line");
    EXPECT_EQ(p.stepNo, 1);
  }
}

TEST_F(WindowTest, ZoomingAgainZoomsFurtherAtTheSameProportions) {
  armZoomWindow();
  window(100, 100, 300, 400);
  armZoomWindow();
  window(150, 120, 160, 121);
  // 10 wide gives a height of 10 x 0.75 = 7.5 from the corner (150, 120); the picked height of 1
  // is dropped.
  EXPECT_EQ(t.scale(), (test::ViewFixture::Box{150, 120, 10, 7.5f}));
}

TEST_F(WindowTest, ANarrowZoomWindowIsIgnoredAndEndsTheMode) {
  armZoomWindow();
  const int clears = t.canvas.clears;
  // A window 0.04 wide is refused: the view stays and the mode still ends.
  window(100, 100, 100.04f, 400);
  EXPECT_EQ(t.scale(), (test::ViewFixture::Box{0, 0, 1000, 750}));
  EXPECT_EQ(p.frmMain.snaplab.caption, "");
  EXPECT_EQ(p.frmMain.caption, kLineCaption);
  EXPECT_EQ(p.winCount, 0);
  // An unchanged clear count shows that no repaint happened.
  EXPECT_EQ(t.canvas.clears, clears);
}

TEST_F(WindowTest, ArmingTwiceStillEndsWithTheCaptionOfTheFunction) {
  armZoomWindow();
  armZoomWindow();
  window(100, 100, 300, 400);
  EXPECT_EQ(p.frmMain.caption, kLineCaption);
}

TEST_F(WindowTest, DuringBlankLineTheCaptionNamesTheFunctionWaitingForThePoint) {
  t.click(100, 100);  // Line at step 1
  ASSERT_TRUE(ClickControl(p, "blank"));
  for (const bool rightClick : {false, true}) {
    SCOPED_TRACE(rightClick ? "right click" : "window");
    armZoomWindow();
    // A right click ends Zoom Window without a window; either way Blank Line stays current.
    if (rightClick)
      t.click(0, 0, t.kRight);
    else
      window(100, 100, 300, 400);
    EXPECT_EQ(p.funcName, "Blank Line");
    EXPECT_EQ(p.frmMain.caption, kLineAtStep1Caption);
  }
}

TEST_F(WindowTest, ZoomWindowTakesPrecedenceOverASelectFunction) {
  startSelect("Window Select");
  const int inside = t.line(150, 150, 200, 200);
  // Set beforehand so the next check shows that arming clears it.
  p.viewZoomAll = 1;
  armZoomWindow();
  EXPECT_EQ(p.viewZoomAll, 0);
  window(100, 100, 300, 400);
  // The line lies inside the window but stays On: the clicks went to the zoom, not the selection.
  EXPECT_EQ(p.entStatus[inside], Status::On);
  EXPECT_EQ(t.scale().c, 200);
}

TEST_F(WindowTest, TheRubberBandIsDrawnOverTheBackdropOnly) {
  startSelect("Window Select");
  t.click(100, 100);
  t.move(300, 200);
  t.move(250, 150);
  const auto lines = t.canvas.opsOfKind(test::CanvasOp::Line);
  ASSERT_EQ(lines.size(), 4u);
  // The sides of the band from (100, 100) to (250, 150), starting down from the first corner and
  // ending back at it.
  const float expected[][4] = {{100, 100, 100, 150}, {100, 150, 250, 150}, {250, 150, 250, 100}, {250, 100, 100, 100}};
  for (int k = 0; k < 4; ++k) {
    EXPECT_EQ((std::vector<float>{lines[k].a, lines[k].b, lines[k].c, lines[k].d}),
              (std::vector<float>(expected[k], expected[k] + 4)));
    EXPECT_EQ(lines[k].colour, kWhite);
    EXPECT_EQ(lines[k].style, kDot);
  }
  // The band leaves the backdrop empty, in the white dotted pen that the fixture set.
  EXPECT_TRUE(t.canvas.backdrop.empty());
}

TEST_F(WindowTest, WindowSelectTakesShownEntitiesWhosePointsAllLieInside) {
  startSelect("Window Select");
  // A radius of 50 just touches the window's edges, so it counts as inside; 51 passes them.
  const int fits = t.circle(50, 50, 50);
  const int tooBig = t.circle(50, 50, 51);
  const int onEdge = t.add(5, {100, 0});
  const int selected = t.add(5, {20, 20}, Status::Sel);
  const int hidden = t.add(5, {20, 20}, Status::Off);
  const int removed = t.add(5, {20, 20}, Status::Out);
  // Type 24 stays On even with its point inside.
  const int header = t.add(24, {20, 20});
  // An arc counts with its three points, whatever its bulge; a text with its draw position.
  const int arc = t.add(3, {50, 50, 10, 50, 90, 50, 50, 10});
  p.entRadius[arc] = 200;
  // 10000 goes into x2, a text's size, yet only the draw position counts.
  const int longText = t.add(6, {90, 90, 10000});
  // Corners given high to low; the window is stored low to high.
  window(100, 100, 0, 0);
  EXPECT_EQ(p.entStatus[fits], Status::Sel);
  EXPECT_EQ(p.entStatus[tooBig], Status::On);
  EXPECT_EQ(p.entStatus[onEdge], Status::Sel);
  EXPECT_EQ(p.entStatus[selected], Status::Sel);
  EXPECT_EQ(p.entStatus[hidden], Status::Off);
  EXPECT_EQ(p.entStatus[removed], Status::Out);
  EXPECT_EQ(p.entStatus[header], Status::On);
  EXPECT_EQ(p.entStatus[arc], Status::Sel);
  EXPECT_EQ(p.entStatus[longText], Status::Sel);
  // The window is kept normalised; the function goes on.
  EXPECT_EQ((std::vector<float>{p.winX1, p.winY1, p.winX2, p.winY2}), (std::vector<float>{0, 0, 100, 100}));
  EXPECT_EQ(p.winCount, 0);
  EXPECT_EQ(p.funcName, "Window Select");
}

TEST_F(WindowTest, EachTypeNeedsEveryOneOfItsPointsInside) {
  startSelect("Window Select");
  // Per type: the fields (1..5) of the points that must lie inside. Every other field lies
  // outside, so a test that looked at one of them would leave the entity unselected.
  struct Case {
    int type;
    std::vector<int> fields;
  };
  const Case cases[] = {{1, {1, 2}},    {3, {2, 3, 4}}, {5, {1}},    {6, {1}},
                        {7, {3, 4, 5}}, {8, {2, 5}},    {9, {2, 3}}, {10, {4, 5}}};
  for (const Case& c : cases) {
    // out runs over each listed field, then one past the end, where every point is inside.
    for (size_t out = 0; out <= c.fields.size(); ++out) {
      SCOPED_TRACE(testing::Message() << "type " << c.type << ", point " << out << " outside");
      p.entCount = 1;
      // All ten coordinates start at 900, outside the 0..100 window.
      std::vector<float> points(10, 900);
      for (size_t k = 0; k < c.fields.size(); ++k) {
        // The field at index out moves to x 101, just past the right edge; the others sit at x 10,
        // 11, and so on, with y 20.
        const float v = k == out ? 101 : 10 + float(k);
        points[2 * (c.fields[k] - 1)] = v, points[2 * (c.fields[k] - 1) + 1] = 20;
      }
      const int i = t.add(c.type, points);
      window(0, 0, 100, 100);
      EXPECT_EQ(p.entStatus[i], out == c.fields.size() ? Status::Sel : Status::On);
    }
  }
}

TEST_F(WindowTest, AnEllipseNeedsTheFourEndsOfItsAxes) {
  startSelect("Window Select");
  // Centre (50, 50), first axis to (90, 50), second semi-axis 0.5 x 40 = 20 up and down.
  const int fits = t.add(4, {90, 50, 50, 50, 0.5f});
  const int tall = t.add(4, {90, 50, 50, 50, 1.3f});     // 52 up and down
  // The first axis runs from (50, 5) to the centre, 45 long, reaching y 5 and 95; the second is
  // 0.5 x 45 = 22.5 across, so all four ends are inside.
  const int tilted = t.add(4, {50, 5, 50, 50, 0.5f});    // first axis 45 up and down
  // 1.3 x 40 = 52 each side reaches x -2 and 102, both outside.
  const int tiltedTall = t.add(4, {50, 10, 50, 50, 1.3f});  // 52 left and right
  window(0, 0, 100, 100);
  EXPECT_EQ(p.entStatus[fits], Status::Sel);
  EXPECT_EQ(p.entStatus[tall], Status::On);
  EXPECT_EQ(p.entStatus[tilted], Status::Sel);
  EXPECT_EQ(p.entStatus[tiltedTall], Status::On);
}

TEST_F(WindowTest, WindowSelectFilteredTakesOnlyWhatPassesEveryCriterion) {
  startSelect("Window Select Filtered");
  // Every entity lies inside the window; each differs from the first in one property.
  const auto point = [&](int type, int layer, Rgb colour, int style) {
    // Every coordinate at 50 puts each point at the window's centre, so only the filter decides.
    const int i = t.add(type, std::vector<float>(10, 50));
    p.entLayer[i] = std::int16_t(layer), p.entColour[i] = colour, p.entStyle[i] = std::int16_t(style);
    return i;
  };
  struct Case {
    const char* criterion;
    void (*set)(Program&);
  };
  const Case cases[] = {
      {"none: every criterion at its any-value", [](Program&) {}},
      {"layer", [](Program& q) { q.filtLayer = 3; }},
      {"type", [](Program& q) { q.filtType = 5; }},
      {"colour", [](Program& q) { q.filtColour = kRed; }},
      {"style", [](Program& q) { q.filtStyle = 2; }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.criterion);
    p.entCount = 1;
    // -1 for layer, type and style, and the surface's back colour for colour, are the any-values;
    // each case then narrows one of them.
    p.filtLayer = p.filtType = p.filtStyle = -1;
    p.filtColour = p.frmMain.pic1.backColour;
    c.set(p);
    // Each other entity differs from this one in a single property, so only the criterion on that
    // property drops it.
    const int match = point(5, 3, kRed, 2);
    const int otherLayer = point(5, 4, kRed, 2), otherType = point(1, 3, kRed, 2);
    const int otherColour = point(5, 3, kWhite, 2), otherStyle = point(5, 3, kRed, 0);
    window(0, 0, 100, 100);
    const std::string k = c.criterion;
    EXPECT_EQ(p.entStatus[match], Status::Sel);
    EXPECT_EQ(p.entStatus[otherLayer], k == "layer" ? Status::On : Status::Sel);
    EXPECT_EQ(p.entStatus[otherType], k == "type" ? Status::On : Status::Sel);
    EXPECT_EQ(p.entStatus[otherColour], k == "colour" ? Status::On : Status::Sel);
    EXPECT_EQ(p.entStatus[otherStyle], k == "style" ? Status::On : Status::Sel);
  }
}

TEST_F(WindowTest, TheDimensionTypeStandsForEveryTypeAboveText) {
  startSelect("Window Select Filtered");
  p.filtType = 7;
  std::vector<int> byType(11);
  // One entity of each type 1..10 at one point; byType[0] is unused.
  for (int type = 1; type <= 10; ++type) byType[type] = t.add(type, std::vector<float>(10, 50));
  window(0, 0, 100, 100);
  for (int type = 1; type <= 10; ++type)
    EXPECT_EQ(p.entStatus[byType[type]], type >= 7 ? Status::Sel : Status::On) << type;
}

TEST_F(WindowTest, ASelectionRepaintsEvenWhenItTakesNothing) {
  startSelect("Window Select");
  const int clears = t.canvas.clears;
  window(0, 0, 100, 100);
  // A window over empty ground still clears the canvas once and leaves focus on pic1.
  EXPECT_EQ(t.canvas.clears, clears + 1);
  EXPECT_EQ(p.frmMain.focus, "pic1");
}

}  // namespace
}  // namespace tav
