// test_gui: the Qt platform layer and the real main window, run offscreen.
// Every test in this executable is a GoogleTest; the window tests drive the widgets with the
// QTest functions (mouseClick, keyClicks, qWaitForWindowExposed). This main creates the one
// QApplication they all need and then runs GoogleTest. The folder where programs keep their
// recovery files is a temporary one: no test finds or leaves the user's. The platform's input
// context is the tests' stand-in for ibus and fcitx5, unless QT_IM_MODULE names another.
#include <gtest/gtest.h>

#include <QApplication>
#include <QTemporaryDir>
#include <QtPlugin>

Q_IMPORT_PLUGIN(StandInInputContextPlugin)

int main(int argc, char** argv) {
  QTemporaryDir state;
  qputenv("XDG_STATE_HOME", state.path().toLocal8Bit());
  if (qEnvironmentVariableIsEmpty("QT_IM_MODULE")) qputenv("QT_IM_MODULE", "tavolin-stand-in");
  QApplication app(argc, argv);
  testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
