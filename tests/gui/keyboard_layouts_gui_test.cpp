// The keys of real keyboard layouts and the words of input methods in the real windows,
// offscreen: each key event as the X server sends it under Xvfb with that layout set
// (setxkbmap de, ru, gr, ir): its Qt key, its text and its key code. The window tells the core
// what the key types on the US layout, so that "ю" on the key of "." is a decimal point and "ь"
// on the key of "m" the Ortho box's m. Line edits count their caret in UTF-16 units and the core
// in characters: a paste, a commit and the caret the program sets stand where they say after a
// character beyond U+FFFF.
#include <gtest/gtest.h>

#include <signal.h>

#include <QApplication>
#include <QClipboard>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <cmath>
#include <vector>

#include "files/drawing_reader.h"
#include "gui/window_fixture.h"
#include "gui/x_display.h"
#include "qt/input_codes.h"
#include "support/test_program.h"

namespace tav {
namespace {

// A key as the X server sends it with a layout set.
struct LayoutKey {
  const char* layout;
  int qtKey;
  const char* text;
  quint32 keyCode;  // X11 key code: the kernel's code of the key plus 8
  Qt::KeyboardModifiers modifiers = Qt::NoModifier;
};

// Each key pressed and released on the widget that has the focus at each moment.
void Press(const std::vector<LayoutKey>& keys) {
  for (const LayoutKey& k : keys) {
    for (const QEvent::Type type : {QEvent::KeyPress, QEvent::KeyRelease}) {
      QKeyEvent event(type, k.qtKey, k.modifiers, k.keyCode, 0, 0, QString::fromUtf8(k.text));
      QCoreApplication::sendEvent(QApplication::focusWidget(), &event);
    }
  }
}

// The keys of the trial, as Qt 6.4's xcb platform gave them under Xvfb.
const LayoutKey kOne{"us", Qt::Key_1, "1", 10}, kTwo{"us", Qt::Key_2, "2", 11}, kFive{"us", Qt::Key_5, "5", 14};
const LayoutKey kRussianYu{"ru", 0x42E, "ю", 60}, kRussianBe{"ru", 0x411, "б", 59},
    kRussianSoftSign{"ru", 0x42C, "ь", 58}, kGreekMu{"gr", 0x39C, "μ", 58};
const LayoutKey kPersianOne{"ir", Qt::Key_1, "۱", 10}, kPersianTwo{"ir", Qt::Key_2, "۲", 11},
    kPersianDecimal{"ir", 0x66B, "٫", 12, Qt::ShiftModifier}, kPersianFive{"ir", Qt::Key_5, "۵", 14};
const LayoutKey kEnter{"us", Qt::Key_Return, "\r", 36};

TEST(KeyboardLayoutKeys, TheKeyOfEachEventIsWhatItTypesOnTheUsLayout) {
  const struct {
    LayoutKey key;
    char32_t latin;
  } cases[] = {
      {{"us", Qt::Key_M, "m", 58}, U'm'},
      {{"us", Qt::Key_M, "M", 58, Qt::ShiftModifier}, U'm'},
      {kRussianSoftSign, U'm'},
      {{"ru", 0x42C, "Ь", 58, Qt::ShiftModifier}, U'm'},
      {kGreekMu, U'm'},
      {kRussianYu, U'.'},
      {kRussianBe, U','},
      {{"de", Qt::Key_Comma, ",", 59}, U','},
      {{"ir, the keypad's decimal key", 0x66B, "٫", 91, Qt::KeypadModifier}, U'.'},
      {{"fr, the key of \"m\", the US \";\"", Qt::Key_M, "m", 47}, 0},
      {kPersianOne, 0},
      {{"gr, q", 0x3B, ";", 24}, U'q'},
      {{"sent by a program, no key code", Qt::Key_M, "m", 0}, U'm'},
      {{"sent by a program, Cyrillic", 0x42C, "ь", 0}, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.key.layout) + " " + c.key.text);
    const QKeyEvent event(QEvent::KeyPress, c.key.qtKey, c.key.modifiers, c.key.keyCode, 0, 0,
                          QString::fromUtf8(c.key.text));
    EXPECT_EQ(keyLatin(event), c.latin);
  }
}

struct KeyboardLayoutsGui : test::WindowTest {
  QLineEdit* box(const char* name) const { return qobject_cast<QLineEdit*>(window().control(name)); }
  QLineEdit* entry() const { return box("entry"); }
  void startLine() {
    QTest::mouseClick(window().control("Command1"), Qt::LeftButton);  // "LI"
    QTest::mouseClick(surface(), Qt::LeftButton, Qt::NoModifier, QPoint(10, 60));
    QTest::mouseMove(surface(), QPoint(300, 60));
    ASSERT_EQ(QApplication::focusWidget(), surface());
  }
  // The length of the newest line.
  float lineLength() const {
    const int i = program.entCount - 1;
    return program.entX2[i] - program.entX1[i];
  }
};

void Commit(QObject* to, const QString& text) {
  QInputMethodEvent done;
  done.setCommitString(text);
  QCoreApplication::sendEvent(to, &done);
}

// A distance typed after Line's first point on each layout of the trial: the entry line shows it
// in ASCII and Enter ends the line 12.5 inches (150 units) along.
TEST_F(KeyboardLayoutsGui, ADistanceTypedOnEachLayoutIsTheNumberItShows) {
  const struct {
    const char* layout;
    std::vector<LayoutKey> keys;
  } cases[] = {
      {"Russian, ю on the key of \".\"", {kOne, kTwo, kRussianYu, kFive}},
      {"Russian, б on the key of \",\"", {kOne, kTwo, kRussianBe, kFive}},
      {"Persian digits and Shift+3", {kPersianOne, kPersianTwo, kPersianDecimal, kPersianFive}},
      {"German, the decimal comma", {kOne, kTwo, {"de", Qt::Key_Comma, ",", 59}, kFive}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.layout);
    const int lines = program.entCount;
    startLine();
    Press(c.keys);
    EXPECT_EQ(entry()->text(), "12.5");
    EXPECT_EQ(QApplication::focusWidget(), entry());
    Press({kEnter});
    ASSERT_EQ(program.entCount, lines + 1);
    EXPECT_EQ(lineLength(), 150);
    QTest::mouseClick(surface(), Qt::RightButton, Qt::NoModifier, QPoint(100, 100));
  }
}

// anthy in Hiragana mode commits the number in full-width digits with a Japanese full stop; pinyin
// commits the foot mark as ’. On the surface the commit opens the entry line; in the entry line it
// goes in at the caret, in ASCII.
TEST_F(KeyboardLayoutsGui, AnInputMethodsNumberIsTheNumberItShows) {
  const struct {
    const char* how;
    const char* surfaceKey;  // typed on the surface first ("" for none)
    const char* committed;
    const char* shown;
    float length;
  } cases[] = {
      {"anthy, full-width digits and full stop, on the surface", "", "１２．５", "12.5", 150},
      {"anthy, the ideographic full stop, on the surface", "", "１２。５", "12.5", 150},
      {"anthy, into the entry line", "1", "２。５", "12.5", 150},
      {"pinyin, the foot mark into the entry line", "5", "’", "5'", 720},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.how);
    const int lines = program.entCount;
    startLine();
    if (*c.surfaceKey) test::TypeKey(*c.surfaceKey);
    Commit(QApplication::focusWidget(), QString::fromUtf8(c.committed));
    EXPECT_EQ(entry()->text(), c.shown);
    // A word begun on the surface goes on in the entry line, the surface handing it the keys
    // until the next one.
    EXPECT_TRUE(QApplication::focusWidget() == entry() || surface()->handingOver());
    EXPECT_EQ(entry()->cursorPosition(), entry()->text().size());
    Press({kEnter});
    ASSERT_EQ(program.entCount, lines + 1);
    EXPECT_EQ(lineLength(), c.length);
    QTest::mouseClick(surface(), Qt::RightButton, Qt::NoModifier, QPoint(100, 100));
  }
}

