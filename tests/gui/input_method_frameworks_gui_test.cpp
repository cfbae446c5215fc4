// Input methods on the drawing surface as ibus and fcitx5 drive it, through the tests' stand-in
// for their input context: a Hangul engine that commits a finished syllable and composes the next
// in separate events, a conversion engine that marks the segment being converted. A word lands
// whole wherever it is typed, the composition is drawn as the input method formats it, a click
// keeps what was composing, a change of function gives it up, and the caret told to the input
// method stands where the text ends.
#include <gtest/gtest.h>

#include <QApplication>
#include <QInputMethodQueryEvent>
#include <QLineEdit>
#include <QTest>
#include <QTextCharFormat>
#include <algorithm>
#include <functional>

#include "database/text_width_factor.h"
#include "engine/surface_events.h"
#include "gui/stand_in_input_context.h"
#include "gui/window_fixture.h"
#include "render/redraw.h"

namespace tav {
namespace {

using test::StandInInputContext;
using Framework = StandInInputContext::Framework;
using Sent = StandInInputContext::Sent;

// How many pixels of a box of the surface (widget pixels) are in a colour, and the rows they reach.
struct Ink {
  int count = 0, top = -1, bottom = -1, left = -1, right = -1;
};
Ink InkIn(const QImage& shown, const QRect& box, const QColor& colour) {
  Ink ink;
  for (int y = std::max(box.top(), 0); y <= std::min(box.bottom(), shown.height() - 1); ++y)
    for (int x = std::max(box.left(), 0); x <= std::min(box.right(), shown.width() - 1); ++x) {
      if (shown.pixelColor(x, y) != colour) continue;
      if (ink.count++ == 0) ink.top = y, ink.left = x, ink.right = x;
      ink.bottom = y;
      ink.left = std::min(ink.left, x), ink.right = std::max(ink.right, x);
    }
  return ink;
}

struct FrameworkName {
  const char* name;
  Framework framework;
};
const FrameworkName kFrameworks[] = {{"ibus", Framework::IBus}, {"fcitx5", Framework::Fcitx5}};

struct InputMethodFrameworks : test::WindowTest {
  StandInInputContext* im = StandInInputContext::running();

