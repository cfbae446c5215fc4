// The real main window offscreen: a circle drawn from the palette with two clicks shows on the
// drawing surface where the drawing says it is.
#include <gtest/gtest.h>

#include <QTest>
#include <cmath>

#include "gui/surface_pixels.h"

namespace tav {
namespace {

TEST(ShapesGui, TwoPointCircleFromThePaletteShowsItsPixels) {
  test::GuiProgram gui;
  ASSERT_TRUE(gui.exposed());
  Program& program = gui.p;
  ProgramWindows& windows = gui.windows;
  DrawingSurface* surface = gui.surface();

  QTest::mouseClick(windows.main().control("Command2"), Qt::LeftButton);  // "C2"
  ASSERT_EQ(program.funcName, "2pt. Circle");
  // The radius point level with the centre, so the ortho that is on at start-up keeps it.
  const QPoint centre(200, 150), onCircle(280, 150);
  QTest::mouseClick(surface, Qt::LeftButton, Qt::NoModifier, centre);
  QTest::mouseMove(surface, onCircle);
  QTest::mouseClick(surface, Qt::LeftButton, Qt::NoModifier, onCircle);
  ASSERT_EQ(program.entCount, 2);
  ASSERT_EQ(program.entType[1], EntityType::Circle);

  // Twelve points round the stored circle, each looked for with its eight neighbours.
  const Rgb pen = program.frmMain.setts.foreColour;
  const QColor colour = test::ColourOf(pen);
  const QImage shown = surface->grab().toImage();
  int hits = 0;
  for (int k = 0; k < 12; ++k) {
    const double t = k * 3.14159265 / 6;
    const QPointF at = surface->toWidget(float(program.entX1[1] + program.entRadius[1] * std::cos(t)),
                                         float(program.entY1[1] - program.entRadius[1] * std::sin(t)));
    hits += test::ShowsNear(shown, at, colour);
  }
  EXPECT_EQ(hits, 12);
  EXPECT_FALSE(shown.pixelColor(centre) == colour) << "a circle, not a disc";
}

}  // namespace
}  // namespace tav