// A word of no number committed into the entry line, focused by Hatch > Scale, says so there; the
// next key takes the message away and goes in.
TEST_F(KeyboardLayoutsGui, AWordOfNoNumberCommittedIntoTheEntryLineSaysSo) {
  menu("ht10");  // Hatch > Scale
  ASSERT_EQ(QApplication::focusWidget(), entry());
  Commit(entry(), "abc");
  EXPECT_EQ(entry()->text(), "Not a number!");
  test::TypeKey('2');
  EXPECT_EQ(entry()->text(), "2");
  test::TypeKey('\r');
  EXPECT_EQ(program.hatchScale, 2.0f);
}

// The m key of the Ortho and Text boxes starts the angle match on the Russian and Greek layouts,
// as "m" does on the US one.
TEST_F(KeyboardLayoutsGui, TheMKeyOfTheOrthoAndTextBoxesWorksOnEveryLayout) {
  const struct {
    const char* box;
    LayoutKey key;
    const char* match;
  } cases[] = {
      {"angle", kRussianSoftSign, "Ortho Angle Match"},
      {"textrot", kGreekMu, "Text Rotation Match"},
      {"angle", {"us", Qt::Key_M, "m", 58}, "Ortho Angle Match"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.box) + " " + c.key.text);
    QTest::mouseClick(window().control("Command1"), Qt::LeftButton);  // "LI"
    QTest::mouseClick(box(c.box), Qt::LeftButton);
    ASSERT_EQ(QApplication::focusWidget(), box(c.box));
    Press({c.key});
    EXPECT_EQ(program.funcName, c.match);
    EXPECT_EQ(QApplication::focusWidget(), surface());
    EXPECT_EQ(program.keyLatin, 0U) << "told only for the key being pressed";
  }
}

