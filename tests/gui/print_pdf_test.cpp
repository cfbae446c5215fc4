// A print job through the Qt printer into a PDF file, read back with the PDF tools: the page
// size, the text on the page and the ink of the line where the page mapping puts it.
#include <gtest/gtest.h>

#include <QDir>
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
    p.entType[i] = EntityType(type);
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
  // The entry line names the file, a home folder as "~".
  QString said = QString::fromStdString(p.frmMain.entry.text);
  if (said.startsWith("Printed to ~/")) said.replace(said.indexOf(QChar(u'~')), 1, QDir::homePath());
  EXPECT_EQ(said.toStdString(), ("Printed to " + pdf).toStdString());

  EXPECT_TRUE(run("pdfinfo", {pdf}).contains("612 x 792 pts")) << "a Letter page";
  const QString words = run("pdftotext", {pdf, "-"});
  EXPECT_TRUE(words.contains("Tavolin 4.00")) << words.toStdString();
  EXPECT_TRUE(words.contains("SAMPLE")) << words.toStdString();

  // Rendered at 300 dpi, 15 pixels to the point of 20 twips; the page mapping counts from the
  // printable area.
  run("pdftoppm", {"-gray", "-r", "300", "-singlefile", pdf, folder.path() + "/page"});
  const QImage page(folder.path() + "/page.pgm");
  ASSERT_FALSE(page.isNull());
  EXPECT_EQ(page.size(), QSize(2550, 3300));
  const QPointF origin = platform->printer.qprinter().pageLayout().paintRect(QPageLayout::Point).topLeft();
  const auto pixelX = [&](double twips) { return int((origin.x() + twips / 20) * 300 / 72); };
  const auto pixelY = [&](double twips) { return int((origin.y() + twips / 20) * 300 / 72); };
  const auto isDark = [&](int x, int y) { return qGray(page.pixel(x, y)) < 128; };
  // How many dark pixels a column crosses within a quarter inch of a page point.
  const auto darkAcross = [&](double twipsX, double twipsY) {
    int count = 0;
    for (int y = pixelY(twipsY) - 37; y <= pixelY(twipsY) + 37; ++y) count += isDark(pixelX(twipsX), y);
    return count;
  };
  const double y = -p.prnOffsetY;  // the line's page y
  for (int k = 1; k < 10; ++k) {
    SCOPED_TRACE(k);
    // White prints with a pen of 14 dots of 1/600 inch: 7 pixels at 300 dpi.
    const int across = darkAcross(-p.prnOffsetX + p.prnScale * 1200 * k / 10, y);
    EXPECT_GE(across, 6);
    EXPECT_LE(across, 9);
  }
  EXPECT_EQ(darkAcross(-p.prnOffsetX + p.prnScale * 600, y + 1440), 0) << "an inch below the line is blank";
}

}  // namespace
}  // namespace tav
