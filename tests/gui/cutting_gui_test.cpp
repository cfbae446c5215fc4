// Trim in the real windows, offscreen: a level line picked with Object Select on its left part
// and trimmed to an upright line keeps only that part on the screen. A screenshot of the result
// is left in the build folder.
#include <gtest/gtest.h>

#include <QImage>
#include <QTest>

#include "gui/gui_program.h"
#include "gui/surface_pixels.h"

namespace tav {
namespace {

TEST(CuttingGui, TrimLeavesThePickedPartOfALine) {
  test::GuiProgram gui;
  ASSERT_TRUE(gui.exposed());
  Program& program = gui.p;
  ProgramWindows& windows = gui.windows;
  DrawingSurface* surface = gui.surface();

  test::DrawLines(gui, {{QPoint(60, 100), QPoint(300, 100)}, {QPoint(200, 40), QPoint(200, 200)}});
  ASSERT_EQ(program.entCount, 3);

  QTest::mouseClick(windows.main().control("Command20"), Qt::LeftButton);  // "OS"
  QTest::mouseClick(surface, Qt::LeftButton, Qt::NoModifier, QPoint(100, 100));
  ASSERT_EQ(program.entStatus[1], Status::Sel);
  QTest::mouseClick(surface, Qt::RightButton, Qt::NoModifier, QPoint(400, 300));
  FormView* palette = windows.view("frmedit");
  ASSERT_NE(palette, nullptr);
  ASSERT_TRUE(test::Exposed(palette));
  QTest::mouseClick(palette->control("Command2"), Qt::LeftButton);  // "Trim"
  ASSERT_EQ(program.funcName, "Trim");
  QTest::mouseClick(surface, Qt::LeftButton, Qt::NoModifier, QPoint(202, 60));  // beside the upright
  ASSERT_EQ(program.entCount, 4);
  EXPECT_EQ(program.entStatus[1], Status::Out);
  EXPECT_EQ(program.funcName, "Object Select");

  const QImage shown = surface->grab().toImage();
  const QString screenshot = QStringLiteral(TAVOLIN_BUILD_DIR) + "/trim.png";
  EXPECT_TRUE(shown.save(screenshot)) << screenshot.toStdString();
  const QColor colour = test::ColourOf(program.entColour[3]);
  const QPointF start = surface->toWidget(program.entX1[3], program.entY1[3]);
  const QPointF cut = surface->toWidget(program.entX2[3], program.entY2[3]);
  const QPointF oldEnd = surface->toWidget(program.entX2[1], program.entY2[1]);
  EXPECT_NEAR(cut.x(), surface->toWidget(program.entX1[2], program.entY1[2]).x(), 0.5) << "ends on the upright";
  EXPECT_EQ(test::AlongSegment(shown, start, cut, colour), 9) << "the kept part shows";
  EXPECT_EQ(test::AlongSegment(shown, cut + QPointF(5, 0), oldEnd, colour), 0) << "the cut part is gone";
}

}  // namespace
}  // namespace tav