// After a character beyond U+FFFF (two UTF-16 units, one character) a paste, a commit and a key
// land at the caret, and the caret the program sets after Enter stands after the last character.
TEST_F(KeyboardLayoutsGui, TheCaretStandsWhereItSaysAfterACharacterOfAnyPlane) {
  menu("fil7");  // Save Drawing
  ASSERT_TRUE(test::Exposed(&dialog()));
  QLineEdit* name = in<QLineEdit>("Text1");
  ASSERT_NE(name, nullptr);
  const auto between = [&](const char* text) {
    QTest::mouseClick(name, Qt::LeftButton);  // empties it
    Commit(name, QString::fromUtf8(text));
    QTest::keyClick(name, Qt::Key_Left);
  };

  between("𠮟ab");
  QApplication::clipboard()->setText("Б");
  name->paste();
  EXPECT_EQ(name->text(), "𠮟aБb") << "pasted";
  EXPECT_EQ(program.frmfile.Text1.text, "𠮟aБb");
  EXPECT_EQ(name->cursorPosition(), 4);

  between("𠮟ab");
  Commit(name, "Б");
  EXPECT_EQ(name->text(), "𠮟aБb") << "committed";

  // A key goes to the core with the caret where it is: a joiner typed after the digit is
  // dropped, after the letter kept.
  between("𠮟1b");
  Press({{"ir", 0, "\u200C", 65, Qt::ShiftModifier}});
  EXPECT_EQ(name->text(), "𠮟1b") << "no joiner after a digit";
  between("𠮟ab");
  Press({{"ir", 0, "\u200C", 65, Qt::ShiftModifier}});
  EXPECT_EQ(name->text(), "𠮟a\u200Cb");

  QTest::mouseClick(name, Qt::LeftButton);
  Commit(name, "𠮷野");
  QTest::keyClick(name, Qt::Key_Return);
  EXPECT_EQ(name->text(), "𠮷野.zkd");
  EXPECT_EQ(program.frmfile.Text1.selStart, 6) << "six characters, seven UTF-16 units";
  EXPECT_EQ(name->cursorPosition(), name->text().size()) << "after the last \"d\"";
  QTest::mouseClick(in<QPushButton>("Command2"), Qt::LeftButton);  // Cancel
}

