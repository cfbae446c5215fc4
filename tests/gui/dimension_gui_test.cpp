// An ortho dimension placed in the real main window, offscreen: a line is drawn, its two ends
// are snapped with Ctrl held, and the third click places the dimension line above it.
#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QTest>
#include <cmath>

#include "gui/surface_pixels.h"

namespace tav {
namespace {

TEST(DimensionGui, AnOrthoDimensionOverALineIsStoredAndDrawn) {
  test::GuiProgram gui;
  ASSERT_TRUE(gui.exposed());
  Program& p = gui.p;
  DrawingSurface* surface = gui.surface();
  auto clickAt = [&](QPointF at, Qt::MouseButton button = Qt::LeftButton) {
    QTest::mouseMove(surface, at.toPoint());
    QTest::mouseClick(surface, button, Qt::NoModifier, at.toPoint());
  };

  QTest::mouseClick(gui.windows.main().control("Command1"), Qt::LeftButton);  // "LI"
  clickAt(QPointF(40, 300));
  clickAt(QPointF(340, 300));
  clickAt(QPointF(340, 300), Qt::RightButton);
  ASSERT_EQ(p.entCount, 2);

  QTest::mouseClick(gui.windows.main().control("Command11"), Qt::LeftButton);  // "OD"
  // The measured points are snapped onto the line's ends with the point snap held (Ctrl).
  QTest::keyPress(surface, Qt::Key_Control);
  clickAt(QPointF(42, 302));
  clickAt(QPointF(338, 298));
  QTest::keyRelease(surface, Qt::Key_Control);
  // With ortho on, the dimension line's place is taken straight above the second point.
  clickAt(QPointF(340, 200));

  ASSERT_EQ(p.entCount, 3);
  ASSERT_EQ(p.entType[2], EntityType::OrthoDimension);
  EXPECT_EQ(p.entX1[2], p.entX1[1]);
  EXPECT_EQ(p.entX2[2], p.entX2[1]);
  EXPECT_FALSE(p.entText[2].empty());

  // The dimension line between its two ends (E2, E1) shows in the current colour.
  const QImage shown = surface->grab().toImage();
  const QColor colour = test::ColourOf(p.curColour);
  const QPointF e2 = surface->toWidget(p.entX3[2], p.entY3[2]);
  const QPointF e1 = surface->toWidget(p.entX4[2], p.entY4[2]);
  ASSERT_GT(std::abs(e2.x() - e1.x()), 100);
  EXPECT_EQ(test::AlongRow(shown, e1, e2.x(), 3, 7, colour), 5);
}

}  // namespace
}  // namespace tav
