#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "engine/view.h"
#include "engine/view_fixture.h"
#include "mainwindow/main_events.h"

namespace tav {
namespace {

using Box = test::ViewFixture::Box;

struct ZoomTest : ::testing::Test {
  test::ViewFixture t;
  Program& p = t.p();

  // The buttons as the window presses them, through the event registry.
  void zoomAll() { ASSERT_TRUE(ClickControl(p, "Command42")); }
  void zoomOut() { ASSERT_TRUE(ClickControl(p, "Command44")); }
  // The scale, and the view window agreeing with it.
  void expectView(Box scale) {
    EXPECT_EQ(t.scale(), scale);
    EXPECT_EQ(t.window(), (Box{scale.a, scale.b, scale.a + scale.c, scale.b + scale.d}));
  }
};

TEST_F(ZoomTest, ZoomAllFitsTheDrawingWithTheSurfacesProportionsAndAMargin) {
  struct Case {
    const char* what;
    std::vector<std::vector<float>> lines;
    Box scale;
  };
  const Case cases[] = {
      // No height: the height follows from the width; the line runs along the top margin.
      {"horizontal line", {{0, 0, 1000, 0}}, {-25, -18.75f, 1050, 787.5f}},
      // No width: the width follows from the height, and what it gains lies to the right.
      {"vertical line", {{100, 0, 100, 300}}, {90, -7.5f, 420, 315}},
      // Coordinates are rounded to whole units, halves to even: 0.5 -> 0, 100.5 -> 100.
      {"halves", {{0.5f, 0.5f, 100.5f, 0.5f}}, {-2.5f, -1.875f, 105, 78.75f}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    p.entCount = 1;
    t.setView(0, 0, 1000, 750);
    p.viewZoomAll = 0;
    for (const auto& l : c.lines) t.line(l[0], l[1], l[2], l[3]);
    zoomAll();
    expectView(c.scale);
    EXPECT_EQ(p.viewZoomAll, 1);
  }
}

TEST_F(ZoomTest, ZoomAllCountsShownAndSelectedEntitiesWithThePointsOfTheirType) {
  t.line(0, 0, 100, 0);
  t.line(0, 0, 100, 300, Status::Sel);
  t.line(-5000, -5000, 5000, 5000, Status::Off);
  t.line(-5000, -5000, 5000, 5000, Status::Out);
  t.add(24, {-5000, -5000});
  zoomAll();
  expectView({-10, -7.5f, 420, 315});

  // A circle counts with its whole square; an arc with its three points only.
  p.entCount = 1;
  t.circle(100, 100, 50);
  const int arc = t.add(3, {100, 100, 200, 100, 300, 100, 250, 50});
  p.entRadius[arc] = 1000;
  zoomAll();
  expectView({43.75f, 45.3125f, 262.5f, 196.875f});
}

TEST_F(ZoomTest, ZoomAllMeasuresATextInItsOwnFontAndSize) {
  // The test metrics make "Text" at size 40 80 units wide, of which 0.95 counts: 76.
  const auto text = [&](double angle) {
    p.entCount = 1;
    const int i = t.add(6, {100, 200, 40});
    p.entText[i] = "Text";
    p.entFont[i] = "Arial";
    p.entAngle1[i] = angle;
  };
  text(0);  // corners (100, 200), (176, 200), (100, 240)
  zoomAll();
  expectView({98.1f, 198.575f, 79.8f, 59.85f});
  text(90);  // corners (100, 200), (100, 124), (140, 200)
  zoomAll();
  EXPECT_FLOAT_EQ(t.scale().a, 100 - 101.33333f * 0.025f);
  EXPECT_FLOAT_EQ(t.scale().b, 124 - 1.9f);
  EXPECT_FLOAT_EQ(t.scale().c, 101.33333f * 1.05f);
  EXPECT_FLOAT_EQ(t.scale().d, 79.8f);
}

TEST_F(ZoomTest, ZoomAllWithNothingToFitWidensOrMovesTheView) {
  // Nothing shown: the extents are the view's own, widened by 5 % about the same centre.
  t.line(0, 0, 10, 10, Status::Off);
  zoomAll();
  expectView({-25, -18.75f, 1050, 787.5f});

  // Every point on one: no size to fit, so only the corner moves onto the point.
  t.setView(0, 0, 1000, 750);
  t.add(5, {200.4f, 300.6f});
  zoomAll();
  expectView({200, 301, 1000, 750});
}

TEST_F(ZoomTest, AViewBeyondTheFloatRangeIsNotApplied) {
  t.line(-3e38f, 0, 3e38f, 0);
  zoomAll();
  expectView({0, 0, 1000, 750});

  t.setView(0, 0, 3.2e38f, 2.4e38f);
  zoomOut();
  expectView({0, 0, 3.2e38f, 2.4e38f});

  for (const Box& b : {Box{0, 0, 0, 750}, Box{0, 0, 1000, -1}, Box{3e38f, 0, 1e38f, 750}, Box{0, std::numeric_limits<float>::quiet_NaN(), 1000, 750}}) {
    SCOPED_TRACE(testing::Message() << b);
    EXPECT_FALSE(SetView(p, b.a, b.b, b.c, b.d));
  }
  expectView({0, 0, 3.2e38f, 2.4e38f});
}

TEST_F(ZoomTest, ZoomOutWidensByATenthAboutTheCentre) {
  t.line(0, 0, 10, 10);
  p.viewZoomAll = 1;
  zoomOut();
  expectView({-50, -37.5f, 1100, 825});
  zoomOut();
  expectView({-105, -78.75f, 1210, 907.5f});
  EXPECT_EQ(p.viewZoomAll, 1);
}

TEST_F(ZoomTest, AnEmptyDrawingKeepsTheViewAndTheFocusGoesToTheSurface) {
  p.frmMain.focus = "Command42";
  zoomAll();
  expectView({0, 0, 1000, 750});
  EXPECT_EQ(p.viewZoomAll, 0);
  EXPECT_EQ(p.frmMain.focus, "pic1");
  zoomOut();
  expectView({0, 0, 1000, 750});
  EXPECT_EQ(t.canvas.clears, 0);
}

// Records each run of the text procedure with the surface's scale width at that moment.
std::vector<float> g_textRuns;
void recordText(Program& p) { g_textRuns.push_back(p.canvas().scaleWidth()); }

TEST_F(ZoomTest, TheTextOfTheFunctionIsDrawnAgainAfterEachZoomAndTheFunctionGoesOn) {
  g_textRuns.clear();
  CommandProcs row = p.commands.row("Place Text");
  row.text = recordText;
  p.commands.add(row);
  p.funcName = p.lastFunc = "Place Text";
  p.stepNo = 2;
  p.frmMain.caption = "a caption left over";
  t.line(0, 0, 2000, 0);

  zoomAll();
  zoomOut();
  ASSERT_TRUE(ClickControl(p, "Command43"));
  t.click(0, 0);
  t.click(100, 400);
  EXPECT_EQ(g_textRuns, (std::vector<float>{2100, 2310, 100}));
  EXPECT_EQ(t.canvas.log.back(), "take");  // after the repaint, which took the backdrop
  EXPECT_EQ(p.funcName, "Place Text");
  EXPECT_EQ(p.stepNo, 2);
  EXPECT_EQ(p.frmMain.caption,
            "Tavolin 4.00    Drawing Name: untitled.zkd    Current Function: Place Text(Enter new location of text "
            "line:)");
}

}  // namespace
}  // namespace tav
