// Place Hatch in the real main window, offscreen: a square clicked on the drawing surface and
// closed on its first corner fills with the hatch inside and shows nothing of it outside.
#include <gtest/gtest.h>

#include <QImage>
#include <QListWidget>
#include <QTest>
#include <string>

#include "engine/geometry.h"
#include "window_fixture.h"

namespace tav {
namespace {

using HatchGui = test::WindowTest;

TEST_F(HatchGui, ASquareClosedOnItsFirstCornerShowsTheHatchInsideOnly) {
  Program& p = program;
  DrawingSurface* pic1 = surface();
  p.curColour = makeRgb(255, 0, 0);
  // One line in the library's hatch "h"; its cell is set once the square's side is known.
  const std::string hatch = "h";
  const int r = p.htCount++;
  p.htName[r] = hatch, p.htType[r] = EntityType::Line;

  // Hatch > Place, and the hatch chosen in the Selection List.
  window().menuAction("ht3")->trigger();
  auto* list = qobject_cast<QListWidget*>(window().control("List1"));
  ASSERT_NE(list, nullptr);
  ASSERT_EQ(list->count(), 1);
  QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, list->visualItemRect(list->item(0)).center());
  ASSERT_EQ(p.funcName, "Place Hatch");

  // The corners on the pixel grid; the last click lands on the first corner's pixel, which the
  // surface turns into exactly the first vertex.
  const QPoint corners[] = {{100, 80}, {340, 80}, {340, 320}, {100, 320}};
  QTest::mouseClick(pic1, Qt::LeftButton, Qt::NoModifier, corners[0]);
  const PointF first{p.ptBaseX, p.ptBaseY};
  QTest::mouseMove(pic1, corners[1]);
  QTest::mouseClick(pic1, Qt::LeftButton, Qt::NoModifier, corners[1]);
  // A line across the middle of every sixth of the side, reaching a cell beyond its own on
  // either side: what lies outside the square must be cut away.
  const float cell = (p.ptBaseX - first.x) / 6;
  p.htCellW[r] = p.htCellH[r] = cell;
  p.htX1[r] = -cell, p.htY1[r] = cell / 2, p.htX2[r] = 2 * cell, p.htY2[r] = cell / 2;
  for (const QPoint at : {corners[2], corners[3], corners[0]}) {
    QTest::mouseMove(pic1, at);
    QTest::mouseClick(pic1, Qt::LeftButton, Qt::NoModifier, at);
  }
  ASSERT_EQ(p.entCount, 37) << "six lines in each of six rows";

  const QColor red(255, 0, 0);
  for (int i = 1; i < p.entCount; ++i) {
    const auto [from, to] = whereTheDrawingSays(i);
    EXPECT_GE(alongSegment(from, to, red), 8) << "line " << i;
  }
  // Nothing of the hatch in a band 4 to 40 pixels wide all round the square.
  const QImage shown = pic1->grab().toImage();
  int outside = 0;
  for (int y = 40; y <= 360; ++y)
    for (int x = 60; x <= 380; ++x) {
      const bool inBand = x < 96 || x > 344 || y < 76 || y > 324;
      if (inBand && shown.pixelColor(x, y) == red) ++outside;
    }
  EXPECT_EQ(outside, 0);
  shown.save(QStringLiteral(TAVOLIN_BUILD_DIR "/hatch_gui.png"));
}

}  // namespace
}  // namespace tav