// The real program on an X server of its own, typed into by xdotool under each layout set with
// setxkbmap, as a user on that keyboard types: the X server sends the key codes and texts of the
// layout, and each distance draws a line 12.5 inches (150 units) long. The drawing is read back
// from the copy a SIGTERM makes of unsaved work.
TEST(KeyboardLayoutsOnX, EachLayoutTypesTheDistanceItShows) {
  test::XDisplay x(1280, 1024);
  if (!x.running() || QStandardPaths::findExecutable("setxkbmap").isEmpty())
    GTEST_SKIP() << "needs Xvfb, xdotool, xwd and setxkbmap";
  QTemporaryDir home;
  const QString folder = home.path();
  QProcess program;
  program.setProcessEnvironment(x.environment(folder));
  program.setWorkingDirectory(folder);
  program.start(QStringLiteral(TAVOLIN_PROGRAM), {"-geometry", "1200x900+0+0"});
  ASSERT_TRUE(program.waitForStarted());
  QString main;
  ASSERT_TRUE(test::WaitUntil([&] { return !(main = x.window(folder, "Tavolin 4.00")).isEmpty(); }))
      << program.readAllStandardError().toStdString();
  const auto caption = [&] { return x.run(folder, "xdotool", {"getwindowname", main}); };
  const auto xdotool = [&](const QStringList& args) { x.run(folder, "xdotool", args); };
  // With no window manager the keys go to the window that has the X focus.
  ASSERT_TRUE(test::WaitUntil([&] {
    xdotool({"windowfocus", "--sync", main});
    return x.run(folder, "xdotool", {"getwindowfocus"}) == main;
  }));
  xdotool({"mousemove", "--sync", "--window", main, "250", "350", "click", "1"});
  ASSERT_TRUE(test::WaitUntil([&] { return caption().endsWith("(Enter ending point of line:)"); }))
      << caption().toStdString();

  const struct {
    const char* layout;
    const char* typed;
  } cases[] = {
      {"ru", "12ю5"},    // ю on the key of the Latin "."
      {"ru", "12б5"},    // б on the key of the Latin ","
      {"ir", "۱۲٫۵"},    // Persian digits, and Shift+3 for the decimal separator
      {"de", "12,5"},
      {"gr", "12.5"},
  };
  for (const auto& c : cases) {
    x.run(folder, "setxkbmap", {c.layout});
    xdotool({"type", "--delay", "30", QString::fromUtf8(c.typed)});
    xdotool({"key", "Return"});
  }
  x.run(folder, "setxkbmap", {"us"});
  // A right click ends the chain: once the caption says so, every key before it was handled.
  xdotool({"click", "3"});
  ASSERT_TRUE(test::WaitUntil([&] { return caption().endsWith("(Enter beginning point of line:)"); }))
      << caption().toStdString();
  ::kill(pid_t(program.processId()), SIGTERM);
  ASSERT_TRUE(program.waitForFinished(test::kPatienceMs));

  QFile kept(folder + "/untitled-unsaved.zkd");
  ASSERT_TRUE(kept.open(QIODevice::ReadOnly)) << "no copy of the drawing";
  const QByteArray bytes = kept.readAll();
  test::TestProgram read;
  ASSERT_EQ(ReadDrawingBytes(read.p(), std::string_view(bytes.constData(), std::size_t(bytes.size())),
                             DrawingReadMode::Open),
            FileResult::Done);
  ASSERT_EQ(read->entCount, 1 + int(std::size(cases))) << "a line for each layout";
  for (int i = 1; i < read->entCount; ++i) {
    SCOPED_TRACE(cases[i - 1].layout + std::string(" ") + cases[i - 1].typed);
    EXPECT_EQ(read->entType[i], EntityType::Line);
    EXPECT_NEAR(std::hypot(read->entX2[i] - read->entX1[i], read->entY2[i] - read->entY1[i]), 150, 1e-3);
  }
}

}  // namespace
}  // namespace tav
