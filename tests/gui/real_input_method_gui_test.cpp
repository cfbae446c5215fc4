// The real input methods on the drawing surface: run by hand on an X display where ibus or fcitx5
// runs with its Hangul engine in Hangul mode (the README's "Trying real input methods"), with
// TAVOLIN_REAL_INPUT_METHOD set; skipped otherwise. The keys are typed with xdotool, as a user's
// keyboard types them, and go through the input method Qt loaded.
#include <gtest/gtest.h>

#include <QApplication>
#include <QProcess>
#include <QStandardPaths>
#include <QTest>

#include "gui/window_fixture.h"

namespace tav {
namespace {

struct RealInputMethod : test::WindowTest {
  void SetUp() override {
    if (qEnvironmentVariableIsEmpty("TAVOLIN_REAL_INPUT_METHOD") || QGuiApplication::platformName() != "xcb" ||
        QStandardPaths::findExecutable("xdotool").isEmpty())
      GTEST_SKIP() << "no real input method: run on an X display with ibus or fcitx5 and "
                      "TAVOLIN_REAL_INPUT_METHOD set";
    WindowTest::SetUp();
    window().activateWindow();
    ASSERT_TRUE(test::WaitUntil([&] { return QApplication::focusWidget() == surface(); }));
    // The input method's frontend may connect a moment after the window shows: a letter is typed
    // until it composes, then taken back.
    palette("Command15");
    clickAt(QPoint(40, 60));
    for (int tries = 0; tries < 20 && surface()->composing() != "ㅎ"; ++tries) {
      keys({"g"});
      test::WaitUntil([&] { return surface()->composing() == "ㅎ"; }, 500);
      if (surface()->composing() != "ㅎ") keys({"BackSpace"});
    }
    ASSERT_EQ(surface()->composing(), "ㅎ") << "the Hangul engine composes";
    keys({"BackSpace"});
    ASSERT_TRUE(test::WaitUntil([&] { return surface()->composing().isEmpty(); }));
    QTest::mouseClick(surface(), Qt::RightButton, Qt::NoModifier, QPoint(300, 300));
    program.frmMain.Text3.text.clear();
    program.typedCount = 0;
  }
  void palette(const char* button) { QTest::mouseClick(window().control(button), Qt::LeftButton); }
  void clickAt(QPoint at) { QTest::mouseClick(surface(), Qt::LeftButton, Qt::NoModifier, at); }
  // Keys of the US keyboard, typed on the display.
  static void keys(const QStringList& names) {
    QProcess::execute("xdotool", QStringList{"key", "--delay", "80"} + names);
  }
  static QStringList letters(const QString& s) {
    QStringList out;
    for (const QChar c : s) out << (c == ' ' ? QString("space") : QString(c));
    return out;
  }
};

// 한글 is typed gksrmf and 안녕하세요 dkssudgktpdy on the two-set keyboard.
TEST_F(RealInputMethod, KoreanWordsLandWhole) {
  const struct {
    const char* keys;
    const char* word;
  } words[] = {{"gksrmf", "한글"}, {"dkssudgktpdy", "안녕하세요"}};
  for (const auto& w : words) {
    SCOPED_TRACE(w.word);
    palette("Command15");  // Place Text
    clickAt(QPoint(40, 60));
    keys(letters(w.keys) << "Return");
    EXPECT_TRUE(test::WaitUntil([&] { return program.entCount > 1 && program.entText[program.entCount - 1] == w.word; },
                                5000))
        << program.entText[program.entCount - 1];
    QTest::mouseClick(surface(), Qt::RightButton, Qt::NoModifier, QPoint(300, 300));

    palette("Command14");  // a leader's note
    keys(letters(w.keys) << "Return");
    EXPECT_TRUE(test::WaitUntil([&] { return program.leaderNote == w.word; }, 5000)) << program.leaderNote;
    QTest::mouseClick(surface(), Qt::RightButton, Qt::NoModifier, QPoint(300, 300));

    palette("Command16");  // Text Edit of the text placed
    const int slot = program.entCount - 1;
    clickAt(surface()->toWidget(program.entX1[slot], program.entY1[slot]).toPoint() + QPoint(2, 2));
    keys(QStringList(QString::fromUtf8(w.word).size(), "BackSpace") + letters(w.keys) << "Return");
    EXPECT_TRUE(test::WaitUntil([&] { return program.entText[program.entCount - 1] == w.word && program.entCount > slot + 1; },
                                5000))
        << program.entText[program.entCount - 1];

    program.entStatus[slot] = Status::Sel;  // an associate of it
    menu("ass7");
    keys(letters(w.keys) << "Return");
    EXPECT_TRUE(test::WaitUntil([&] { return program.assocCurrent == w.word; }, 5000)) << program.assocCurrent;
    QTest::mouseClick(surface(), Qt::RightButton, Qt::NoModifier, QPoint(300, 300));
  }
}

}  // namespace
}  // namespace tav
