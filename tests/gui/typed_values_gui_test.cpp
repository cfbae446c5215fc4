// Typed values in the real main window, offscreen: the first key on the drawing surface starts
// the entry line, which takes the rest of the distance and places Line's end point on Enter.
#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QLineEdit>
#include <QTest>
#include <algorithm>
#include <cmath>

#include "gui_program.h"

namespace tav {
namespace {

// A key as the keyboard gives it: pressed and released on the widget that has the focus at
// each moment.
void typeKey(char key) {
  QTest::keyPress(QApplication::focusWidget(), key);
  QTest::keyRelease(QApplication::focusWidget(), key);
}

TEST(TypedValuesGui, FiveFeetTypedAfterTheFirstClickDrawTheLine) {
  test::GuiProgram gui;
  ASSERT_TRUE(gui.exposed());
  Program& p = gui.p;
  ProgramWindows& windows = gui.windows;
  DrawingSurface* surface = gui.surface();
  auto* entry = qobject_cast<QLineEdit*>(windows.main().control("entry"));
  ASSERT_NE(entry, nullptr);

  QTest::mouseClick(windows.main().control("Command1"), Qt::LeftButton);  // "LI"
  QTest::mouseClick(surface, Qt::LeftButton, Qt::NoModifier, QPoint(10, 60));
  ASSERT_EQ(QApplication::focusWidget(), surface);
  typeKey('5');
  EXPECT_EQ(QApplication::focusWidget(), entry);
  EXPECT_EQ(entry->text().toStdString(), "5");
  typeKey('\'');
  typeKey('\r');

  ASSERT_EQ(p.entCount, 2);
  EXPECT_EQ(p.entX2[1] - p.entX1[1], 720);
  EXPECT_EQ(p.entY2[1], p.entY1[1]);
  EXPECT_EQ(entry->text().toStdString(), "");
  EXPECT_EQ(QApplication::focusWidget(), surface);

  // The line's pixels, as far as the surface shows it.
  const QImage shown = surface->grab().toImage();
  const QColor colour(redOf(p.curColour), greenOf(p.curColour), blueOf(p.curColour));
  const QPointF a = surface->toWidget(p.entX1[1], p.entY1[1]);
  const double right = std::min(surface->toWidget(p.entX2[1], p.entY2[1]).x(), double(surface->width() - 2));
  ASSERT_GT(right - a.x(), 100);
  int hits = 0;
  for (int n = 1; n < 10; ++n) {
    const int x = int(std::lround(a.x() + (right - a.x()) * n / 10.0)), y = int(std::lround(a.y()));
    bool hit = false;
    for (int dy = -1; dy <= 1; ++dy) hit = hit || shown.pixelColor(x, y + dy) == colour;
    hits += hit;
  }
  EXPECT_EQ(hits, 9);
}

}  // namespace
}  // namespace tav
