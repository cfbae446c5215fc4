// A print job through the Qt printer into a PDF file, read back with the PDF tools: the page
// size, the text on the page and the ink of the line where the page mapping puts it.
#include <gtest/gtest.h>

#include <QImage>
#include <QPageLayout>
#include <QPageSize>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <memory>

#include "mainwindow/main_events.h"
#include "program/event_registry.h"
#include "program/program.h"
#include "qt/qt_platform.h"

namespace tav {
namespace {

// Runs a PDF tool and gives what it printed; fails the test when the tool is missing.
QString run(const QString& tool, const QStringList& args) {
  if (QStandardPaths::findExecutable(tool).isEmpty()) {
    ADD_FAILURE() << tool.toStdString() << " not found: scripts/install-deps.sh installs poppler-utils";
    return {};
  }
  QProcess process;
  process.start(tool, args);
  EXPECT_TRUE(process.waitForFinished(30000)) << tool.toStdString();
  EXPECT_EQ(process.exitCode(), 0) << tool.toStdString() << ": " << process.readAllStandardError().toStdString();
  return QString::fromUtf8(process.readAllStandardOutput());
}

struct PrintPdfTest : testing::Test {
  QTemporaryDir folder;
  std::unique_ptr<QtPlatform> platform;
  std::unique_ptr<Program> program;
  QString pdf;

  void SetUp() override {
    platform = std::make_unique<QtPlatform>(folder.path());
    pdf = folder.path() + "/job.pdf";
    platform->printer.printToPdf(pdf);
    platform->printer.qprinter().setPageSize(QPageSize(QPageSize::Letter));
    platform->printer.qprinter().setPageOrientation(QPageLayout::Portrait);
    program = std::make_unique<Program>(platform->platform());
    frmMain::Form_Load(*program);
  }

  int add(std::int16_t type) {
    Program& p = *program;
    const int i = p.entCount++;
    p.entType[i] = type;
    p.entStatus[i] = Status::Sel;
    p.entColour[i] = kWhite;  // the widest pen
    return i;
  }
};

TEST_F(PrintPdfTest, OneLineAndOneTextOnALetterPage) {
  Program& p = *program;
  const int line = add(1);
  p.entX2[line] = 1200;
  const int text = add(6);
  p.entX1[text] = 0, p.entY1[text] = 100, p.entX2[text] = 48;
  p.entText[text] = "SAMPLE";
  p.entFont[text] = "DejaVu Sans";
  ASSERT_TRUE(ClickControl(p, "picset"));
  ASSERT_TRUE(RaiseEvent(p, "frmprintset.Command1", Event::Click));
  ASSERT_TRUE(QFile::exists(pdf));

  EXPECT_TRUE(run("pdfinfo", {pdf}).contains("612 x 792 pts")) << "a Letter page";
  const QString words = run("pdftotext", {pdf, "-"});
  EXPECT_TRUE(words.contains("Tavolin 4.00")) << words.toStdString();
  EXPECT_TRUE(words.contains("SAMPLE")) << words.toStdString();

  // At 72 dpi a pixel is a point, 20 twips; the page mapping counts from the printable area.
  run("pdftoppm", {"-gray", "-r", "72", "-singlefile", pdf, folder.path() + "/page"});
  const QImage page(folder.path() + "/page.pgm");
  ASSERT_FALSE(page.isNull());
  EXPECT_EQ(page.size(), QSize(612, 792));
  const QPointF origin = platform->printer.qprinter().pageLayout().paintRect(QPageLayout::Point).topLeft();
  auto dark = [&](double twipsX, double twipsY) {
    const int x = int(origin.x() + twipsX / 20), y = int(origin.y() + twipsY / 20);
    for (int dy = -1; dy <= 1; ++dy)
      for (int dx = -1; dx <= 1; ++dx)
        if (qGray(page.pixel(x + dx, y + dy)) < 128) return true;
    return false;
  };
  const double y = -p.prnOffsetY;  // the line's page y
  for (int k = 1; k < 10; ++k) EXPECT_TRUE(dark(-p.prnOffsetX + p.prnScale * 1200 * k / 10, y)) << k;
  EXPECT_FALSE(dark(-p.prnOffsetX + p.prnScale * 600, y + 1440)) << "an inch below the line is blank";
}

}  // namespace
}  // namespace tav
