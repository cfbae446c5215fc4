// The zoom buttons in the real main window, offscreen: "ZA" brings a drawing that lies wholly
// outside the view onto the surface.
#include <gtest/gtest.h>

#include <QImage>
#include <QTest>
#include <cmath>

#include "gui/surface_pixels.h"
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
    p.entType[i] = EntityType::Line;
    p.entStatus[i] = Status::On;
    p.entColour[i] = p.curColour;
    p.entX1[i] = corners[k][0], p.entY1[i] = corners[k][1];
    p.entX2[i] = corners[(k + 1) % 3][0], p.entY2[i] = corners[(k + 1) % 3][1];
  }
  ASSERT_LT(platform.canvas.scaleLeft() + platform.canvas.scaleWidth(), 5000);

  QTest::mouseClick(windows.main().control("Command42"), Qt::LeftButton);  // "ZA"
  EXPECT_EQ(p.viewZoomAll, 1);

  const QImage shown = surface->grab().toImage();
  const QColor colour = test::ColourOf(p.curColour);
  for (int k = 1; k <= 3; ++k) {
    const QPointF a = surface->toWidget(p.entX1[k], p.entY1[k]), b = surface->toWidget(p.entX2[k], p.entY2[k]);
    ASSERT_TRUE(surface->rect().contains(a.toPoint())) << "side " << k;
    EXPECT_EQ(test::AlongSegment(shown, a, b, colour), 9) << "side " << k;
  }
}

}  // namespace
}  // namespace tav
