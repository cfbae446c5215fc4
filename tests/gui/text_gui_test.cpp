// Place Text in the real main window, offscreen: a line typed on the drawing surface shows
// while it is typed, and Enter stores it and leaves its pixels in the current colour.
#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QTest>
#include <cmath>

#include "gui/surface_pixels.h"

namespace tav {
namespace {

// The pixels of `colour` inside the box from `from` to `to` (widget pixels).
int pixelsOf(const QImage& image, const QColor& colour, QPointF from, QPointF to) {
  int count = 0;
  for (int y = int(std::floor(from.y())); y <= int(std::ceil(to.y())); ++y)
    for (int x = int(std::floor(from.x())); x <= int(std::ceil(to.x())); ++x)
      count += image.valid(x, y) && image.pixelColor(x, y) == colour;
  return count;
}

TEST(TextGui, ALineTypedOnTheSurfaceShowsWhileTypedAndStaysInTheCurrentColour) {
  test::GuiProgram gui;
  ASSERT_TRUE(gui.exposed());
  Program& p = gui.p;
  DrawingSurface* surface = gui.surface();

  QTest::mouseClick(gui.windows.main().control("Command15"), Qt::LeftButton);  // "TP"
  ASSERT_EQ(p.funcName, "Place Text");
  QTest::mouseClick(surface, Qt::LeftButton, Qt::NoModifier, QPoint(40, 60));
  ASSERT_EQ(QApplication::focusWidget(), surface);
  for (char key : std::string("HELLO")) test::TypeKey(key);
  ASSERT_EQ(p.frmMain.Text3.text, "HELLO");

  // The box the line takes: from its drawing position, as wide as measured and one size high.
  const QPointF from = surface->toWidget(p.ptX[1], p.ptY[1]);
  const float width = p.platform.metrics.textWidth("HELLO", p.textFont, p.textSize, false);
  const QPointF to = surface->toWidget(p.ptX[1] + width, p.ptY[1] + p.textSize);
  ASSERT_GT(to.x() - from.x(), 10) << "the text is large enough to be seen";
  EXPECT_GT(pixelsOf(surface->grab().toImage(), Qt::white, from, to), 20) << "the line being typed";

  test::TypeKey('\r');
  ASSERT_EQ(p.entCount, 2);
  EXPECT_EQ(p.entType[1], EntityType::Text);
  EXPECT_EQ(p.entText[1], "HELLO");
  const QImage shown = surface->grab().toImage();
  const QColor colour = test::ColourOf(p.curColour);
  EXPECT_GT(pixelsOf(shown, colour, from, to), 20) << "the stored line";
  EXPECT_EQ(pixelsOf(shown, Qt::white, from, to), 0) << "the typed preview is gone";
  const QString screenshot = QStringLiteral(TAVOLIN_BUILD_DIR) + "/place_text.png";
  EXPECT_TRUE(shown.save(screenshot)) << screenshot.toStdString();
}

}  // namespace
}  // namespace tav
