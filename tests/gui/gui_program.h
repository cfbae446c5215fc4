#pragma once
#include <QTemporaryDir>
#include <QTest>

#include "program/program.h"
#include "qt/program_windows.h"
#include "qt/qt_platform.h"

namespace tav::test {

// The program on the Qt platform with its real windows started and shown offscreen. Settings
// go to a temporary folder: the user's real settings are never touched.
struct GuiProgram {
  QTemporaryDir settingsFolder;
  QtPlatform platform{settingsFolder.path()};
  Program p{platform.platform()};
  ProgramWindows windows{p, platform.canvas};

  GuiProgram() { windows.start(); }
  // Whether the main window came up; a test asserts it before anything else.
  bool exposed() { return QTest::qWaitForWindowExposed(&windows.main()); }
  DrawingSurface* surface() { return windows.surface(); }
};

}  // namespace tav::test
