// The real windows on the Qt platform layer, driven through QTest offscreen: start-up caption,
// drawing with the mouse, resizing, the value-box key path, the menu bar, help and the layout.
// The smoke test leaves a screenshot of the main window in the build folder.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QCoreApplication>
#include <QDialog>
#include <QFile>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPageSetupDialog>
#include <QPlainTextEdit>
#include <QScreen>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextLayout>
#include <QTest>
#include <QTimer>
#include <cmath>
#include <memory>

#include "mainwindow/main_events.h"
#include "platform/desktop_services.h"
#include "program/program.h"
#include "qt/program_windows.h"
#include "qt/qt_platform.h"
#include "window_fixture.h"

namespace tav {
namespace {

struct MainWindowTest : test::WindowTest {
  QWidget* control(const char* name) const { return window().control(name); }
  QLineEdit* box(const char* name) const { return qobject_cast<QLineEdit*>(control(name)); }
};

TEST_F(MainWindowTest, DrawsALineWithTheMouseAndLeavesAScreenshot) {
  EXPECT_EQ(window().windowTitle().toStdString(),
            "Tavolin 4.00    Drawing Name: untitled.zkd    Current Function: Line(Enter beginning point of "
            "line:)");
  QTest::mouseClick(control("Command1"), Qt::LeftButton);  // "LI"
  ASSERT_GT(surface()->width(), 300);
  ASSERT_GT(surface()->height(), 200);
  EXPECT_EQ(surface()->cursor().shape(), Qt::CrossCursor);

  // A level line, so the ortho confinement that is on at start-up keeps it as clicked.
  const QPoint from(60, 50), to(300, 50);
  QTest::mouseClick(surface(), Qt::LeftButton, Qt::NoModifier, from);
  QTest::mouseMove(surface(), to);
  QTest::mouseClick(surface(), Qt::LeftButton, Qt::NoModifier, to);
  const QColor colour = test::ColourOf(program.curColour);
  EXPECT_EQ(alongSegment(from, to, colour), 9);

  QTest::mouseClick(surface(), Qt::RightButton, Qt::NoModifier, QPoint(300, 120));
  EXPECT_EQ(alongSegment(from, to, colour), 9) << "the line stays after the function ends";
  EXPECT_EQ(program.stepNo, 0);

  const QString screenshot = QStringLiteral(TAVOLIN_BUILD_DIR) + "/main_window.png";
  EXPECT_TRUE(window().grab().save(screenshot)) << screenshot.toStdString();
}

// A rectangle drawn with Line keeps its pixels where the drawing says they are while the window
// is made smaller, which hides part of it, and then larger, which must show all of it again.
TEST_F(MainWindowTest, ARectangleStaysWhereTheDrawingSaysThroughResizes) {
  window().resize(window().width() + 400, window().height());  // room to make it narrower
  QTest::mouseClick(control("Command1"), Qt::LeftButton);  // "LI"
  const int w = surface()->width(), h = surface()->height();
  const QPoint corners[] = {{w * 3 / 10, h * 3 / 10}, {w * 9 / 10, h * 3 / 10}, {w * 9 / 10, h * 8 / 10},
                            {w * 3 / 10, h * 8 / 10}, {w * 3 / 10, h * 3 / 10}};
  for (const QPoint& corner : corners) {
    QTest::mouseMove(surface(), corner);
    QTest::mouseClick(surface(), Qt::LeftButton, Qt::NoModifier, corner);
  }
  QTest::mouseClick(surface(), Qt::RightButton, Qt::NoModifier, QPoint(5, 5));
  ASSERT_EQ(program.entCount, 5);
  const QColor colour = test::ColourOf(program.curColour);
  auto sideShown = [&](int i) {
    const auto [a, b] = whereTheDrawingSays(i);
    EXPECT_NEAR(a.x(), corners[i - 1].x(), 1) << "side " << i;
    EXPECT_NEAR(a.y(), corners[i - 1].y(), 1) << "side " << i;
    return alongSegment(a, b, colour);
  };

  window().resize(1, window().height());  // as narrow as the window may be
  ASSERT_LT(surface()->width(), w * 9 / 10) << "the narrower window hides the right side";
  EXPECT_EQ(platform.canvas.pixelWidth(), surface()->width());
  EXPECT_EQ(sideShown(4), 9) << "the left side stays in place";

  window().resize(window().width() + w, window().height() + h / 2);
  ASSERT_GT(surface()->width(), w);
  for (int side = 1; side <= 4; ++side) EXPECT_EQ(sideShown(side), 9) << "side " << side;
  const double unitsPerPixelX = platform.canvas.scaleWidth() / platform.canvas.pixelWidth();
  EXPECT_DOUBLE_EQ(unitsPerPixelX, platform.canvas.scaleHeight() / platform.canvas.pixelHeight());
}

// The second press of a double click is a click: at the last point of a chain it ends the
// chain, as a single click there does.
TEST_F(MainWindowTest, ADoubleClickAtTheLastPointEndsTheChain) {
  QTest::mouseClick(control("Command1"), Qt::LeftButton);  // "LI"
  QTest::mouseClick(surface(), Qt::LeftButton, Qt::NoModifier, QPoint(40, 40));
  QTest::mouseMove(surface(), QPoint(200, 40));
  // A double click as the window system delivers it: press, release, double click, release.
  QTest::mouseClick(surface(), Qt::LeftButton, Qt::NoModifier, QPoint(200, 40));
  QTest::mouseDClick(surface(), Qt::LeftButton, Qt::NoModifier, QPoint(200, 40));
  EXPECT_EQ(program.entCount, 2);  // one line
  EXPECT_EQ(program.stepNo, 0);    // and the chain has ended
}

TEST_F(MainWindowTest, SurfaceEventsReachTheCoreInTheUserScale) {
  QtCanvas& canvas = platform.canvas;
  canvas.setScale(100, 200, 2.0f * surface()->width(), 4.0f * surface()->height());
  QTest::mouseClick(surface(), Qt::LeftButton, Qt::NoModifier, QPoint(10, 20));
  EXPECT_EQ(program.ptClickX, 120);
  EXPECT_EQ(program.ptClickY, 280);
  const int step = program.stepNo;
  for (const Qt::MouseButton side : {Qt::BackButton, Qt::ForwardButton}) {
    QTest::mouseClick(surface(), side, Qt::NoModifier, QPoint(50, 60));
    EXPECT_EQ(program.ptClickX, 120) << "a side button is ignored";
    EXPECT_EQ(program.stepNo, step);
  }

  QTest::keyPress(surface(), Qt::Key_Shift);
  EXPECT_EQ(program.HoldSnap, 1);
  QTest::keyRelease(surface(), Qt::Key_Shift);
  EXPECT_EQ(program.HoldSnap, 0);
  QTest::keyPress(surface(), Qt::Key_Control);
  EXPECT_EQ(program.HoldSnap, 2);
  QTest::keyRelease(surface(), Qt::Key_Control);
  for (const Qt::Key key : {Qt::Key_Comma, Qt::Key_Period}) {
    program.HoldSnap = 1;
    QTest::keyRelease(surface(), key);
    EXPECT_EQ(program.HoldSnap, 0) << "every key release reaches the surface's handler";
  }

  const float left = canvas.scaleLeft(), width = canvas.scaleWidth();
  QTest::keyClick(surface(), Qt::Key_Right);  // pans a tenth of the view
  EXPECT_FLOAT_EQ(canvas.scaleLeft(), left + 0.1f * width);
}

// A mouse move draws the rubber band and touches no other widget.
TEST_F(MainWindowTest, AMouseMoveRefreshesNoWidget) {
  QTest::mouseClick(control("Command1"), Qt::LeftButton);  // "LI"
  QTest::mouseClick(surface(), Qt::LeftButton, Qt::NoModifier, QPoint(40, 40));
  const long before = window().widgetUpdates();
  for (int x = 50; x < 250; x += 20) QTest::mouseMove(surface(), QPoint(x, 90));
  EXPECT_EQ(window().widgetUpdates(), before);
  EXPECT_EQ(program.stepNo, 1);
}

TEST_F(MainWindowTest, ValueBoxKeysAndPastesGoThroughTheCoreFilter) {
  QLineEdit* snapper = box("snapper");
  ASSERT_NE(snapper, nullptr);
  QTest::mouseClick(snapper, Qt::LeftButton);
  QTest::keyClicks(snapper, "1x,5");  // 'x' is refused, ',' becomes '.'
  EXPECT_EQ(snapper->text(), "1.5");
  EXPECT_EQ(program.frmMain.snapper.text, "1.5");

  QLineEdit* angle = box("angle");
  QTest::mouseClick(angle, Qt::LeftButton);
  QTest::keyClicks(angle, "45");
  QTest::keyClick(angle, Qt::Key_Return);
  EXPECT_EQ(program.frmMain.focus, "pic1");
  EXPECT_EQ(window().focusWidget(), surface());

  QTest::mouseClick(angle, Qt::LeftButton);
  QGuiApplication::clipboard()->setText("abc");
  QTest::keySequence(angle, QKeySequence::Paste);
  EXPECT_EQ(angle->text(), "");
  QTest::keyClick(angle, Qt::Key_Return);
  EXPECT_EQ(program.orthoAngle, 45 / 57.29578) << "a pasted text that is no number keeps the angle";
  EXPECT_EQ(angle->text(), "045.000");

  QTest::mouseClick(angle, Qt::LeftButton);
  QGuiApplication::clipboard()->setText("-30x");
  QTest::keySequence(angle, QKeySequence::Paste);
  EXPECT_EQ(angle->text(), "-30");
  QTest::keyClick(angle, Qt::Key_Return);
  EXPECT_NEAR(program.orthoAngle * 57.29578, 330, 1e-3);
}

// A click in the entry line hands the focus back to the drawing surface; Tab passes over the
// display-only boxes.
TEST_F(MainWindowTest, TheEntryLineAndTheDisplayBoxesKeepNoFocus) {
  QTest::mouseClick(box("entry"), Qt::LeftButton);
  EXPECT_EQ(window().focusWidget(), surface());
  EXPECT_EQ(program.frmMain.focus, "pic1");
  for (const char* display : {"memy", "setts"})
    EXPECT_FALSE(control(display)->focusPolicy() & Qt::TabFocus) << display;
  EXPECT_TRUE(control("angle")->focusPolicy() & Qt::TabFocus);
}

TEST_F(MainWindowTest, MenuEntriesAndButtonsWithoutAHandlerAreDisabled) {
  int leaves = 0;
  std::function<void(const std::vector<MenuEntry>&)> check = [&](const std::vector<MenuEntry>& entries) {
    for (const MenuEntry& e : entries) {
      if (!e.children.empty()) check(e.children);
      if (e.name.empty() || !e.children.empty() || e.separator) continue;
      ++leaves;
      QAction* action = window().menuAction(e.name);
      ASSERT_NE(action, nullptr) << e.name;
      EXPECT_EQ(action->isEnabled(), HasClickHandler(e.name)) << e.name;
      EXPECT_EQ(action->isChecked(), program.frmMain.menu(e.name).checked) << e.name;
    }
  };
  check(MainMenuBar());
  EXPECT_GT(leaves, 0);
  for (const char* separator : {"ly2", "ly8", "ly14"}) {
    ASSERT_NE(window().menuAction(separator), nullptr);
    EXPECT_TRUE(window().menuAction(separator)->isSeparator());
    EXPECT_EQ(window().menuAction(separator)->text(), "") << separator;
  }

  // Choosing the entry that already carries the check mark keeps the mark.
  QAction* degrees = window().menuAction("ang1");
  ASSERT_TRUE(degrees->isChecked());
  degrees->trigger();
  EXPECT_TRUE(degrees->isChecked());
  window().menuAction("ang2")->trigger();
  EXPECT_FALSE(degrees->isChecked());
  EXPECT_TRUE(window().menuAction("ang2")->isChecked());

  for (const auto& [name, button] : program.frmMain.buttons)
    EXPECT_EQ(window().control(name)->isEnabled(), HasClickHandler(name)) << name;
}

TEST_F(MainWindowTest, AnEntryOnTheBarItselfClicksItsControl) {
  QTest::mouseClick(control("Command1"), Qt::LeftButton);  // "LI"
  QTest::mouseClick(surface(), Qt::LeftButton, Qt::NoModifier, QPoint(40, 40));
  QTest::mouseClick(surface(), Qt::LeftButton, Qt::NoModifier, QPoint(200, 40));
  QTest::mouseClick(surface(), Qt::RightButton, Qt::NoModifier, QPoint(200, 40));
  ASSERT_EQ(program.entStatus[1], Status::On);

  QAction* undo = window().menuAction("undu");  // "Undo" sits on the menu bar itself
  ASSERT_NE(undo, nullptr);
  EXPECT_EQ(undo->menu(), nullptr);
  undo->trigger();
  EXPECT_EQ(program.entStatus[1], Status::Out);
}

TEST_F(MainWindowTest, HelpShowsTheFileBesideTheProgramOrSaysItIsMissing) {
  QAction* help = window().menuAction("hlp3");
  ASSERT_NE(help, nullptr);
  FormView* helpWindow = windows.view("frmhelp");
  ASSERT_NE(helpWindow, nullptr);
  // The help file is looked for beside the running executable, here the test program.
  const QString beside = QCoreApplication::applicationDirPath() + "/tavolinhelp.txt";
  QFile::remove(beside);
  help->trigger();
  EXPECT_EQ(box("entry")->text(), "Help file not found!");
  EXPECT_FALSE(helpWindow->isVisible());

  ASSERT_TRUE(QFile::copy(QStringLiteral(TAVOLIN_HELP_FILE), beside));
  help->trigger();
  ASSERT_TRUE(helpWindow->isVisible());
  EXPECT_EQ(box("entry")->text().toStdString(), "") << "the message is no longer true";
  EXPECT_EQ(helpWindow->windowTitle().toStdString(), program.frmhelp.caption);
  auto* text = qobject_cast<QPlainTextEdit*>(helpWindow->control("Text1"));
  ASSERT_NE(text, nullptr);
  const QString shown = text->toPlainText();
  EXPECT_GT(shown.size(), 100);
  EXPECT_EQ(shown.toStdString(), program.frmhelp.Text1.text);
  EXPECT_TRUE(text->isReadOnly());
  EXPECT_EQ(text->lineWrapMode(), QPlainTextEdit::WidgetWidth) << "the text wraps to the box";
  EXPECT_TRUE(helpWindow->screen()->availableGeometry().contains(helpWindow->frameGeometry()))
      << "the window fits on the screen";

  // Between displays the user may size the window; the next display sets its height afresh
  // and leaves the width the user gave it.
  const QSize designed = helpWindow->size();
  helpWindow->resize(designed.width() + 40, designed.height() / 2);
  QTest::mouseMove(surface(), QPoint(30, 30));
  EXPECT_EQ(helpWindow->size(), QSize(designed.width() + 40, designed.height() / 2));
  help->trigger();
  QFile::remove(beside);
  EXPECT_EQ(helpWindow->size(), QSize(designed.width() + 40, designed.height()));

  helpWindow->close();
  EXPECT_FALSE(program.frmhelp.visible);
}

// The help file breaks its lines only between paragraphs and entries; the box wraps every
// paragraph in its own width, at word boundaries, so no line ends short in mid-sentence.
TEST_F(MainWindowTest, TheHelpTextWrapsInItsBoxAtWordBoundaries) {
  showHelp();
  auto* text = qobject_cast<QPlainTextEdit*>(windows.view("frmhelp")->control("Text1"));
  ASSERT_NE(text, nullptr);
  ASSERT_TRUE(test::Exposed(windows.view("frmhelp")));
  QCoreApplication::processEvents();  // the box lays its text out as it paints it
  for (const QString& line : text->toPlainText().split('\n')) {
    if (line.isEmpty() || line == line.toUpper()) continue;  // a gap or a heading
    EXPECT_TRUE(line.endsWith('.') || line.endsWith(':')) << "broken in mid-sentence: " << line.toStdString();
    EXPECT_FALSE(line.front().isSpace()) << "the continuation of an entry: " << line.toStdString();
  }
  int wrapped = 0;
  for (QTextBlock block = text->document()->begin(); block.isValid(); block = block.next()) {
    const QTextLayout* layout = block.layout();
    for (int i = 0; i + 1 < layout->lineCount(); ++i) {
      const QTextLine line = layout->lineAt(i);
      EXPECT_LE(line.naturalTextWidth(), text->viewport()->width());
      const QChar last = block.text().at(line.textStart() + line.textLength() - 1);
      EXPECT_TRUE(last.isSpace() || last == '-')  // after a blank, or the hyphen of "set-up"
          << "wrapped inside a word: " << block.text().mid(line.textStart(), line.textLength()).toStdString();
      ++wrapped;
    }
  }
  EXPECT_GT(wrapped, 0) << "the box wraps the long paragraphs";
}

// The layout works from the client area below the menu bar: the last palette column starts
// 735 twips left of its right edge, and the Selection List ends 800 twips above its bottom.
TEST_F(MainWindowTest, TheLayoutFollowsTheClientArea) {
  window().resize(1000, 700);
  const int twipsPerPixel = 1440 / window().logicalDpiX();
  ASSERT_EQ(twipsPerPixel * window().logicalDpiX(), 1440) << "the checks below assume a whole number";
  const QWidget* client = window().centralWidget();
  const auto pixels = [&](int twips) { return int(std::lround(double(twips) / twipsPerPixel)); };
  EXPECT_EQ(control("Command4")->x(), pixels(client->width() * twipsPerPixel - 735));
  const QWidget* list = control("List1");
  EXPECT_EQ(list->y() + list->height(), pixels(client->height() * twipsPerPixel - 800));
  EXPECT_EQ(surface()->y() + surface()->height(), list->y() + list->height());
  EXPECT_EQ(platform.canvas.pixelWidth(), surface()->width());
  EXPECT_EQ(platform.canvas.pixelHeight(), surface()->height());

  // The window cannot be made smaller than the layout can use; there the entry line keeps its
  // designed width, and a message as long as its label reads whole.
  window().resize(100, 100);
  EXPECT_GE(control("Command42")->x(), 0);
  EXPECT_LE(control("Command4")->geometry().right(), client->width());
  EXPECT_GE(list->height(), pixels(1200));
  QLineEdit* entry = box("entry");
  EXPECT_GE(entry->width(), pixels(2910));
  entry->setText("Entry Display(Do not click on box)");
  EXPECT_GE(entry->contentsRect().width(), entry->fontMetrics().horizontalAdvance(entry->text()));
}

// Printer Setup shows the page set-up dialog: Cancel keeps the page the print job uses, OK
// reads the page again.
TEST_F(MainWindowTest, PrinterSetupShowsThePageSetUpAndCancelKeepsTheOldPage) {
  QAction* setup = window().menuAction("prtstp");
  ASSERT_NE(setup, nullptr);
  auto answerDialog = [](bool accept) {
    QTimer::singleShot(0, [accept] {
      auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
      ASSERT_NE(dialog, nullptr);
      EXPECT_NE(qobject_cast<QPageSetupDialog*>(dialog), nullptr);
      accept ? dialog->accept() : dialog->reject();
    });
  };
  program.prnPageWidth = 1234;
  program.prnPageHeight = 5678;
  program.prnOrientation = 7;
  answerDialog(false);
  setup->trigger();
  EXPECT_EQ(program.prnPageWidth, 1234);
  EXPECT_EQ(program.prnPageHeight, 5678);
  EXPECT_EQ(program.prnOrientation, 7);

  answerDialog(true);
  setup->trigger();
  EXPECT_NEAR(program.prnPageWidth, platform.printer.pageWidthTwips(), 1);
  EXPECT_NEAR(program.prnPageHeight, platform.printer.pageHeightTwips(), 1);
  EXPECT_EQ(program.prnOrientation, platform.printer.orientation());
}

// A question goes to a message box over the main window and comes back as the button chosen.
TEST_F(MainWindowTest, AQuestionIsAnsweredInAMessageBox) {
  struct Case {
    Buttons buttons;
    QMessageBox::StandardButton pressed;
    Answer answer;
  } cases[] = {
      {Buttons::YesNoCancel, QMessageBox::No, Answer::No},
      {Buttons::YesNo, QMessageBox::Yes, Answer::Yes},
      {Buttons::OkCancel, QMessageBox::Cancel, Answer::Cancel},
      {Buttons::Ok, QMessageBox::Ok, Answer::Ok},
  };
  for (const Case& c : cases) {
    QTimer::singleShot(0, [&c] {
      auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
      ASSERT_NE(box, nullptr);
      EXPECT_EQ(box->text(), "Save changes to untitled.zkd?");
      box->button(c.pressed)->click();
    });
    EXPECT_EQ(platform.desktop.ask("Save Changes", "Save changes to untitled.zkd?", c.buttons), c.answer);
  }
}

TEST_F(MainWindowTest, LabelsDoNotOverlapAtCommonWindowSizesNorAtTheSmallest) {
  QTest::mouseClick(control("Command37"), Qt::LeftButton);  // "SI" names its snap in snaplab
  ASSERT_FALSE(program.frmMain.snaplab.caption.empty());
  const char* labels[] = {"Label1", "Label12", "Label4", "Label17", "Label6", "Label5",
                          "Label13", "Label7", "Label2", "Label3", "snaplab"};
  // 100 x 100 gives the smallest size the window allows.
  for (const QSize size : {QSize(100, 100), QSize(1024, 768), QSize(1280, 800), QSize(1600, 1000)}) {
    window().resize(size);
    for (std::size_t i = 0; i < std::size(labels); ++i) {
      const QRect ra = control(labels[i])->geometry();
      for (std::size_t j = i + 1; j < std::size(labels); ++j) {
        EXPECT_FALSE(ra.intersects(control(labels[j])->geometry()))
            << labels[i] << " " << labels[j] << " at " << size.width();
      }
      // The snap row's buttons start right of the snap's name.
      for (const char* button : {"Command42", "Command44", "Command43", "blank"})
        EXPECT_FALSE(ra.intersects(control(button)->geometry())) << labels[i] << " " << button;
    }
  }
}

}  // namespace
}  // namespace tav
