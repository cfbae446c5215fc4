// An input method in the real windows, offscreen: its events sent as a platform's input context
// sends them, to the widget that has the focus, once it answers that it takes them. On the
// drawing surface a pre-edit grows letter by letter and never enters the drawing, and the commit
// is typed as keys: the text of Place Text, a leader and Text Edit is the committed word, and a
// word that begins a name or value lands whole in the entry line, which has the focus before the
// key's release arrives. The entry line and the save dialog's name box take commits too.
#include <gtest/gtest.h>

#include <QApplication>
#include <QInputMethod>
#include <QInputMethodEvent>
#include <QInputMethodQueryEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTextCharFormat>
#include <algorithm>

#include "gui/window_fixture.h"

namespace tav {
namespace {

QVariant Asked(QObject* o, Qt::InputMethodQuery query) {
  QInputMethodQueryEvent asked(query);
  QCoreApplication::sendEvent(o, &asked);
  return asked.value(query);
}

bool TakesInputMethod(QObject* o) { return Asked(o, Qt::ImEnabled).toBool(); }

// What an input method would spell while it composes: the pre-edit, underlined, caret after it.
void SendPreedit(QObject* to, const QString& preedit) {
  QTextCharFormat underlined;
  underlined.setFontUnderline(true);
  const QList<QInputMethodEvent::Attribute> attributes{
      {QInputMethodEvent::Cursor, int(preedit.size()), 1, QVariant()},
      {QInputMethodEvent::TextFormat, 0, int(preedit.size()), underlined}};
  QInputMethodEvent event(preedit, attributes);
  QCoreApplication::sendEvent(to, &event);
}

// Spells `typed` into the focus as an input method does, a letter at a time, then commits
// `committed` (with an empty pre-edit) and releases the key that chose it, where the focus is
// by then. Only to a focus that takes an input method.
void Compose(const QString& typed, const QString& committed) {
  QObject* focus = QGuiApplication::focusObject();
  ASSERT_NE(focus, nullptr);
  ASSERT_TRUE(TakesInputMethod(focus));
  for (int n = 1; n <= typed.size(); ++n) SendPreedit(focus, typed.left(n));
  QInputMethodEvent done;
  done.setCommitString(committed);
  QCoreApplication::sendEvent(focus, &done);
  QTest::keyRelease(QApplication::focusWidget(), Qt::Key_Space);
}

// How often a widget is asked whether it takes an input method.
struct EnabledQueries : QObject {
  int count = 0;
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::InputMethodQuery &&
        (static_cast<QInputMethodQueryEvent*>(event)->queries() & Qt::ImEnabled))
      ++count;
    return false;
  }
};

// The white pixels of a box of the surface (widget pixels).
int WhiteIn(const QImage& shown, const QRect& box) {
  int count = 0;
  for (int y = box.top(); y <= box.bottom(); ++y)
    for (int x = box.left(); x <= box.right(); ++x) count += shown.valid(x, y) && shown.pixelColor(x, y) == Qt::white;
  return count;
}

struct InputMethodGui : test::WindowTest {
  QLineEdit* entry() const { return qobject_cast<QLineEdit*>(window().control("entry")); }
  void palette(const char* button) { QTest::mouseClick(window().control(button), Qt::LeftButton); }
  void clickAt(QPoint at) { QTest::mouseClick(surface(), Qt::LeftButton, Qt::NoModifier, at); }
  QRect caret() const { return Asked(surface(), Qt::ImCursorRectangle).toRect(); }
};

