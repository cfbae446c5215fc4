// The zoom buttons in the real main window, offscreen: "ZA" brings a drawing that lies wholly
// outside the view onto the surface.
#include <gtest/gtest.h>

#include <QImage>
#include <QTest>
#include <cmath>

#include "gui_program.h"
#include "platform/canvas.h"

namespace tav {
namespace {

TEST(ZoomGui, ZoomAllShowsADrawingThatLayOutsideTheView) {
  test::GuiProgram gui;
  ASSERT_TRUE(gui.exposed());
  Program& p = gui.p;
  QtPlatform& platform = gui.platform;
  ProgramWindows& windows = gui.windows;
  DrawingSurface* surface = gui.surface();

  // A triangle far to the right of and below the view of start-up.
  const float corners[][2] = {{5000, 4000}, {5600, 4000}, {5300, 4500}};
  for (int k = 0; k < 3; ++k) {
    const int i = p.entCount++;
    p.entType[i] = 1;
    p.entStatus[i] = Status::On;
    p.entColour[i] = p.curColour;
    p.entX1[i] = corners[k][0], p.entY1[i] = corners[k][1];
    p.entX2[i] = corners[(k + 1) % 3][0], p.entY2[i] = corners[(k + 1) % 3][1];
  }
  ASSERT_LT(platform.canvas.scaleLeft() + platform.canvas.scaleWidth(), 5000);

  QTest::mouseClick(windows.main().control("Command42"), Qt::LeftButton);  // "ZA"
  EXPECT_EQ(p.viewZoomAll, 1);

  const QImage shown = surface->grab().toImage();
  const QColor colour(redOf(p.curColour), greenOf(p.curColour), blueOf(p.curColour));
  // Whether the surface shows the colour at a point or one of its eight neighbours.
  auto shows = [&](QPointF at) {
    for (int dy = -1; dy <= 1; ++dy)
      for (int dx = -1; dx <= 1; ++dx)
        if (shown.pixelColor(int(std::lround(at.x())) + dx, int(std::lround(at.y())) + dy) == colour) return true;
    return false;
  };
  for (int k = 1; k <= 3; ++k) {
    const QPointF a = surface->toWidget(p.entX1[k], p.entY1[k]), b = surface->toWidget(p.entX2[k], p.entY2[k]);
    ASSERT_TRUE(surface->rect().contains(a.toPoint())) << "side " << k;
    int hits = 0;
    for (int n = 1; n < 10; ++n) hits += shows(a + (b - a) * (n / 10.0));
    EXPECT_EQ(hits, 9) << "side " << k;
  }
}

}  // namespace
}  // namespace tav
