// A click whose button is pressed in one window while another window becomes the active one
// before the button is released: a window the program opens at that moment, or the window a
// window manager hands the focus to. The click is still heard.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QTest>
#include <functional>

#include "window_fixture.h"

namespace tav {
namespace {

struct ClickDuringActivationTest : test::WindowTest {
  // The Edits palette opens as a right click that ends a selection opens it.
  void showPalette() {
    program.frmedit.Show();
    windows.refresh();
    ASSERT_TRUE(test::Exposed(windows.view("frmedit")));
  }
  static void activate(FormView& form) {
    form.activateWindow();
    ASSERT_TRUE(test::WaitUntil([&] { return QApplication::activeWindow() == &form; }));
  }
};

TEST_F(ClickDuringActivationTest, AButtonPressedBeforeAnotherWindowIsActivatedClicksOnRelease) {
  const struct {
    const char* what;
    std::function<void(ClickDuringActivationTest&)> before;  // the windows before the press
    std::function<FormView&(ClickDuringActivationTest&)> form;
    const char* pressed;
    std::function<void(ClickDuringActivationTest&)> meanwhile;  // between press and release
    std::function<bool(ClickDuringActivationTest&)> heard;
  } cases[] = {
      {"LI on the main window while a right click's palette opens",
       [](auto& t) { QTest::mouseClick(t.window().control("Command19"), Qt::LeftButton); },  // "WS"
       [](auto& t) -> FormView& { return t.window(); }, "Command1",
       [](auto& t) { t.showPalette(); },
       [](auto& t) { return t.program.funcName == "Line"; }},
      {"Close on the file dialog while the main window takes the focus",
       [](auto& t) {
         t.menu("ht8");  // Hatch > Open
         ASSERT_TRUE(test::Exposed(&t.dialog()));
         activate(t.dialog());
       },
       [](auto& t) -> FormView& { return t.dialog(); }, "Command2",
       [](auto& t) { activate(t.window()); },
       [](auto& t) { return !t.program.frmfile.visible && !t.dialog().isVisible(); }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    c.before(*this);
    ASSERT_FALSE(c.heard(*this)) << "before the click";
    auto* pressed = qobject_cast<QAbstractButton*>(c.form(*this).control(c.pressed));
    ASSERT_NE(pressed, nullptr);
    QTest::mousePress(pressed, Qt::LeftButton);
    ASSERT_TRUE(pressed->isDown());
    c.meanwhile(*this);
    QTest::mouseRelease(pressed, Qt::LeftButton);
    EXPECT_TRUE(c.heard(*this));
  }
}

}  // namespace
}  // namespace tav
