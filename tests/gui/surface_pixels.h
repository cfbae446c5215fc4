#pragma once
#include <QColor>
#include <QImage>
#include <QPointF>
#include <QTest>
#include <cmath>
#include <utility>
#include <vector>

#include "gui/gui_program.h"
#include "platform/colour.h"

namespace tav::test {

// The Qt colour a program colour should show as, worked out here rather than by the code
// under test.
inline QColor ColourOf(Rgb rgb) { return QColor(redOf(rgb), greenOf(rgb), blueOf(rgb)); }

// Whether a picture shows a colour at a point (widget pixels) or one of its eight neighbours.
inline bool ShowsNear(const QImage& shown, QPointF at, const QColor& colour) {
  for (int dy = -1; dy <= 1; ++dy)
    for (int dx = -1; dx <= 1; ++dx)
      if (shown.pixelColor(int(std::lround(at.x())) + dx, int(std::lround(at.y())) + dy) == colour) return true;
  return false;
}

// How many of nine points along a segment (widget pixels) show a colour, each looked for with
// its eight neighbours.
inline int AlongSegment(const QImage& shown, QPointF from, QPointF to, const QColor& colour) {
  int hits = 0;
  for (int n = 1; n < 10; ++n) hits += ShowsNear(shown, from + (to - from) * (n / 10.0), colour);
  return hits;
}

// How many of the tenths `first` to `last` of a level run from `from` to x `toX` (widget
// pixels) show a colour, each looked for with the pixels above and below.
inline int AlongRow(const QImage& shown, QPointF from, double toX, int first, int last, const QColor& colour) {
  int hits = 0;
  const int y = int(std::lround(from.y()));
  for (int n = first; n <= last; ++n) {
    const int x = int(std::lround(from.x() + (toX - from.x()) * n / 10.0));
    bool hit = false;
    for (int dy = -1; dy <= 1; ++dy) hit = hit || shown.pixelColor(x, y + dy) == colour;
    hits += hit;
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
