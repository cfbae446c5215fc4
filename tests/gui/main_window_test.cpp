// The real main window on the Qt platform layer, driven through QTest offscreen: start-up
// caption, drawing a line with the mouse, the value-box key path, the menu bar and the
// layout. The smoke test leaves a screenshot of the window in the build folder.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QCoreApplication>
#include <QFile>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <cmath>
#include <memory>

#include "mainwindow/main_events.h"
#include "program/program.h"
#include "qt/main_window.h"
#include "qt/qt_platform.h"

namespace tav {
namespace {

struct MainWindowTest : testing::Test {
  QTemporaryDir settingsFolder;  // the user's real settings are never touched
  std::unique_ptr<QtPlatform> platform;
  std::unique_ptr<Program> program;
  std::unique_ptr<MainWindow> window;

  void SetUp() override {
    platform = std::make_unique<QtPlatform>(settingsFolder.path());
    program = std::make_unique<Program>(platform->platform());
    window = std::make_unique<MainWindow>(*program, platform->canvas);
    platform->desktop.setParent(window.get());
    window->start();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
  }

  QLineEdit* box(const char* name) const { return qobject_cast<QLineEdit*>(window->control(name)); }

  // Whether the surface shows a colour at a point or one of its eight neighbours.
  static bool shows(const QImage& img, QPointF at, const QColor& colour) {
    for (int dy = -1; dy <= 1; ++dy)
      for (int dx = -1; dx <= 1; ++dx)
        if (img.pixelColor(int(std::lround(at.x())) + dx, int(std::lround(at.y())) + dy) == colour) return true;
    return false;
  }
};

TEST_F(MainWindowTest, DrawsALineWithTheMouseAndLeavesAScreenshot) {
  EXPECT_EQ(window->windowTitle().toStdString(),
            "Tavolin 4.00    Drawing Name: untitled.zkd    Current Function: Line(Enter beginning point of "
            "line:)");
  QTest::mouseClick(window->control("Command1"), Qt::LeftButton);  // "LI"
  DrawingSurface* surface = window->surface();
  ASSERT_GT(surface->width(), 300);
  ASSERT_GT(surface->height(), 200);
  EXPECT_EQ(surface->cursor().shape(), Qt::CrossCursor);

  // A level line, so the ortho confinement that is on at start-up keeps it as clicked.
  const QPoint from(60, 50), to(300, 50);
  QTest::mouseClick(surface, Qt::LeftButton, Qt::NoModifier, from);
  QTest::mouseMove(surface, to);
  QTest::mouseClick(surface, Qt::LeftButton, Qt::NoModifier, to);

  const Rgb rgb = program->curColour;
  const QColor colour(redOf(rgb), greenOf(rgb), blueOf(rgb));
  auto alongTheLine = [&](const QImage& shown) {
    int hits = 0;
    for (int i = 1; i < 10; ++i) hits += shows(shown, from + (to - from) * (i / 10.0), colour);
    return hits;
  };
  EXPECT_EQ(alongTheLine(surface->grab().toImage()), 9);

  QTest::mouseClick(surface, Qt::RightButton, Qt::NoModifier, QPoint(300, 120));
  EXPECT_EQ(alongTheLine(surface->grab().toImage()), 9) << "the line stays after the function ends";
  EXPECT_EQ(program->stepNo, 0);

  const QString screenshot = QStringLiteral(TAVOLIN_BUILD_DIR) + "/main_window.png";
  EXPECT_TRUE(window->grab().save(screenshot)) << screenshot.toStdString();
}

TEST_F(MainWindowTest, ADoubleClickGivesItsPointOnce) {
  QTest::mouseClick(window->control("Command1"), Qt::LeftButton);  // "LI"
  DrawingSurface* surface = window->surface();
  QTest::mouseClick(surface, Qt::LeftButton, Qt::NoModifier, QPoint(40, 40));
  // A double click as the window system delivers it: press, release, double click, release.
  QTest::mouseClick(surface, Qt::LeftButton, Qt::NoModifier, QPoint(200, 40));
  QTest::mouseDClick(surface, Qt::LeftButton, Qt::NoModifier, QPoint(200, 40));
  EXPECT_EQ(program->entCount, 2);  // one line
  EXPECT_EQ(program->stepNo, 1);    // and the next one waits for its end point
}

TEST_F(MainWindowTest, SurfaceEventsReachTheCoreInTheUserScale) {
  DrawingSurface* surface = window->surface();
  QtCanvas& canvas = platform->canvas;
  canvas.setScale(100, 200, 2.0f * surface->width(), 4.0f * surface->height());
  QTest::mouseClick(surface, Qt::LeftButton, Qt::NoModifier, QPoint(10, 20));
  EXPECT_EQ(program->ptClickX, 120);
  EXPECT_EQ(program->ptClickY, 280);

  QTest::keyPress(surface, Qt::Key_Shift);
  EXPECT_EQ(program->HoldSnap, 1);
  QTest::keyRelease(surface, Qt::Key_Shift);
  EXPECT_EQ(program->HoldSnap, 0);
  QTest::keyPress(surface, Qt::Key_Control);
  EXPECT_EQ(program->HoldSnap, 2);
  QTest::keyRelease(surface, Qt::Key_Control);

  const float left = canvas.scaleLeft(), width = canvas.scaleWidth();
  QTest::keyClick(surface, Qt::Key_Right);  // pans a tenth of the view
  EXPECT_FLOAT_EQ(canvas.scaleLeft(), left + 0.1f * width);
}

TEST_F(MainWindowTest, ValueBoxKeysGoThroughTheCoreFilter) {
  QLineEdit* snapper = box("snapper");
  ASSERT_NE(snapper, nullptr);
  QTest::mouseClick(snapper, Qt::LeftButton);
  QTest::keyClicks(snapper, "1x,5");  // 'x' is refused, ',' becomes '.'
  EXPECT_EQ(snapper->text(), "1.5");
  EXPECT_EQ(program->frmMain.snapper.text, "1.5");

  QLineEdit* angle = box("angle");
  QTest::mouseClick(angle, Qt::LeftButton);
  angle->selectAll();
  QTest::keyClicks(angle, "-30");
  QTest::keyClick(angle, Qt::Key_Return);
  EXPECT_NEAR(program->orthoAngle * 57.29578, 330, 1e-3);
  EXPECT_EQ(angle->text().toStdString(), program->frmMain.angle.text);
  EXPECT_EQ(program->frmMain.focus, "pic1");
  EXPECT_EQ(window->focusWidget(), window->surface());
}

TEST_F(MainWindowTest, MenuEntriesAndButtonsWithoutAHandlerAreDisabled) {
  int leaves = 0;
  std::function<void(const std::vector<MenuEntry>&)> check = [&](const std::vector<MenuEntry>& entries) {
    for (const MenuEntry& e : entries) {
      if (!e.children.empty()) check(e.children);
      if (e.name.empty() || !e.children.empty()) continue;
      ++leaves;
      QAction* action = window->menu().action(e.name);
      ASSERT_NE(action, nullptr) << e.name;
      EXPECT_EQ(action->isEnabled(), HasClickHandler(e.name)) << e.name;
      EXPECT_EQ(action->isChecked(), program->frmMain.menu(e.name).checked) << e.name;
    }
  };
  check(MainMenuBar());
  EXPECT_GT(leaves, 0);

  // Choosing the entry that already carries the check mark keeps the mark.
  QAction* degrees = window->menu().action("ang1");
  ASSERT_TRUE(degrees->isChecked());
  degrees->trigger();
  EXPECT_TRUE(degrees->isChecked());
  window->menu().action("ang2")->trigger();
  EXPECT_FALSE(degrees->isChecked());
  EXPECT_TRUE(window->menu().action("ang2")->isChecked());

  for (const auto& [name, button] : program->frmMain.buttons)
    EXPECT_EQ(window->control(name)->isEnabled(), HasClickHandler(name)) << name;
}

TEST_F(MainWindowTest, AnEntryOnTheBarItselfClicksItsControl) {
  QTest::mouseClick(window->control("Command1"), Qt::LeftButton);  // "LI"
  QTest::mouseClick(window->surface(), Qt::LeftButton, Qt::NoModifier, QPoint(40, 40));
  QTest::mouseClick(window->surface(), Qt::LeftButton, Qt::NoModifier, QPoint(200, 40));
  QTest::mouseClick(window->surface(), Qt::RightButton, Qt::NoModifier, QPoint(200, 40));
  ASSERT_EQ(program->entStatus[1], Status::On);

  QAction* undo = window->menu().action("undu");  // "Undo" sits on the menu bar itself
  ASSERT_NE(undo, nullptr);
  EXPECT_EQ(undo->menu(), nullptr);
  undo->trigger();
  EXPECT_EQ(program->entStatus[1], Status::Out);
}

TEST_F(MainWindowTest, HelpShowsTheFileBesideTheProgramOrSaysItIsMissing) {
  QAction* help = window->menu().action("hlp3");
  ASSERT_NE(help, nullptr);
  // The help file is looked for beside the running executable, here the test program.
  const QString beside = QCoreApplication::applicationDirPath() + "/tavolinhelp.txt";
  QFile::remove(beside);
  help->trigger();
  EXPECT_EQ(box("entry")->text(), "Help file not found!");
  EXPECT_FALSE(window->helpWindow()->isVisible());

  ASSERT_TRUE(QFile::copy(QStringLiteral(TAVOLIN_HELP_FILE), beside));
  help->trigger();
  HelpWindow* helpWindow = window->helpWindow();
  ASSERT_TRUE(helpWindow->isVisible());
  EXPECT_EQ(helpWindow->windowTitle().toStdString(), program->frmhelp.caption);
  const QString shown = helpWindow->textBox()->toPlainText();
  EXPECT_GT(shown.size(), 100);
  EXPECT_EQ(shown.toStdString(), program->frmhelp.Text1.text);

  // Between displays the user may size the window; the next display sizes it afresh.
  const QSize designed = helpWindow->size();
  helpWindow->resize(designed.width() + 40, designed.height() / 2);
  QTest::mouseMove(window->surface(), QPoint(30, 30));
  EXPECT_EQ(helpWindow->size(), QSize(designed.width() + 40, designed.height() / 2));
  help->trigger();
  QFile::remove(beside);
  EXPECT_EQ(helpWindow->size(), designed);

  window->helpWindow()->close();
  EXPECT_FALSE(program->frmhelp.visible);
}

TEST_F(MainWindowTest, ResizingLaysThePaletteOutAgainstTheRightEdge) {
  window->resize(1000, 700);
  const int twipsPerPixel = 1440 / window->logicalDpiX();
  ASSERT_EQ(twipsPerPixel * window->logicalDpiX(), 1440) << "the check below assumes a whole number";
  // The last palette column starts 735 twips left of the window's outer right edge.
  EXPECT_EQ(window->control("Command4")->x(), (window->frameGeometry().width() * twipsPerPixel - 735) / twipsPerPixel);
  EXPECT_EQ(window->surface()->width(), (window->control("Command1")->x() * twipsPerPixel - 240) / twipsPerPixel);
  EXPECT_EQ(platform->canvas.pixelWidth(), window->surface()->width());
}

// Printer Setup through the real printer dialog: Cancel keeps the page the print job uses,
// OK reads the page again.
TEST_F(MainWindowTest, PrinterSetupCancelKeepsTheOldPage) {
  QAction* setup = window->menu().action("prtstp");
  ASSERT_NE(setup, nullptr);
  auto answerDialog = [](bool accept) {
    QTimer::singleShot(0, [accept] {
      auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
      ASSERT_NE(dialog, nullptr);
      accept ? dialog->accept() : dialog->reject();
    });
  };
  program->prnPageWidth = 1234;
  program->prnPageHeight = 5678;
  program->prnOrientation = 7;
  answerDialog(false);
  setup->trigger();
  EXPECT_EQ(program->prnPageWidth, 1234);
  EXPECT_EQ(program->prnPageHeight, 5678);
  EXPECT_EQ(program->prnOrientation, 7);

  answerDialog(true);
  setup->trigger();
  EXPECT_NEAR(program->prnPageWidth, platform->printer.pageWidthTwips(), 1);
  EXPECT_NEAR(program->prnPageHeight, platform->printer.pageHeightTwips(), 1);
  EXPECT_EQ(program->prnOrientation, platform->printer.orientation());
}

TEST_F(MainWindowTest, LabelsDoNotOverlapAtCommonWindowSizes) {
  QTest::mouseClick(window->control("Command37"), Qt::LeftButton);  // "SI" names its snap in snaplab
  ASSERT_FALSE(program->frmMain.snaplab.caption.empty());
  const char* labels[] = {"Label1", "Label12", "Label4", "Label17", "Label6", "Label5",
                          "Label13", "Label7", "Label2", "Label3", "snaplab"};
  for (const QSize size : {QSize(1024, 768), QSize(1280, 800), QSize(1600, 1000)}) {
    window->resize(size);
    for (std::size_t i = 0; i < std::size(labels); ++i) {
      const QRect ra = window->control(labels[i])->geometry();
      for (std::size_t j = i + 1; j < std::size(labels); ++j) {
        EXPECT_FALSE(ra.intersects(window->control(labels[j])->geometry()))
            << labels[i] << " " << labels[j] << " at " << size.width();
      }
      // The snap row's buttons start right of the snap's name.
      for (const char* button : {"Command42", "Command44", "Command43", "blank"})
        EXPECT_FALSE(ra.intersects(window->control(button)->geometry())) << labels[i] << " " << button;
    }
  }
}

}  // namespace
}  // namespace tav
