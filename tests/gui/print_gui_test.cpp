// File > Print in the real windows: the Print Scale dialog comes up with the fitted value, the
// user types a larger one and presses Print, and the page lands in the PDF file. The test
// leaves a screenshot of the dialog in the build folder.
#include <gtest/gtest.h>

#include <QAction>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPageSize>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

#include "gui/waits.h"
#include "program/program.h"
#include "qt/program_windows.h"
#include "qt/qt_platform.h"

namespace tav {
namespace {

TEST(PrintGuiTest, PrintsTheSelectionAtATypedScaleToPdf) {
  QTemporaryDir folder;
  QtPlatform platform(folder.path());
  const QString pdf = folder.path() + "/print.pdf";
  platform.printer.printToPdf(pdf);
  platform.printer.qprinter().setPageSize(QPageSize(QPageSize::Letter));
  Program program(platform.platform());
  ProgramWindows windows(program, platform.canvas);
  windows.start();
  ASSERT_TRUE(test::Exposed(&windows.main()));

  const int i = program.entCount++;
  program.entType[i] = EntityType::Line, program.entStatus[i] = Status::Sel, program.entX2[i] = 1200;
  QAction* print = windows.main().menuAction("picset");
  ASSERT_NE(print, nullptr);
  print->trigger();

  FormView* dialog = windows.view("frmprintset");
  ASSERT_NE(dialog, nullptr);
  ASSERT_TRUE(test::Exposed(dialog));
  EXPECT_EQ(dialog->windowTitle(), "Print Scale");
  auto* box = qobject_cast<QLineEdit*>(dialog->control("Text1"));
  ASSERT_NE(box, nullptr);
  // 100 inches across the printable width less half an inch.
  const double fitted = 100 / (program.prnPageWidth / 1440.0 - 0.5);
  EXPECT_NEAR(box->text().toDouble(), fitted, 1e-4);
  EXPECT_FALSE(dialog->control("Text2")->isVisible());
  // The long caption wraps within the dialog instead of running off its side.
  const QWidget* label = dialog->control("Label1");
  EXPECT_LE(label->geometry().right(), dialog->centralWidget()->width());
  EXPECT_LE(label->heightForWidth(label->width()), label->height());
  const QString screenshot = QStringLiteral(TAVOLIN_BUILD_DIR) + "/print_scale.png";
  EXPECT_TRUE(dialog->grab().save(screenshot)) << screenshot.toStdString();

  QTest::mouseClick(box, Qt::LeftButton);
  EXPECT_EQ(box->text(), "") << "a click empties the box";
  QTest::keyClicks(box, "5x0");
  EXPECT_EQ(box->text(), "50");
  QTest::keyClick(box, Qt::Key_Return);
  auto* printButton = qobject_cast<QPushButton*>(dialog->control("Command1"));
  ASSERT_NE(printButton, nullptr);
  EXPECT_TRUE(printButton->hasFocus()) << "Enter moves on to Print";
  EXPECT_NEAR(program.prnFactor, fitted / 50, 1e-5);

  QTest::mouseClick(printButton, Qt::LeftButton);
  EXPECT_FALSE(dialog->isVisible());
  EXPECT_NEAR(program.prnScale, 120.0 / 50, 1e-5) << "1:50";
  EXPECT_EQ(program.entStatus[i], Status::On);
  QFile out(pdf);
  ASSERT_TRUE(out.open(QIODevice::ReadOnly)) << pdf.toStdString();
  EXPECT_TRUE(out.read(5) == "%PDF-");
}

}  // namespace
}  // namespace tav
