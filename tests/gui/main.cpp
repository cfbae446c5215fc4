// test_gui: the Qt platform layer and the real main window, run offscreen.
// Every test in this executable is a GoogleTest; the window tests drive the widgets with the
// QTest functions (mouseClick, keyClicks, qWaitForWindowExposed). This main creates the one
// QApplication they all need and then runs GoogleTest.
#include <gtest/gtest.h>

#include <QApplication>

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