  void SetUp() override {
    WindowTest::SetUp();
    ASSERT_NE(im, nullptr) << "the test program runs with the stand-in input context";
  }
  void TearDown() override {
    if (im) {
      im->waitSettled();
      im->stop();
    }
  }
  QLineEdit* entry() const { return qobject_cast<QLineEdit*>(window().control("entry")); }
  void palette(const char* button) { QTest::mouseClick(window().control(button), Qt::LeftButton); }
  void clickAt(QPoint at) { QTest::mouseClick(surface(), Qt::LeftButton, Qt::NoModifier, at); }
  QRect caret() const {
    QInputMethodQueryEvent asked(Qt::ImCursorRectangle);
    QCoreApplication::sendEvent(surface(), &asked);
    return asked.value(Qt::ImCursorRectangle).toRect();
  }
  void hangul(const QString& jamo) {
    im->hangul(jamo);
    ASSERT_TRUE(im->waitSettled());
  }
  void enter() {
    im->key(Qt::Key_Return, "\r");
    ASSERT_TRUE(im->waitSettled());
  }
  void placeText(const QString& keys) {
    palette("Command15");  // "TP"
    clickAt(QPoint(40, 60));
    for (const QChar c : keys) test::TypeKey(c.toLatin1());
    test::TypeKey('\r');
  }
};

// Where a word is typed on the drawing, and what the program made of it.
struct WordPlace {
  const char* name;
  std::function<void(InputMethodFrameworks&)> open;
  std::function<std::string(InputMethodFrameworks&)> typed;
};

const WordPlace kPlaces[] = {
    {"Place Text", [](InputMethodFrameworks& t) {
       t.palette("Command15");
       t.clickAt(QPoint(40, 60));
     },
     [](InputMethodFrameworks& t) { return t.program.entText[t.program.entCount - 1]; }},
    {"a leader's note", [](InputMethodFrameworks& t) { t.palette("Command14"); },
     [](InputMethodFrameworks& t) { return t.program.leaderNote; }},
    {"Text Edit", [](InputMethodFrameworks& t) {
       t.placeText("x");
       t.palette("Command16");  // "TE"
       const QPointF at = t.surface()->toWidget(t.program.entX1[1], t.program.entY1[1]);
       t.clickAt(at.toPoint() + QPoint(2, 2));
       ASSERT_EQ(t.program.frmMain.Text3.text, "x");
       test::TypeKey('\b');
     },
     [](InputMethodFrameworks& t) { return t.program.entText[t.program.entCount - 1]; }},
    {"a new associate's name", [](InputMethodFrameworks& t) {
       t.palette("Command1");  // "LI"
       t.clickAt(QPoint(10, 60));
       t.clickAt(QPoint(200, 60));
       QTest::mouseClick(t.surface(), Qt::RightButton, Qt::NoModifier, QPoint(200, 60));
       t.program.entStatus[1] = Status::Sel;
       t.menu("ass7");  // Associates > Create
       ASSERT_EQ(t.program.funcName, "Create Associate");
     },
     [](InputMethodFrameworks& t) { return t.program.assocCurrent; }},
};

// Hangul commits a finished syllable and begins the next in two events; the program must not
// cut in between (a reset there commits the half syllable under ibus and drops it under fcitx5),
// nor move the keyboard focus while the next syllable composes.
TEST_F(InputMethodFrameworks, AKoreanWordLandsWholeWhereverItIsTyped) {
  const struct {
    const char* jamo;
    const char* word;
  } words[] = {{"ㅎㅏㄴㄱㅡㄹ", "한글"}, {"ㅇㅏㄴㄴㅕㅇㅎㅏㅅㅔㅇㅛ", "안녕하세요"}, {"ㅁㅜㄴㅊㅏㅇ", "문창"}};
  for (const FrameworkName& f : kFrameworks) {
    for (const WordPlace& place : kPlaces) {
      for (const auto& w : words) {
        SCOPED_TRACE(std::string(f.name) + ", " + place.name + ", " + w.word);
        im->start(f.framework);
        place.open(*this);
        ASSERT_EQ(QApplication::focusWidget(), surface());
        hangul(QString::fromUtf8(w.jamo));
        enter();
        EXPECT_EQ(place.typed(*this), w.word);
        EXPECT_EQ(im->resets(), 0) << "nothing ended a composition";
        QTest::mouseClick(surface(), Qt::RightButton, Qt::NoModifier, QPoint(300, 300));
        im->stop();
      }
    }
  }
}

// A name's first syllable, committed, opens the entry line while the next one composes: the
// composition goes on there and nothing is left drawn on the surface.
TEST_F(InputMethodFrameworks, AWordThatBeginsANameGoesOnInTheEntryLine) {
  for (const FrameworkName& f : kFrameworks) {
    SCOPED_TRACE(f.name);
    im->start(f.framework);
    kPlaces[3].open(*this);
    const QImage before = surface()->grab().toImage();
    hangul("ㅁㅜㄴㅊㅏ");
    EXPECT_EQ(program.frmMain.focus, "entry");
    EXPECT_EQ(entry()->text(), "문");
    EXPECT_EQ(surface()->composing(), "") << "the composition is no longer the surface's";
    EXPECT_EQ(surface()->grab().toImage(), before) << "no pre-edit is drawn on the surface";
    const QRect entryOnSurface(surface()->mapFromGlobal(entry()->mapToGlobal(QPoint(0, 0))), entry()->size());
    EXPECT_TRUE(entryOnSurface.contains(caret().center())) << "the candidate window follows the entry line";
    hangul("ㅇ");
    im->key(Qt::Key_Space, " ");
    ASSERT_TRUE(im->waitSettled());
    EXPECT_EQ(entry()->text(), "문창 ");
    EXPECT_EQ(QApplication::focusWidget(), entry()) << "the word is done: the entry line has the focus";
    test::TypeKey('\r');
    EXPECT_EQ(program.assocCurrent, "문창 ");
    QTest::mouseClick(surface(), Qt::RightButton, Qt::NoModifier, QPoint(300, 300));
    im->stop();
  }
}

// A commit that carries the next composition in the same event, and one that carries none.
TEST_F(InputMethodFrameworks, ACommitWithOrWithoutAPreeditInTheSameEventLandsWhole) {
  im->start(Framework::IBus);
  palette("Command15");
  clickAt(QPoint(40, 60));
  im->script({{Sent::Preedit, "zhong"}}, "zhong");
  ASSERT_TRUE(im->waitSettled());
  QInputMethodEvent both("wen", {});
  both.setCommitString("中");
  QCoreApplication::sendEvent(surface(), &both);
  EXPECT_EQ(program.frmMain.Text3.text, "中");
  EXPECT_EQ(surface()->composing(), "wen");
  im->script({{Sent::Commit, "文"}}, "");
  ASSERT_TRUE(im->waitSettled());
  enter();
  EXPECT_EQ(program.entText[program.entCount - 1], "中文");
  EXPECT_EQ(im->resets(), 0);

  // In Create Hatch the first word opens the entry line and its composition goes on there.
  kPlaces[3].open(*this);
  menu("ht5");  // Hatch > Create
  ASSERT_EQ(program.funcName, "Create Hatch");
  ASSERT_EQ(program.stepNo, 0);
  const QImage before = surface()->grab().toImage();
  QInputMethodEvent opens("chuang", {});
  opens.setCommitString("門");
  QCoreApplication::sendEvent(surface(), &opens);
  EXPECT_EQ(surface()->composing(), "");
  EXPECT_EQ(surface()->grab().toImage(), before) << "no pre-edit is left drawn on the surface";
  im->script({{Sent::Commit, "窗"}}, "");
  ASSERT_TRUE(im->waitSettled());
  enter();
  EXPECT_EQ(program.htCurrent, "門窗");
}

// A click ends the composition and keeps what it composed; the input method forgets it, so the
// next letter begins a new syllable; what it commits in answer to that is not typed again.
TEST_F(InputMethodFrameworks, AClickKeepsTheSyllableBeingComposed) {
  for (const FrameworkName& f : kFrameworks) {
    SCOPED_TRACE(f.name);
    im->start(f.framework);
    palette("Command15");
    clickAt(QPoint(40, 60));
    hangul("ㅎㅏ");
    EXPECT_EQ(surface()->composing(), "하");
    clickAt(QPoint(40, 200));
    ASSERT_TRUE(im->waitSettled());
    EXPECT_EQ(program.frmMain.Text3.text, "하");
    EXPECT_EQ(surface()->composing(), "") << "no longer shown";
    EXPECT_EQ(im->resets(), 1) << "nor going on in the input method";
    hangul("ㄴ");
    enter();
    EXPECT_EQ(program.entText[program.entCount - 1], "하ㄴ");
    QTest::mouseClick(surface(), Qt::RightButton, Qt::NoModifier, QPoint(300, 300));
    im->stop();
  }
}

// A composition open in one function is given up when another starts: nothing of it reaches the
// next function's text, neither shown nor committed in answer to the reset.
TEST_F(InputMethodFrameworks, NothingComposedInOneFunctionIsCarriedIntoTheNext) {
  const struct {
    const char* how;
    std::function<void(InputMethodFrameworks&)> next;  // starts another function
    const char* func;
    std::function<std::string(InputMethodFrameworks&)> typed;
  } nexts[] = {
      // A palette button takes the keyboard focus on its way.
      {"palette", [](InputMethodFrameworks& t) { t.palette("Command14"); }, "Leader",
       [](InputMethodFrameworks& t) { return t.program.leaderNote; }},
      // A menu entry leaves it on the surface.
      {"menu",
       [](InputMethodFrameworks& t) {
         t.program.entStatus[1] = Status::Sel;
         t.menu("ht5");
       },
       "Create Hatch",
       [](InputMethodFrameworks& t) { return t.program.htCurrent; }},
  };
  palette("Command1");  // a line to make a hatch of
  clickAt(QPoint(10, 300));
  clickAt(QPoint(200, 300));
  QTest::mouseClick(surface(), Qt::RightButton, Qt::NoModifier, QPoint(200, 300));
  ASSERT_EQ(program.entCount, 2);
  for (const FrameworkName& f : kFrameworks) {
    for (const auto& n : nexts) {
      SCOPED_TRACE(std::string(f.name) + ", " + n.how);
      im->start(f.framework);
      palette("Command15");
      clickAt(QPoint(40, 60));
      hangul("ㄱㅏㄴㄱ");
      n.next(*this);
      ASSERT_TRUE(im->waitSettled());
      EXPECT_EQ(program.funcName, n.func);
      EXPECT_EQ(surface()->composing(), "");
      EXPECT_EQ(entry()->text(), "");
      hangul("ㄴㅗ");
      enter();
      EXPECT_EQ(n.typed(*this), "노");
      QTest::mouseClick(surface(), Qt::RightButton, Qt::NoModifier, QPoint(300, 300));
      im->stop();
    }
  }
}

// A phrase converted segment by segment: the segment being converted is drawn marked, the
// cursor where the input method puts it, and the candidate window goes to that segment whether
// the input method moves its cursor there (ibus) or leaves it at the phrase's start (fcitx5).
TEST_F(InputMethodFrameworks, APhraseIsConvertedSegmentBySegmentInSight) {
  const QColor marked(200, 200, 240);
  const auto converting = [&](int start, int length, int cursor) {
    QTextCharFormat underlined, segment;
    underlined.setFontUnderline(true);
    segment.setBackground(marked);
    segment.setForeground(QColor(Qt::black));
    return Sent{Sent::Preedit,
                "私の名前は",
                {{QInputMethodEvent::TextFormat, 0, 5, underlined},
                 {QInputMethodEvent::TextFormat, start, length, segment},
                 {QInputMethodEvent::Cursor, cursor, 1, {}}}};
  };
  const struct {
    const char* name;
    int cursorOnSecond;  // where the input method puts its cursor once the second segment is chosen
  } frameworks[] = {{"ibus", 2}, {"fcitx5", 0}};
  for (const auto& f : frameworks) {
    SCOPED_TRACE(f.name);
    im->start(Framework::IBus);
    palette("Command15");
    clickAt(QPoint(40, 60));
    const QRect line(0, 40, surface()->width(), 60);
    im->script({converting(0, 2, 0)}, "私の名前は");  // Space: the first segment converted
    ASSERT_TRUE(im->waitSettled());
    const Ink first = InkIn(surface()->grab().toImage(), line, marked);
    const QRect atFirst = caret();
    im->script({converting(2, 3, f.cursorOnSecond)}, "私の名前は");  // Right: the next segment
    ASSERT_TRUE(im->waitSettled());
    const Ink second = InkIn(surface()->grab().toImage(), line, marked);
    const QRect atSecond = caret();
    ASSERT_GT(first.count, 50) << "the segment being converted is marked";
    ASSERT_GT(second.count, 50);
    EXPECT_LE(std::abs(first.left - 40), 3) << "the first segment at the text's place";
    EXPECT_GE(second.left, first.right - 2) << "then the second, after it";
    EXPECT_LE(std::abs(atFirst.left() - first.left), 3) << "the candidate window at the first segment";
    EXPECT_LE(std::abs(atSecond.left() - second.left), 3) << "then at the second";
    im->script({{Sent::Commit, "私の名前は"}}, "");
    ASSERT_TRUE(im->waitSettled());
    enter();
    EXPECT_EQ(program.entText[program.entCount - 1], "私の名前は");
    QTest::mouseClick(surface(), Qt::RightButton, Qt::NoModifier, QPoint(300, 300));
    im->stop();
  }
}

// A new Place Text starts with no text: the first word composes at the new anchor.
TEST_F(InputMethodFrameworks, ANewPlaceTextStartsWithNoText) {
  palette("Command15");
  clickAt(QPoint(40, 60));
  for (char c : std::string("unfinished line")) test::TypeKey(c);
  palette("Command1");
  palette("Command15");
  clickAt(QPoint(40, 160));
  EXPECT_EQ(program.frmMain.Text3.text, "");
  EXPECT_LE(std::abs(caret().left() - 40), 1) << "the caret at the new anchor";
}

// The caret told to the input method stands at the end of the text as drawn: turned with a text
// at 90 degrees, as long as a text with a width factor is drawn.
TEST_F(InputMethodFrameworks, TheCaretFollowsATurnedOrWidenedText) {
  const auto inkEnd = [&](const QRect& box) { return InkIn(surface()->grab().toImage(), box, Qt::white); };
  // Turned: the text runs up from its anchor, and the caret stands at its top end.
  program.textAngle = 90;
  palette("Command15");
  clickAt(QPoint(200, 400));
  for (char c : std::string("HELLO")) test::TypeKey(c);
  const Ink up = inkEnd(QRect(150, 0, 100, 420));
  ASSERT_GT(up.count, 30);
  ASSERT_LT(up.top, 360) << "the text runs up";
  EXPECT_LE(std::abs(caret().top() - up.top), 6) << "the caret at the text's end";
  EXPECT_LE(caret().height(), 3) << "across the turned line";
  test::TypeKey('\r');
  QTest::mouseClick(surface(), Qt::RightButton, Qt::NoModifier, QPoint(300, 300));
  program.textAngle = 0;

  // Widened: in Text Edit a text of width factor 2 ends twice as far from its start.
  placeText("HELLO");
  const int slot = program.entCount - 1;
  program.entTermStyle[slot] = StoredTextWidthFactor(2);
  RedrawAll(program);
  windows.refresh();
  palette("Command16");  // "TE"
  const QPointF at = surface()->toWidget(program.entX1[slot], program.entY1[slot]);
  clickAt(at.toPoint() + QPoint(2, 2));
  ASSERT_EQ(program.frmMain.Text3.text, "HELLO");
  const QRect end = caret();
  const Ink wide = inkEnd(QRect(int(at.x()) - 5, end.top(), surface()->width(), end.height()));
  ASSERT_GT(wide.count, 30);
  EXPECT_LE(std::abs(end.left() - wide.right), 8) << "the caret after the widened text";
}

// The caret stays inside the surface at each edge, also on a surface wider than tall.
TEST_F(InputMethodFrameworks, TheCaretAtTheMouseStaysInsideAWideSurface) {
  window().resize(1400, 700);
  ASSERT_TRUE(test::WaitUntil([&] { return surface()->width() > surface()->height() + 100; }));
  palette("Command1");
  clickAt(QPoint(150, 90));
  for (const QPoint corner : {QPoint(surface()->width() - 1, surface()->height() - 1),
                              QPoint(surface()->width() / 2, surface()->height() - 1)}) {
    QTest::mouseMove(surface(), corner);
    EXPECT_TRUE(surface()->rect().contains(caret())) << "at " << corner.x() << "," << corner.y();
  }
}

// At the mouse, where no text is typed, the composition is drawn on the caret's line: its top at
// the mouse, its base line an ascent below.
TEST_F(InputMethodFrameworks, AtTheMouseTheCompositionIsDrawnOnTheCaretsLine) {
  palette("Command1");
  clickAt(QPoint(150, 90));
  QTest::mouseMove(surface(), QPoint(220, 0));
  const QImage bare = surface()->grab().toImage();
  QInputMethodEvent composing("WWW", {});
  QCoreApplication::sendEvent(surface(), &composing);
  const QRect line = caret();
  const QImage shown = surface()->grab().toImage();
  Ink ink;
  for (int y = 0; y < shown.height(); ++y)
    for (int x = 200; x < 320; ++x)
      if (shown.pixel(x, y) != bare.pixel(x, y)) {
        if (ink.count++ == 0) ink.top = y;
        ink.bottom = y;
      }
  ASSERT_GT(ink.count, 20);
  EXPECT_GE(ink.top, line.top());
  EXPECT_LE(ink.bottom, line.bottom());
  EXPECT_GT(ink.bottom - ink.top, line.height() / 2) << "the letters whole, not their feet";
  QInputMethodEvent ended;
  QCoreApplication::sendEvent(surface(), &ended);
}

}  // namespace
}  // namespace tav
