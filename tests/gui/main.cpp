// test_gui: the Qt platform layer and the real main window, run offscreen.
// Every test in this executable is a GoogleTest; the window tests drive the widgets with the
// QTest functions (mouseClick, keyClicks, qWaitForWindowExposed). This main creates the one
// QApplication they all need and then runs GoogleTest. The folder where programs keep their
// recovery files is a temporary one: no test finds or leaves the user's. The platform's input
// context is the tests' stand-in for ibus and fcitx5, unless QT_IM_MODULE names another. A run
// under fonts that are not installed (support/test_fonts.h) skips every test.
#include <gtest/gtest.h>

#include <QApplication>
#include <QTemporaryDir>
#include <QtPlugin>

Q_IMPORT_PLUGIN(StandInInputContextPlugin)

#include "support/test_fonts.h"

namespace {

// A run of fonts that are not installed skips every test, and says why.
class FontsOfTheRun : public testing::Environment {
 public:
  void SetUp() override {
    if (const std::string missing = tav::test::MissingTestFonts(); !missing.empty()) GTEST_SKIP() << missing;
  }
};

}  // namespace

int main(int argc, char** argv) {
  QTemporaryDir state;
  qputenv("XDG_STATE_HOME", state.path().toLocal8Bit());
  if (qEnvironmentVariableIsEmpty("QT_IM_MODULE")) qputenv("QT_IM_MODULE", "tavolin-stand-in");
  QApplication app(argc, argv);
  testing::InitGoogleTest(&argc, argv);
  testing::AddGlobalTestEnvironment(new FontsOfTheRun);
  return RUN_ALL_TESTS();
}
