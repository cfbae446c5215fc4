// The real main window offscreen: a line begun before File > Close does not reach the new
// drawing, and the next line is drawn where the user clicks.
#include <gtest/gtest.h>

#include <QTest>

#include "gui/window_fixture.h"

namespace tav {
namespace {

using InterruptedCommandGui = test::WindowTest;

TEST_F(InterruptedCommandGui, ALineBegunBeforeCloseStartsAfreshInTheNewDrawing) {
  DrawingSurface* s = surface();
  QTest::mouseClick(window().control("Command1"), Qt::LeftButton);  // "LI"
  // Level points, so the ortho that is on at start-up keeps them.
  const QPoint oldStart(100, 150), start(300, 150), end(450, 150);
  QTest::mouseClick(s, Qt::LeftButton, Qt::NoModifier, oldStart);
  menu("fil5");  // File > Close, with nothing to save
  QTest::mouseMove(s, start);
  QTest::mouseClick(s, Qt::LeftButton, Qt::NoModifier, start);
  EXPECT_EQ(program.entCount, 1);
  EXPECT_EQ(window().windowTitle().toStdString(),
            "Tavolin 4.00    Drawing Name: untitled.zkd    Current Function: Line(Enter ending point of line:)");

  QTest::mouseMove(s, end);
  QTest::mouseClick(s, Qt::LeftButton, Qt::NoModifier, end);
  ASSERT_EQ(program.entCount, 2);
  EXPECT_EQ(linePixels(1), 9);
  const QColor pen = test::ColourOf(program.entColour[1]);
  EXPECT_EQ(alongSegment(QPointF(oldStart) + QPointF(10, 0), QPointF(start) - QPointF(10, 0), pen), 0)
      << "nothing drawn from the point given before the close";
}

}  // namespace
}  // namespace tav
