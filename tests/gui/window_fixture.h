#pragma once
// The program's real windows on the Qt platform layer, started offscreen, as a test fixture,
// with pixel checks of the drawing surface.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QFile>
#include <QImage>
#include <utility>

#include "gui/gui_program.h"
#include "gui/surface_pixels.h"

namespace tav::test {

struct WindowTest : testing::Test {
  GuiProgram gui;
  QtPlatform& platform = gui.platform;
  Program& program = gui.p;
  ProgramWindows& windows = gui.windows;

  void SetUp() override { ASSERT_TRUE(gui.exposed()); }

  FormView& window() const { return windows.main(); }
  DrawingSurface* surface() const { return windows.surface(); }
  // How many of nine points along a segment (widget pixels) the surface shows in a colour.
  int alongSegment(QPointF from, QPointF to, const QColor& colour) const {
    return AlongSegment(surface()->grab().toImage(), from, to, colour);
  }
  // The pixels of line entity i where the drawing's coordinates put them now.
  std::pair<QPointF, QPointF> whereTheDrawingSays(int i) const {
    return {surface()->toWidget(program.entX1[i], program.entY1[i]),
            surface()->toWidget(program.entX2[i], program.entY2[i])};
  }
  // How many of nine points along line entity i the surface shows in the entity's colour.
  int linePixels(int i) const {
    const auto [a, b] = whereTheDrawingSays(i);
    return alongSegment(a, b, ColourOf(program.entColour[i]));
  }
  void menu(const char* entry) { window().menuAction(entry)->trigger(); }
  // Help > Display Help with the program's help file beside the running executable, where the
  // program looks for it; the copy is removed again.
  void showHelp() {
    const QString beside = QCoreApplication::applicationDirPath() + "/tavolinhelp.txt";
    QFile::remove(beside);
    ASSERT_TRUE(QFile::copy(QStringLiteral(TAVOLIN_HELP_FILE), beside));
    menu("hlp3");
    QFile::remove(beside);
  }
  // The file dialog, and one of its controls as the widget it should be.
  FormView& dialog() const { return *windows.view("frmfile"); }
  template <class W>
  W* in(const char* name) const {
    return qobject_cast<W*>(dialog().control(name));
  }
};

}  // namespace tav::test
