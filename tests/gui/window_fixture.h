#pragma once
// The program's real windows on the Qt platform layer, started offscreen, with pixel checks of
// the drawing surface.
#include <gtest/gtest.h>

#include <QImage>
#include <QTemporaryDir>
#include <QTest>
#include <cmath>
#include <memory>

#include "program/program.h"
#include "qt/program_windows.h"
#include "qt/qt_platform.h"

namespace tav::test {

struct WindowTest : testing::Test {
  QTemporaryDir settingsFolder;  // the user's real settings are never touched
  std::unique_ptr<QtPlatform> platform;
  std::unique_ptr<Program> program;
  std::unique_ptr<ProgramWindows> windows;

  void SetUp() override {
    platform = std::make_unique<QtPlatform>(settingsFolder.path());
    program = std::make_unique<Program>(platform->platform());
    windows = std::make_unique<ProgramWindows>(*program, platform->canvas);
    platform->desktop.setParent(&windows->main());
    windows->start();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&windows->main()));
  }

  FormView& window() const { return windows->main(); }
  DrawingSurface* surface() const { return windows->surface(); }
  static QColor colourOf(Rgb rgb) { return QColor(redOf(rgb), greenOf(rgb), blueOf(rgb)); }

  // Whether the surface shows a colour at a point or one of its eight neighbours.
  static bool shows(const QImage& img, QPointF at, const QColor& colour) {
    for (int dy = -1; dy <= 1; ++dy)
      for (int dx = -1; dx <= 1; ++dx)
        if (img.pixelColor(int(std::lround(at.x())) + dx, int(std::lround(at.y())) + dy) == colour) return true;
    return false;
  }
  // How many of nine points along a segment (widget pixels) the surface shows in a colour.
  int alongSegment(QPointF from, QPointF to, const QColor& colour) const {
    const QImage shown = surface()->grab().toImage();
    int hits = 0;
    for (int i = 1; i < 10; ++i) hits += shows(shown, from + (to - from) * (i / 10.0), colour);
    return hits;
  }
  // The pixels of line entity i where the drawing's coordinates put them now.
  std::pair<QPointF, QPointF> whereTheDrawingSays(int i) const {
    return {surface()->toWidget(program->entX1[i], program->entY1[i]),
            surface()->toWidget(program->entX2[i], program->entY2[i])};
  }
};

}  // namespace tav::test
