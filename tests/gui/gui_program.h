#pragma once
#include <QApplication>
#include <QTemporaryDir>
#include <QTest>

#include "gui/waits.h"
#include "program/program.h"
#include "qt/program_windows.h"
#include "qt/qt_platform.h"

namespace tav::test {

// The program on the Qt platform with its real windows started and shown offscreen, its
// questions asked over the main window as the program asks them. Settings go to a temporary
// folder: the user's real settings are never touched.
struct GuiProgram {
  QTemporaryDir settingsFolder;
  QtPlatform platform{settingsFolder.path()};
  Program p{platform.platform()};
  ProgramWindows windows{p, platform.canvas};

  GuiProgram() {
    platform.desktop.setParent(&windows.main());
    windows.start();
  }
  // Whether the main window came up; a test asserts it before anything else.
  bool exposed() { return test::Exposed(&windows.main()); }
  DrawingSurface* surface() { return windows.surface(); }
};

// A key as the keyboard gives it: pressed and released on the widget that has the focus at
// each moment.
inline void TypeKey(char key) {
  QTest::keyPress(QApplication::focusWidget(), key);
  QTest::keyRelease(QApplication::focusWidget(), key);
}

}  // namespace tav::test