TEST_F(InputMethodGui, PlaceTextTakesTheCommittedWordAndNeverThePreedit) {
  EXPECT_TRUE(surface()->testAttribute(Qt::WA_InputMethodEnabled));
  palette("Command15");  // "TP"
  ASSERT_EQ(QApplication::focusWidget(), surface());
  EXPECT_FALSE(TakesInputMethod(surface())) << "no keys are taken before the anchor";
  EnabledQueries queries;
  surface()->installEventFilter(&queries);
  clickAt(QPoint(40, 60));
  surface()->removeEventFilter(&queries);
  EXPECT_GE(queries.count, 1) << "the input method is told again while the surface keeps the focus";
  ASSERT_TRUE(TakesInputMethod(surface()));

  const QRect textBox(40, 45, 400, 60);
  ASSERT_EQ(WhiteIn(surface()->grab().toImage(), textBox), 0);
  const QSignalSpy caretTold(QGuiApplication::inputMethod(), &QInputMethod::cursorRectangleChanged);
  for (const QString& spelled : {QString("z"), QString("zh"), QString("zhong")}) SendPreedit(surface(), spelled);
  EXPECT_EQ(caretTold.count(), 3) << "the caret is told with each step of the composition";
  EXPECT_EQ(surface()->composing(), "zhong");
  EXPECT_GT(WhiteIn(surface()->grab().toImage(), textBox), 20) << "the pre-edit is shown";
  EXPECT_EQ(program.frmMain.Text3.text, "");
  EXPECT_EQ(program.typedCount, 0);

  // Given up: an empty pre-edit and no commit leave everything as it was.
  SendPreedit(surface(), "");
  EXPECT_EQ(surface()->composing(), "");
  EXPECT_EQ(WhiteIn(surface()->grab().toImage(), textBox), 0) << "the pre-edit is gone";
  EXPECT_EQ(program.frmMain.Text3.text, "");
  EXPECT_EQ(program.entCount, 1);

  Compose("zhongwen", "中文");
  EXPECT_EQ(program.frmMain.Text3.text, "中文");
  EXPECT_EQ(surface()->composing(), "");
  EXPECT_EQ(QApplication::focusWidget(), surface());
  test::TypeKey('\r');
  ASSERT_EQ(program.entCount, 2);
  EXPECT_EQ(program.entText[1], "中文");
}

TEST_F(InputMethodGui, ALeadersNoteIsTheCommittedWord) {
  palette("Command14");  // "LE"
  ASSERT_TRUE(TakesInputMethod(surface())) << "the note is typed first";
  Compose("zhongwen", "中文");
  EXPECT_EQ(program.leaderNote, "中文");
  test::TypeKey('\r');
  clickAt(QPoint(100, 100));  // the tip
  clickAt(QPoint(200, 60));   // the shoulder
  ASSERT_EQ(program.entCount, 2);
  EXPECT_EQ(program.entType[1], EntityType::Leader);
  EXPECT_EQ(program.entText[1], "中文");
}

TEST_F(InputMethodGui, TextEditTakesTheCommittedWord) {
  palette("Command15");  // "TP"
  clickAt(QPoint(40, 60));
  test::TypeKey('x');
  test::TypeKey('\r');
  ASSERT_EQ(program.entCount, 2);
  palette("Command16");  // "TE"
  const QPointF at = surface()->toWidget(program.entX1[1], program.entY1[1]);
  clickAt(at.toPoint() + QPoint(2, 2));
  ASSERT_EQ(program.frmMain.Text3.text, "x");
  test::TypeKey('\b');
  Compose("zhongwen", "中文");
  EXPECT_EQ(program.frmMain.Text3.text, "中文");
  test::TypeKey('\r');
  ASSERT_EQ(program.entCount, 3);
  EXPECT_EQ(program.entText[2], "中文");
  EXPECT_EQ(program.entStatus[1], Status::Out);
}

// A committed number in Line lands whole in the entry line, which has the focus when the key is
// released, and Enter draws the line the keys would.
TEST_F(InputMethodGui, ACommittedNumberAfterTheFirstPointIsTheTypedDistance) {
  palette("Command1");  // "LI"
  EXPECT_FALSE(TakesInputMethod(surface()));
  clickAt(QPoint(10, 60));
  Compose("120", "120");
  EXPECT_EQ(entry()->text(), "120");
  EXPECT_EQ(QApplication::focusWidget(), entry());
  test::TypeKey('\r');
  ASSERT_EQ(program.entCount, 2);
  EXPECT_EQ(program.entX2[1] - program.entX1[1], 1440);
  EXPECT_EQ(program.entY2[1], program.entY1[1]);
  EXPECT_EQ(QApplication::focusWidget(), surface());
}

