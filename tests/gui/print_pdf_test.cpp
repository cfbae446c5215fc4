// A print job through the Qt printer into a PDF file, read back with the PDF tools: the page
// size, the text on the page and the ink of the line where the page mapping puts it; curves
// and dashes where the chords put them; a page of line styles stroke for stroke and pixel for
// pixel as it printed before strokes were gathered by pen width; and a plan's strokes in one
// stream for each pen width.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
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
#include <filesystem>
#include <fstream>
#include <limits>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "dxf_mix.h"

#include "mainwindow/main_events.h"
#include "mainwindow/print_start_file.h"
#include "program/event_registry.h"
#include "program/program.h"
#include "gui/pdf_read_back.h"
#include "qt/qt_platform.h"

namespace tav {
namespace {

using test::PageContentStreams;
using test::RunPdfTool;
using test::StrokedPath;
using test::StrokedPaths;
using test::StrokedPieces;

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
  // Prints the selection at the fitted scale.
  void print() {
    ASSERT_TRUE(ClickControl(*program, "picset"));
    ASSERT_TRUE(RaiseEvent(*program, "frmprintset.Command1", Event::Click));
  }
  QByteArray printed() const {
    QFile file(pdf);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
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

// A text of width factor 0.5 prints with letters half as wide along its base line, level or
// turned: each text's matrix is half as long along the base line as across it. The banner and a
// text of factor 1 keep their letters square.
TEST_F(PrintPdfTest, ATextsWidthFactorNarrowsItsLettersAlongTheBaseLine) {
  Program& p = *program;
  struct Printed {
    const char* text;
    float stored;  // the factor as the text keeps it, 0 for 1
    double angle;
  } texts[] = {{"LEVEL", 0, 0}, {"NARROW", 0.5f, 0}, {"TURNED", 0.5f, 30}};
  for (int k = 0; const Printed& t : texts) {
    const int i = add(6);
    p.entX1[i] = 0, p.entY1[i] = 100.0f * k++, p.entX2[i] = 24, p.entAngle1[i] = t.angle;
    p.entText[i] = t.text, p.entFont[i] = "DejaVu Sans", p.entTermStyle[i] = t.stored;
  }
  print();
  const QString words = RunPdfTool("pdftotext", {pdf, "-"});
  for (const Printed& t : texts)
    EXPECT_TRUE(t.angle != 0 || words.contains(t.text)) << t.text << " in " << words.toStdString();

  // The length along the base line over the length across it of the first text matrix of each
  // text block, in the order printed: the banner, then the texts.
  QByteArray content;
  for (const QByteArray& stream : PageContentStreams(printed())) content += stream;
  std::vector<double> ratios;
  static const QRegularExpression block(R"(BT\s.*?(\S+) (\S+) (\S+) (\S+) \S+ \S+ Tm)",
                                        QRegularExpression::DotMatchesEverythingOption);
  for (auto m = block.globalMatch(QString::fromLatin1(content)); m.hasNext();) {
    const auto tm = m.next();
    const double a = tm.captured(1).toDouble(), b = tm.captured(2).toDouble(), c = tm.captured(3).toDouble(),
                 d = tm.captured(4).toDouble();
    ratios.push_back(std::round(std::hypot(a, b) / std::hypot(c, d) * 1000) / 1000);
  }
  EXPECT_EQ(ratios, (std::vector<double>{1, 1, 0.5, 0.5}));
}

// File > Print of a text in scripts the machine may have no font for (Thaana, which none of Noto's
// faces covers for Qt, Devanagari and Khmer, which no face covers without them): the page prints
// the text, the selection is released, and the program prints on.
TEST_F(PrintPdfTest, APrintOfScriptsNoFontCoversLeavesTheProgramPrinting) {
  Program& p = *program;
  const int text = add(6);
  p.entX2[text] = 48;
  p.entText[text] = "ދިވެހި हिन्दी ខ្មែរ";
  p.entFont[text] = "Garamond";
  print();
  ASSERT_TRUE(QFile::exists(pdf));
  EXPECT_EQ(p.entStatus[text], Status::On) << "the selection is released";
  EXPECT_TRUE(RunPdfTool("pdftotext", {pdf, "-"}).contains(QString::fromUtf8("हिन्दी")));
  ASSERT_TRUE(QFile::remove(pdf));
  const int line = add(1);
  p.entX2[line] = 600;
  p.entStatus[text] = Status::Sel;
  print();
  ASSERT_TRUE(QFile::exists(pdf));
  EXPECT_TRUE(RunPdfTool("pdftotext", {pdf, "-"}).contains(QString::fromUtf8("ខ្មែរ")));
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

// The page of line styles: lines, circles, arcs and ellipses in Dash and Dash-Dot at several
// lengths and sweeps, in two pen widths, with solid ones after patterned ones of the same width.
// Its reference was printed when every pattern still had a pen, a path and a stream of its own:
// tests/gui/dashed_page/ holds the stroked pieces read back from the content and the page
// rendered without anti-aliasing at 150 dots to the inch. A page that differs is left beside the
// build for a look.
struct DashedPageTest : PrintPdfTest {
  const std::filesystem::path reference = std::filesystem::path(__FILE__).parent_path() / "dashed_page";
  static constexpr Rgb kBlue = makeRgb(0, 0, 255);  // the narrowest pen

  void SetUp() override {
    PrintPdfTest::SetUp();
    enum Style : std::int16_t { Solid = 0, Dash = 1, DashDot = 3 };
    const auto line = [&](Style style, Rgb colour, float x1, float y1, float x2, float y2) {
      const int i = add(1);
      program->entStyle[i] = style, program->entColour[i] = colour;
      program->entX1[i] = x1, program->entY1[i] = y1, program->entX2[i] = x2, program->entY2[i] = y2;
    };
    const auto circle = [&](std::int16_t type, Style style, Rgb colour, float cx, float cy, float r) {
      const int i = add(type);
      program->entStyle[i] = style, program->entColour[i] = colour;
      program->entX1[i] = cx, program->entY1[i] = cy, program->entRadius[i] = r;
      return i;
    };
    const auto arc = [&](Style style, Rgb colour, float cx, float cy, float r, double a1, double a2) {
      const int i = circle(3, style, colour, cx, cy, r);
      program->entAngle1[i] = a1, program->entAngle2[i] = a2;
    };
    const auto ellipse = [&](Style style, Rgb colour, float cx, float cy, float ax, float ay, float ratio) {
      const int i = add(4);
      program->entStyle[i] = style, program->entColour[i] = colour;
      program->entX1[i] = ax, program->entY1[i] = ay, program->entX2[i] = cx, program->entY2[i] = cy;
      program->entX3[i] = ratio;
    };
    // Lines of 16 pieces (too short for more), of some 30 and of some 130.
    line(Dash, kWhite, 0, 0, 150, 0);
    line(Dash, kBlue, 400, 0, 1100, 0);
    line(Dash, kWhite, 1400, 0, 4400, 0);
    line(Solid, kWhite, 0, 150, 4400, 150);
    line(DashDot, kBlue, 0, 300, 150, 450);
    line(DashDot, kWhite, 400, 300, 1100, 700);
    line(DashDot, kBlue, 1400, 300, 4400, 1000);
    line(Solid, kBlue, 0, 1100, 4400, 1100);
    circle(2, Dash, kWhite, 300, 1700, 100);
    circle(2, DashDot, kWhite, 1000, 1700, 400);
    circle(2, DashDot, kBlue, 2200, 1700, 100);
    circle(2, Dash, kBlue, 3500, 1700, 500);
    // Arcs of a quarter turn, of 0.1 radian, across angle 0, from below 0, of 3 radians.
    arc(Dash, kWhite, 300, 2800, 300, 0, 1.5707963);
    arc(DashDot, kWhite, 1000, 2800, 500, 0.2, 0.3);
    arc(Dash, kBlue, 2000, 2800, 300, 6.0, 0.5);
    arc(DashDot, kBlue, 3000, 2800, 400, -1.5707963, 0);
    arc(DashDot, kWhite, 3800, 2800, 300, 1, 4);
    ellipse(Dash, kWhite, 1000, 3700, 1800, 3500, 0.4f);
    ellipse(DashDot, kBlue, 3300, 3900, 3300, 3350, 0.5f);
    circle(2, Solid, kWhite, 2200, 3800, 200);
  }
};

TEST_F(DashedPageTest, StrokesKeepTheirWidthsDashArraysAndPhases) {
  print();
  std::string content;
  for (const QByteArray& stream : PageContentStreams(printed())) content += stream.toStdString();
  std::vector<std::string> pieces = StrokedPieces(QByteArray::fromStdString(content));
  std::sort(pieces.begin(), pieces.end());
  std::string now;
  for (const std::string& piece : pieces) now += piece + "\n";
  std::ifstream file(reference / "strokes.txt", std::ios::binary);
  const std::string before{std::istreambuf_iterator<char>(file), {}};
  if (now != before) std::ofstream(TAVOLIN_BUILD_DIR "/dashed_page_strokes.txt", std::ios::binary) << now;
  ASSERT_FALSE(before.empty()) << "no reference";
  EXPECT_EQ(now, before) << "the pieces as printed now are in " TAVOLIN_BUILD_DIR "/dashed_page_strokes.txt";
}

TEST_F(DashedPageTest, PageRendersAsBeforeDotForDot) {
  print();
  RunPdfTool("pdftoppm", {"-mono", "-aa", "no", "-aaVector", "no", "-r", "150", "-singlefile", pdf,
                          folder.path() + "/page"});
  QImage now(folder.path() + "/page.pbm");
  ASSERT_FALSE(now.isNull());
  now = now.convertToFormat(QImage::Format_Grayscale8);
  // The banner above the drawing is left out: its font is the system's.
  const QPointF origin = platform->printer.qprinter().pageLayout().paintRect(QPageLayout::Point).topLeft();
  const int bannerRows = int((origin.y() + 24) * 150 / 72);
  for (int y = 0; y < bannerRows; ++y) std::fill_n(now.scanLine(y), now.width(), 255);
  const QImage before = QImage(QString::fromStdString((reference / "page.png").string())).convertToFormat(QImage::Format_Grayscale8);
  if (now != before) now.convertToFormat(QImage::Format_Mono).save(TAVOLIN_BUILD_DIR "/dashed_page.png");
  ASSERT_FALSE(before.isNull()) << "no reference";
  ASSERT_EQ(now.size(), before.size());
  int differ = 0, dots = 0;
  for (int y = 0; y < now.height(); ++y)
    for (int x = 0; x < now.width(); ++x) {
      differ += now.pixel(x, y) != before.pixel(x, y);
      dots += qGray(before.pixel(x, y)) < 128;
    }
  EXPECT_GT(dots, 5000) << "the reference shows the line work";
  EXPECT_EQ(differ, 0) << "the page as printed now is " TAVOLIN_BUILD_DIR "/dashed_page.png";
}

// A plan's strokes, patterned or not, go into one content buffer for each pen width, each of
// which sets its width and a dash pattern before its first path: the page holds a stream for its
// texts and one for each width, however many patterns the plan's lines, circles and arcs draw.
TEST_F(PrintPdfTest, APlansStrokesMakeOneStreamForEachPenWidth) {
  const std::string plan = (folder.path() + "/plan.dxf").toStdString();
  std::ofstream(plan, std::ios::binary) << GeneratedDxfPlan(6000);
  const CommandLinePrint result = PrintStartFile(*program, plan, "");
  ASSERT_EQ(result.status, 0) << result.message;
  const std::vector<QByteArray> streams = PageContentStreams(printed());
  ASSERT_EQ(streams.size(), 8u) << "texts, then the seven pen widths of colours 1 to 7";
  EXPECT_TRUE(streams[0].contains(" TJ")) << "the texts come first";
  static const QRegularExpression width("(^|\\s)([\\d.]+) w\\s"), start("^[\\d.]+ w \\[[^\\]]*\\] [\\d.]+ d\\n");
  std::set<QString> widths;
  int patterns = 0, solid = 0;
  for (std::size_t k = 1; k < streams.size(); ++k) {
    SCOPED_TRACE(k);
    const QString text = QString::fromLatin1(streams[k]);
    EXPECT_TRUE(start.match(text).hasMatch()) << text.left(60).toStdString();
    int set = 0;
    for (auto m = width.globalMatch(text); m.hasNext(); ++set) widths.insert(m.next().captured(2));
    EXPECT_EQ(set, 1) << "a stream sets its width once";
    solid += int(text.count("[] 0 d\n"));
    patterns += int(text.count(" d\n")) - int(text.count("[] 0 d\n"));
  }
  // White prints 14 dots of 1/600 inch wide, 28 pixels at 1200 to the inch, blue one dot.
  EXPECT_EQ(widths, (std::set<QString>{"2", "4", "8", "12", "16", "24", "28"}));
  // Some 1,800 lines, circles and arcs of the 6,000 are patterned, and the solid ones after them
  // set the solid pattern back.
  EXPECT_GT(patterns, 1000) << "the patterns are set between the paths";
  EXPECT_GT(solid, 1000);
}

}  // namespace
}  // namespace tav
