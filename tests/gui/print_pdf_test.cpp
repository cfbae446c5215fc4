// A print job through the Qt printer into a PDF file, read back with the PDF tools: the page
// size, the text on the page and the ink of the line where the page mapping puts it.
#include <gtest/gtest.h>

#include <QDir>
#include <QImage>
#include <QPageLayout>
#include <QPageSize>
#include <QProcess>
#include <QRegularExpression>
#include <QTransform>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>

#include "mainwindow/main_events.h"
#include "program/event_registry.h"
#include "program/program.h"
#include "gui/pdf_read_back.h"
#include "qt/qt_platform.h"

namespace tav {
namespace {

using test::RunPdfTool;
using test::StrokedPath;
using test::StrokedPaths;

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

  EXPECT_TRUE(RunPdfTool("pdfinfo", {pdf}).contains("612 x 792 pts")) << "a Letter page";
  const QString words = RunPdfTool("pdftotext", {pdf, "-"});
  EXPECT_TRUE(words.contains("Tavolin 4.00")) << words.toStdString();
  EXPECT_TRUE(words.contains("SAMPLE")) << words.toStdString();

  // Rendered at 300 dpi, 15 pixels to the point of 20 twips; the page mapping counts from the
  // printable area.
  RunPdfTool("pdftoppm", {"-gray", "-r", "300", "-singlefile", pdf, folder.path() + "/page"});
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

// The distance from a point to a polyline.
double DistanceToChain(QPointF q, const std::vector<QPointF>& chain) {
  double best = std::numeric_limits<double>::max();
  for (std::size_t k = 1; k < chain.size(); ++k) {
    const QPointF a = chain[k - 1], d = chain[k] - a;
    const double len2 = QPointF::dotProduct(d, d);
    const double u = len2 > 0 ? std::clamp(QPointF::dotProduct(q - a, d) / len2, 0.0, 1.0) : 0;
    const QPointF f = a + u * d - q;
    best = std::min(best, std::hypot(f.x(), f.y()));
  }
  return best;
}

// Circles, arcs and ellipses reach the PDF as curves and line styles as dash patterns, within
// 0.1 pt of the chains of two-degree chords they were printed as before.
TEST_F(PrintPdfTest, CurvesAndDashesStayWithinATenthOfAPointOfTheChords) {
  Program& p = *program;
  const int circle = add(2);
  p.entX1[circle] = 0, p.entY1[circle] = 0, p.entRadius[circle] = 1000;
  const int arc = add(3);
  p.entX1[arc] = 0, p.entY1[arc] = 0, p.entRadius[arc] = 700;
  p.entAngle1[arc] = 0.3, p.entAngle2[arc] = 2.8;
  const int ellipse = add(4);
  p.entX1[ellipse] = 600, p.entY1[ellipse] = 400, p.entX2[ellipse] = 0, p.entY2[ellipse] = 0;
  p.entX3[ellipse] = 0.4f;
  const int dashed = add(1);
  p.entX1[dashed] = -1000, p.entY1[dashed] = 1100, p.entX2[dashed] = 1000, p.entY2[dashed] = 1100;
  p.entStyle[dashed] = 1;
  ASSERT_TRUE(ClickControl(p, "picset"));
  ASSERT_TRUE(RaiseEvent(p, "frmprintset.Command1", Event::Click));
  RunPdfTool("pdftocairo", {"-svg", pdf, folder.path() + "/page.svg"});
  QFile file(folder.path() + "/page.svg");
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  const std::vector<StrokedPath> paths = StrokedPaths(QString::fromUtf8(file.readAll()));

  // The chords as the print job drew them: page twips to points from the page's corner.
  const QPointF origin = platform->printer.qprinter().pageLayout().paintRect(QPageLayout::Point).topLeft();
  const auto onPage = [&](double x, double y) {
    return origin + QPointF(p.prnScale * x - p.prnOffsetX, p.prnScale * y - p.prnOffsetY) / 20;
  };
  const auto arcChords = [&](double r, double a1, double sweep, int n) {
    std::vector<QPointF> chain;
    for (int k = 0; k <= n; ++k) chain.push_back(onPage(r * std::cos(a1 + sweep * k / n), -r * std::sin(a1 + sweep * k / n)));
    return chain;
  };
  std::vector<QPointF> ellipseChords;
  for (int k = 0; k <= 180; ++k) {
    const double t = k * 2 * M_PI / 180, a = std::hypot(600.0, 400.0), cA = 600 / a, sA = -400 / a;
    ellipseChords.push_back(onPage(a * std::cos(t) * cA - 0.4 * a * std::sin(t) * sA,
                                   -a * std::cos(t) * sA - 0.4 * a * std::sin(t) * cA));
  }
  const struct {
    const char* what;
    std::vector<QPointF> chords;
    bool curved, dashed;
  } cases[] = {
      {"circle", arcChords(1000, 0, 6.2831853, 179), true, false},
      {"arc", arcChords(700, 0.3, 2.5, 71), true, false},
      {"ellipse", ellipseChords, true, false},
      {"dashed line", {onPage(-1000, 1100), onPage(1000, 1100)}, false, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // The path whose points all lie near these chords, and every chord's end near the path.
    const auto match = std::find_if(paths.begin(), paths.end(), [&](const StrokedPath& path) {
      return std::all_of(path.points.begin(), path.points.end(),
                         [&](QPointF q) { return DistanceToChain(q, c.chords) <= 0.1; }) &&
             DistanceToChain(c.chords.front(), path.points) <= 0.1;
    });
    ASSERT_NE(match, paths.end()) << "no path within 0.1 pt";
    EXPECT_EQ(match->curved, c.curved);
    EXPECT_EQ(match->dashed, c.dashed);
    if (!c.dashed) {
      for (const QPointF& end : c.chords) EXPECT_LE(DistanceToChain(end, match->points), 0.1);
    }
  }
}

}  // namespace
}  // namespace tav