TEST_F(InputMethodGui, ACommittedNameOfANewAssociateLandsWholeInTheEntryLine) {
  palette("Command1");  // "LI"
  clickAt(QPoint(10, 60));
  clickAt(QPoint(200, 60));
  QTest::mouseClick(surface(), Qt::RightButton, Qt::NoModifier, QPoint(200, 60));
  ASSERT_EQ(program.entCount, 2);
  program.entStatus[1] = Status::Sel;
  menu("ass7");  // Associates > Create
  ASSERT_EQ(program.funcName, "Create Associate");
  ASSERT_EQ(QApplication::focusWidget(), surface());
  Compose("beijing", "北京");
  EXPECT_EQ(entry()->text(), "北京");
  EXPECT_EQ(QApplication::focusWidget(), entry());
  test::TypeKey('\r');
  EXPECT_EQ(program.assocCurrent, "北京");
  EXPECT_EQ(program.stepNo, 1);
  EXPECT_EQ(QApplication::focusWidget(), surface());
}

TEST_F(InputMethodGui, TheEntryLineTakesACommitOnceAKeyHasOpenedIt) {
  palette("Command1");  // "LI"
  clickAt(QPoint(10, 60));
  test::TypeKey('1');
  ASSERT_EQ(QApplication::focusWidget(), entry());
  Compose("20", "2,0");
  EXPECT_EQ(entry()->text(), "12.0") << "through the entry line's filter";
  test::TypeKey('\r');
  ASSERT_EQ(program.entCount, 2);
  EXPECT_EQ(program.entX2[1] - program.entX1[1], 144);
}

// The candidate window goes at the end of the text being typed, one line high, or at the mouse
// where no text is typed; always inside the surface.
TEST_F(InputMethodGui, TheCandidateWindowGoesAtTheEndOfTheTypedText) {
  palette("Command15");  // "TP"
  clickAt(QPoint(40, 60));
  const QRect empty = caret();
  EXPECT_LE(std::abs(empty.left() - 40), 1) << "at the text's place while it is empty";
  EXPECT_LE(std::abs(empty.top() - 60), 1);
  for (char key : std::string("HELLO")) test::TypeKey(key);
  const QRect end = caret();
  const QImage shown = surface()->grab().toImage();
  int inkRight = -1;
  for (int y = end.top(); y <= end.bottom(); ++y)
    for (int x = 40; x < shown.width(); ++x)
      if (shown.pixelColor(x, y) == Qt::white) inkRight = std::max(inkRight, x);
  ASSERT_GT(inkRight, 60) << "the text is shown";
  EXPECT_LE(std::abs(end.left() - inkRight), 6) << "the caret follows the last letter";
  EXPECT_LE(end.width(), 3);
  EXPECT_GT(end.height(), 10);
  EXPECT_LT(end.height(), 120);
  EXPECT_TRUE(surface()->rect().contains(end));

  palette("Command1");  // "LI": no text typed on the drawing
  QTest::mouseMove(surface(), QPoint(150, 90));
  clickAt(QPoint(150, 90));
  QTest::mouseMove(surface(), QPoint(220, 130));
  EXPECT_EQ(caret().topLeft(), QPoint(220, 130));
  QTest::mouseMove(surface(), QPoint(surface()->width() - 1, surface()->height() - 1));
  EXPECT_TRUE(surface()->rect().contains(caret())) << "at the surface's corner the caret stays in it";
}

TEST_F(InputMethodGui, TheSaveDialogsNameBoxTakesACommit) {
  QTemporaryDir drawings;
  program.wkDirDrawing = drawings.path().toStdString();
  program.wkDriveDrawing = platform.files.volumeOf(program.wkDirDrawing);
  menu("fil7");  // Save Drawing
  ASSERT_TRUE(test::Exposed(&dialog()));
  QLineEdit* name = in<QLineEdit>("Text1");
  QTest::mouseClick(name, Qt::LeftButton);  // a click empties the name box
  ASSERT_EQ(QApplication::focusWidget(), name);
  Compose("zhongguo", "中国");
  EXPECT_EQ(name->text(), "中国");
  test::TypeKey('1');
  test::TypeKey('\r');
  EXPECT_EQ(name->text(), "中国1.zkd");
  QTest::mouseClick(in<QPushButton>("Command1"), Qt::LeftButton);
  EXPECT_TRUE(QFile::exists(drawings.filePath("中国1.zkd")));
  EXPECT_EQ(program.drawingName, "中国1.zkd");
}

}  // namespace
}  // namespace tav
