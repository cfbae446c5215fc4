// The Edits palette in the real windows, offscreen: two lines picked with Object Select, a right
// click shows the palette with its fifteen buttons, and its "Copy" with two clicks on the surface
// shows the copies where the drawing says they are. A screenshot of the main window with the
// palette beside it is left in the build folder.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QImage>
#include <QPainter>
#include <QTest>
#include <cmath>

#include "gui/gui_program.h"
#include "gui/surface_pixels.h"

namespace tav {
namespace {

TEST(EditsGui, ThePaletteCopiesTwoPickedLines) {
  test::GuiProgram gui;
  ASSERT_TRUE(gui.exposed());
  Program& program = gui.p;
  ProgramWindows& windows = gui.windows;
  DrawingSurface* surface = gui.surface();

  test::DrawLines(gui, {{QPoint(60, 60), QPoint(200, 60)}, {QPoint(60, 100), QPoint(200, 100)}});
  ASSERT_EQ(program.entCount, 3);

  QTest::mouseClick(windows.main().control("Command20"), Qt::LeftButton);  // "OS"
  QTest::mouseClick(surface, Qt::LeftButton, Qt::NoModifier, QPoint(130, 60));
  QTest::mouseClick(surface, Qt::LeftButton, Qt::NoModifier, QPoint(130, 100));
  ASSERT_EQ(program.entStatus[1], Status::Sel);
  ASSERT_EQ(program.entStatus[2], Status::Sel);
  QTest::mouseClick(surface, Qt::RightButton, Qt::NoModifier, QPoint(300, 200));

  FormView* palette = windows.view("frmedit");
  ASSERT_NE(palette, nullptr);
  ASSERT_TRUE(test::Exposed(palette));
  EXPECT_EQ(palette->windowTitle(), "Edits");
  EXPECT_TRUE(palette->windowFlags() & Qt::Tool);
  QStringList captions;
  for (int k = 1; k <= 15; ++k) {
    auto* button = qobject_cast<QAbstractButton*>(palette->control("Command" + std::to_string(k)));
    ASSERT_NE(button, nullptr) << k;
    EXPECT_TRUE(button->isVisible()) << k;
    captions << button->text();
  }
  EXPECT_EQ(captions.join(","), "Break,Trim,Stretch,Copy,Mirror Copy,Radial Copy,Rotate,Move,Scale,Change,Fillet,"
                                "Deselect All,Concentric Copy,Delete,Cancel");

  // The main window with the palette beside it.
  const QImage main = windows.main().grab().toImage(), tool = palette->grab().toImage();
  QImage both(main.width() + tool.width(), std::max(main.height(), tool.height()), QImage::Format_RGB32);
  both.fill(Qt::darkGray);
  QPainter painter(&both);
  painter.drawImage(0, 0, main);
  painter.drawImage(main.width(), 0, tool);
  painter.end();
  const QString screenshot = QStringLiteral(TAVOLIN_BUILD_DIR) + "/edits_palette.png";
  EXPECT_TRUE(both.save(screenshot)) << screenshot.toStdString();

  QTest::mouseClick(palette->control("Command4"), Qt::LeftButton);  // "Copy"
  ASSERT_EQ(program.funcName, "Copy");
  EXPECT_FALSE(palette->isVisible());
  QTest::mouseClick(surface, Qt::LeftButton, Qt::NoModifier, QPoint(60, 60));
  QTest::mouseMove(surface, QPoint(60, 200));
  QTest::mouseClick(surface, Qt::LeftButton, Qt::NoModifier, QPoint(60, 200));
  ASSERT_EQ(program.entCount, 5);

  const QImage shown = surface->grab().toImage();
  const QColor colour = test::ColourOf(program.entColour[3]);
  for (int i : {3, 4}) {
    const QPointF a = surface->toWidget(program.entX1[i], program.entY1[i]);
    const QPointF b = surface->toWidget(program.entX2[i], program.entY2[i]);
    EXPECT_NEAR(a.y() - surface->toWidget(program.entX1[i - 2], program.entY1[i - 2]).y(), 140, 1.5) << i;
    EXPECT_EQ(test::AlongSegment(shown, a, b, colour), 9) << "copy in slot " << i;
  }
}

}  // namespace
}  // namespace tav
