#pragma once
#include <QImage>
#include <QPointF>
#include <QTest>
#include <cmath>
#include <utility>
#include <vector>

#include "gui/gui_program.h"

namespace tav::test {

// How many of nine points along a segment (widget pixels) show a colour, each looked for with
// its eight neighbours.
inline int AlongSegment(const QImage& shown, QPointF from, QPointF to, const QColor& colour) {
  int hits = 0;
  for (int n = 1; n < 10; ++n) {
    const QPointF at = from + (to - from) * (n / 10.0);
    bool found = false;
    for (int dy = -1; dy <= 1 && !found; ++dy)
      for (int dx = -1; dx <= 1 && !found; ++dx)
        found = shown.pixelColor(int(std::lround(at.x())) + dx, int(std::lround(at.y())) + dy) == colour;
    hits += found;
  }
  return hits;
}

// Lines drawn with the palette's "LI", each from its first widget point to its second and ended
// with a right click; the ortho that is on at start-up keeps level and upright lines square.
inline void DrawLines(GuiProgram& gui, const std::vector<std::pair<QPoint, QPoint>>& lines) {
  QTest::mouseClick(gui.windows.main().control("Command1"), Qt::LeftButton);
  for (const auto& [from, to] : lines) {
    QTest::mouseClick(gui.surface(), Qt::LeftButton, Qt::NoModifier, from);
    QTest::mouseMove(gui.surface(), to);
    QTest::mouseClick(gui.surface(), Qt::LeftButton, Qt::NoModifier, to);
    QTest::mouseClick(gui.surface(), Qt::RightButton, Qt::NoModifier, to);
  }
}

}  // namespace tav::test
