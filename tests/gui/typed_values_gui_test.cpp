// Typed values in the real main window, offscreen: the first key on the drawing surface starts
// the entry line, which takes the rest of the distance and places Line's end point on Enter.
#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QLineEdit>
#include <QTest>
#include <algorithm>
#include <cmath>

#include "gui/surface_pixels.h"

namespace tav {
namespace {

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
  test::TypeKey('5');
  EXPECT_EQ(QApplication::focusWidget(), entry);
  EXPECT_EQ(entry->text().toStdString(), "5");
  test::TypeKey('\'');
  test::TypeKey('\r');

  ASSERT_EQ(p.entCount, 2);
  EXPECT_EQ(p.entX2[1] - p.entX1[1], 720);
  EXPECT_EQ(p.entY2[1], p.entY1[1]);
  EXPECT_EQ(entry->text().toStdString(), "");
  EXPECT_EQ(QApplication::focusWidget(), surface);

  // The line's pixels, as far as the surface shows it.
  const QImage shown = surface->grab().toImage();
  const QColor colour = test::ColourOf(p.curColour);
  const QPointF a = surface->toWidget(p.entX1[1], p.entY1[1]);
  const double right = std::min(surface->toWidget(p.entX2[1], p.entY2[1]).x(), double(surface->width() - 2));
  ASSERT_GT(right - a.x(), 100);
  EXPECT_EQ(test::AlongRow(shown, a, right, 1, 9, colour), 9);
}

// A refused Undo from the menu bar while a hatch scale is typed: the entry line says so, keeps
// the focus, and the next key goes after the digit typed before the click.
TEST(TypedValuesGui, ARefusedUndoInTheMiddleOfAValueLeavesItWhole) {
  test::GuiProgram gui;
  ASSERT_TRUE(gui.exposed());
  Program& p = gui.p;
  FormView& window = gui.windows.main();
  auto* entry = qobject_cast<QLineEdit*>(window.control("entry"));
  ASSERT_NE(entry, nullptr);

  window.menuAction("ht10")->trigger();  // Hatch > Scale
  ASSERT_EQ(QApplication::focusWidget(), entry);
  test::TypeKey('1');
  window.menuAction("undu")->trigger();  // nothing to undo in an empty drawing
  EXPECT_EQ(entry->text().toStdString(), "Nothing more to undo.");
  EXPECT_EQ(QApplication::focusWidget(), entry);
  test::TypeKey('.');
  EXPECT_EQ(entry->text().toStdString(), "1.");
  test::TypeKey('5');
  test::TypeKey('\r');
  EXPECT_EQ(p.hatchScale, 1.5f);
}

}  // namespace
}  // namespace tav
