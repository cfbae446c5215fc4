// The texts of DXF files as the program shows them on a real X display (Xvfb, 96 dots to the
// inch) and as it prints them (--print into a PDF file, read back with pdftoppm), in whatever face
// the machine draws them. Files turned by 0, 30 and 90 degrees: the capitals of a text stand as
// high as the file's height on the screen and on paper, on the file's baseline; texts stand where
// their justification puts them; a dimension's value stands over the middle of its line; and a
// text is as wide on paper as on the screen. And texts of width factors, fitted and aligned texts
// and MTEXTs of inline heights and widths, each as long and as high as ezdxf lays it out, and where
// it puts it.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFont>
#include <QFontMetricsF>
#include <QImage>
#include <QTemporaryDir>
#include <array>
#include <charconv>
#include <cmath>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "dxf/dxf_fixture.h"
#include "dxf/ezdxf_support.h"
#include "gui/program_pictures.h"
#include "gui/text_ink.h"
#include "gui/x_display.h"

namespace tav {
namespace {

using test::DxfText;
using test::Ink;
using test::TextInk;
using test::TextPlace;

std::string Number(double v) {
  char buf[32];
  return std::string(buf, std::to_chars(buf, buf + sizeof buf, v).ptr);
}

// A scene drawn in inches along its own axes, its x axis turned by `degrees` in the file.
struct Turned {
  double degrees;
  // A point of the scene as the file holds it: code, code + 10, code + 20.
  std::string point(int code, double x, double y) const {
    const double a = degrees * M_PI / 180, c = std::cos(a), s = std::sin(a);
    return DxfText({" " + std::to_string(code), Number(x * c - y * s), " " + std::to_string(code + 10),
                    Number(x * s + y * c), " " + std::to_string(code + 20), "0.0"});
  }
};

// Every scene has its guide at its bottom: 12 inches long, its middle at x = 10.
constexpr double kGuideFrom = 4, kGuideTo = 16, kGuideY = -1.5;

std::string DxfFile(const std::string& header, const std::string& entities) {
  return DxfText({"  0", "SECTION", "  2", "HEADER", "  9", "$ACADVER", "  1", "AC1015"}) + header +
         DxfText({"  0", "ENDSEC", "  0", "SECTION", "  2", "ENTITIES"}) + entities +
         DxfText({"  0", "ENDSEC", "  0", "EOF"});
}

std::string Guide(const Turned& t) {
  return DxfText({"  0", "LINE", "  8", "0", " 62", "7"}) + t.point(10, kGuideFrom, kGuideY) +
         t.point(11, kGuideTo, kGuideY);
}

// A TEXT `height` inches high (1 unless given) placed by its point (x, y) and justification
// (groups 72 and 73).
std::string Text(const Turned& t, const char* text, double x, double y, int horizontal, int vertical,
                 double height = 1) {
  return DxfText({"  0", "TEXT", "  8", "0", " 62", "7"}) + t.point(10, x, y) +
         DxfText({" 40", Number(height), "  1", text, " 50", Number(t.degrees), " 72", std::to_string(horizontal),
                  " 73", std::to_string(vertical)}) +
         t.point(11, x, y);
}

// The first file: "LEFTSIDE" starting at x = 10, "RIGHTSIDE" ending there on the bottom of its
// letters, "CENTRED" centred there on the middle of its capitals, and an MTEXT attached there by
// its middle, each 1 inch high.
std::string TextsFile(const Turned& t) {
  return DxfFile("", Guide(t) + Text(t, "LEFTSIDE", 10, 0, 0, 0) + Text(t, "RIGHTSIDE", 10, 2.5, 2, 1) +
                         Text(t, "CENTRED", 10, 5.5, 1, 2) + DxfText({"  0", "MTEXT", "  8", "0", " 62", "7"}) +
                         t.point(10, 10, 8) +
                         DxfText({" 40", "1", " 71", "5", "  1", "MTEXTED", " 50", Number(t.degrees)}));
}

// The second file: a linear DIMENSION from (0, 0) to (20, 0), its line at y = 3, without a
// block, its text 1 inch high by the header: the program makes it an ortho dimension of its own,
// valued 1'-8".
std::string DimensionFile(const Turned& t) {
  return DxfFile(DxfText({"  9", "$DIMTXT", " 40", "1.0", "  9", "$DIMSCALE", " 40", "1.0"}),
                 Guide(t) + DxfText({"  0", "DIMENSION", "  8", "0", " 62", "7", "100", "AcDbDimension"}) +
                     t.point(10, 0, 3) +
                     DxfText({" 70", "0", "  1", "", "100", "AcDbAlignedDimension"}) + t.point(13, 0, 0) +
                     t.point(14, 20, 0) + DxfText({" 50", Number(t.degrees), "100", "AcDbRotatedDimension"}));
}

// A third file: "HHHHHHHH" 4 inches high on its baseline from x = 4, its flat capitals from 0 to 4.
std::string TallTextFile(const Turned& t) { return DxfFile("", Guide(t) + Text(t, "HHHHHHHH", 4, 0, 0, 0, 4)); }

// What each text must show, by the place its file gives it (x = 10 on its own line).
enum class Stands { Starting, Ending, Centred };
struct Expected {
  const char* name;
  TextPlace place;
  Stands stands;
  double within;    // of its width
  double capitals;  // their height in inches, the file's height; 0: not measured
  // Where its letters stand across the baseline from the place's reference point, the bottom of its
  // flat capitals, within 3 % of their height; none: not measured.
  std::optional<double> bottom;
};

// The letters of a text hung from the bottom of its letters stand their descent, a third of the
// height, over the point; those of one hung from the middle of its capitals half the height under.
const std::vector<Expected> kTexts = {
    {"LEFTSIDE", {{10, 0}, 0, -9, 9, -0.6, 1.4}, Stands::Starting, 0.03, 1, 0.0},
    {"RIGHTSIDE", {{10, 2.5}, 0, -9, 9, -0.3, 1.8}, Stands::Ending, 0.08, 1, 1 / 3.0},
    {"CENTRED", {{10, 5.5}, 0, -9, 9, -0.9, 1.1}, Stands::Centred, 0.08, 1, -0.5},
    {"MTEXTED", {{10, 8}, 0, -9, 9, -1, 1}, Stands::Centred, 0.08, 1, std::nullopt},
};
// The value stands between 0.3 and 2 arrow sizes (1.2 inches) over the dimension line, clear of
// its arrows and extension lines.
const std::vector<Expected> kDimension = {
    {"1'-8\"", {{10, 3}, 0, -7, 7, 0.36, 2.4}, Stands::Centred, 0.10, 0, std::nullopt},
};
const std::vector<Expected> kTallText = {
    {"HHHHHHHH", {{4, 0}, 0, -1, 60, -1, 6}, Stands::Starting, 0.03, 4, 0.0},
};

// The texts of a picture of a scene turned by `degrees`, by name.
std::map<std::string, TextInk> Measure(const Ink& ink, double degrees, const std::vector<Expected>& texts,
                                       double* pixelsPerInch) {
  std::map<std::string, TextInk> out;
  const auto frame = test::FrameFromGuide(ink, degrees, kGuideFrom, kGuideTo, kGuideY);
  if (!frame) {
    ADD_FAILURE() << "no guide";
    return out;
  }
  *pixelsPerInch = frame->pixelsPerUnit;
  for (const Expected& e : texts) out[e.name] = test::MeasureTextInk(ink, *frame, e.place);
  return out;
}

// Each text where its place puts it, its capitals as high as its file has them within 4 %, and at
// least 50 pixels high, standing where its baseline puts them.
void ExpectPlaced(const std::map<std::string, TextInk>& measured, const std::vector<Expected>& texts,
                  double pixelsPerInch) {
  for (const Expected& e : texts) {
    SCOPED_TRACE(e.name);
    const TextInk& t = measured.at(e.name);
    ASSERT_TRUE(t.found);
    const double at = e.stands == Stands::Starting ? t.start : e.stands == Stands::Ending ? t.end : t.middle();
    EXPECT_LE(std::fabs(at), e.within * t.width()) << "from " << t.start << " to " << t.end << " inches";
    if (!e.capitals) continue;
    EXPECT_GE(t.capitals * pixelsPerInch, 50) << "capitals too small to measure";
    EXPECT_NEAR(t.capitals, e.capitals, 0.04 * e.capitals);
    if (e.bottom) {
      EXPECT_NEAR(t.bottom, *e.bottom * e.capitals, 0.03 * e.capitals) << "the baseline";
    }
  }
}

struct DxfTextSizeTest : testing::Test {
  QTemporaryDir folder;
  std::unique_ptr<test::XDisplay> x;

  QString home() const { return folder.path(); }
  QString write(const QString& name, const std::string& text) const {
    const QString path = folder.filePath(name);
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(text.data(), qint64(text.size()));
    return path;
  }

  // The file as the program shows it on a large window, and as it prints it.
  Ink shown(const QString& file) {
    if (!x) x = std::make_unique<test::XDisplay>(1920, 1440);
    return test::ShownByProgram(*x, home(), file);
  }
  Ink printed(const QString& file) { return test::PrintedByProgram(home(), file); }

  // The file at each angle, shown and printed: the texts each measures, after the checks of
  // each.
  void check(const char* name, std::string (*file)(const Turned&), const std::vector<Expected>& texts) {
    for (const double degrees : {0.0, 30.0, 90.0}) {
      SCOPED_TRACE(std::string(name) + " turned by " + Number(degrees));
      const QString path = write(QString("%1%2.dxf").arg(name).arg(degrees), file(Turned{degrees}));
      double screenScale = 0, paperScale = 0;
      const Ink screenInk = shown(path);
      if (!x->running()) GTEST_SKIP() << "needs Xvfb, xdotool and xwd";
      ASSERT_FALSE(screenInk.image.isNull());
      const Ink paperInk = printed(path);
      ASSERT_FALSE(paperInk.image.isNull());
      const auto screen = Measure(screenInk, degrees, texts, &screenScale);
      const auto paper = Measure(paperInk, degrees, texts, &paperScale);
      {
        SCOPED_TRACE("on the screen");
        ExpectPlaced(screen, texts, screenScale);
      }
      {
        SCOPED_TRACE("on paper");
        ExpectPlaced(paper, texts, paperScale);
      }
      for (const Expected& e : texts) {
        if (!screen.at(e.name).found || !paper.at(e.name).found) continue;
        EXPECT_NEAR(paper.at(e.name).width() / screen.at(e.name).width(), 1, 0.04)
            << e.name << ": as wide on paper as on the screen";
      }
    }
  }
};

TEST_F(DxfTextSizeTest, TextsStandAtTheirPointsAtTheirFilesHeightOnTheScreenAndOnPaper) {
  check("texts", TextsFile, kTexts);
}

TEST_F(DxfTextSizeTest, ADimensionsValueStandsOverTheMiddleOfItsLineOnTheScreenAndOnPaper) {
  check("dimension", DimensionFile, kDimension);
}

// The Why of a text whose face's cell is taller than DejaVu Serif's: its capitals stand from 0 to
// 4 on both, not lower on paper.
TEST_F(DxfTextSizeTest, ATextFourInchesHighStandsFromItsBaselineToFourInchesOnTheScreenAndOnPaper) {
  check("tall", TallTextFile, kTallText);
}

// Texts at other widths and heights than their font's own, each compared with the line ezdxf
// draws of it (ezdxf_face_text_lines.py: its layout, boxed in the face the program draws texts
// in) by its ink on the screen and on paper: its capitals and length within 4 % of ezdxf's, its
// middle within 8 % of the length along the baseline, and its capitals' middle across it within
// the share of their height its kind allows, or 1.5 pixels where that share is less.

// A TEXT 1 inch high at width factor `factor`, placed from `at` by its justification (groups 72
// and 73), or fitted (72 = 5) or aligned (72 = 3) from `at` to `to`.
std::string FactorText(const char* text, QPointF at, double factor, int horizontal, int vertical = 0,
                       double degrees = 0, std::optional<QPointF> to = std::nullopt) {
  const Turned flat{0};
  return DxfText({"  0", "TEXT", "  8", "0", " 62", "7"}) + flat.point(10, at.x(), at.y()) +
         DxfText({" 40", "1", " 41", Number(factor), "  1", text, " 50", Number(degrees), " 72",
                  std::to_string(horizontal), " 73", std::to_string(vertical)}) +
         flat.point(11, to.value_or(at).x(), to.value_or(at).y());
}

// An MTEXT 1 inch high attached by its top left corner (71 = 1).
std::string TopLeftMText(const char* content, QPointF at) {
  return DxfText({"  0", "MTEXT", "100", "AcDbEntity", "  8", "0", " 62", "7", "100", "AcDbMText"}) +
         Turned{0}.point(10, at.x(), at.y()) + DxfText({" 40", "1", " 71", "1", "  1", content});
}

// How far a line's capitals may stand from ezdxf's across the baseline, in shares of their
// height: a TEXT's, and an MTEXT's line's.
constexpr double kAcrossText = 0.01, kAcrossMText = 0.10;

// A text of a scene: what it shows, its entity, its line's text as ezdxf draws it and the share
// of its capitals its middle may stray across the baseline.
struct InkRow {
  const char* what;
  std::string entity;
  const char* text;
  double across;
};

// A scene of texts, in the order ezdxf draws them, above the guide. Each stands at least half its
// capitals and a tenth of its length clear of the others, so that its ink is read alone.
struct InkScene {
  const char* name;
  std::vector<InkRow> rows;
};

const std::vector<InkScene>& InkScenes() {
  static const std::vector<InkScene> scenes = {
      {"factors",
       {{"41 = 0.5, left", FactorText("HALF AS WIDE", {0, 0}, 0.5, 0), "HALF AS WIDE", kAcrossText},
        {"41 = 1.5, left", FactorText("WIDER", {8, 0}, 1.5, 0), "WIDER", kAcrossText},
        {"41 = 0.75, middle centre", FactorText("THREE FOURTHS", {12, 3.5}, 0.75, 1, 2), "THREE FOURTHS", kAcrossText},
        {"41 = 0.85, right", FactorText("RIGHT SIDE", {22, 6}, 0.85, 2), "RIGHT SIDE", kAcrossText},
        {"41 = 0.7, at 30 degrees", FactorText("TURNED", {0, 4}, 0.7, 0, 0, 30), "TURNED", kAcrossText},
        {"41 = 1", FactorText("SAME STRING", {0, 9}, 1, 0), "SAME STRING", kAcrossText},
        {"41 = 0.5", FactorText("SAME STRING", {13, 9}, 0.5, 0), "SAME STRING", kAcrossText}}},
      {"spans",
       {{"fitted", FactorText("FIT BETWEEN", {0, 0}, 1, 5, 0, 0, QPointF(20, 0)), "FIT BETWEEN", kAcrossText},
        {"aligned", FactorText("ALIGNED BETWEEN", {0, 3}, 1, 3, 0, 0, QPointF(20, 3)), "ALIGNED BETWEEN", kAcrossText},
        {"MTEXT \\H3;", TopLeftMText("\\H3;BIG", {0, 10}), "BIG", kAcrossMText},
        {"MTEXT \\H2x;", TopLeftMText("{\\H2x;TWICE}", {12, 9.5}), "TWICE", kAcrossMText},
        {"MTEXT \\W0.5;", TopLeftMText("\\W0.5;SLIM", {0, 13}), "SLIM", kAcrossMText},
        {"plain", FactorText("PLAIN", {8, 12}, 1, 0), "PLAIN", kAcrossText}}},
  };
  return scenes;
}

// A line of text as ezdxf draws it: the start of its baseline, its direction (a unit vector), its
// length and the height of its capitals, in inches.
struct EzdxfLine {
  std::string text;
  QPointF start, along;
  double length = 0, capitals = 0;
};

// The lines ezdxf draws of a file, boxed in the program's face; none when it could not say.
std::optional<std::vector<EzdxfLine>> EzdxfLines(const std::string& file) {
  const std::string dump = std::filesystem::path(TAVOLIN_BUILD_DIR) / "tests" / "dxf_render_dump";
  const auto rows = test::EzdxfScriptLines("ezdxf_face_text_lines.py", file, "'" + dump + "'");
  if (!rows) return std::nullopt;
  std::vector<EzdxfLine> out;
  for (const std::string& row : *rows) {
    std::istringstream cells(row);
    std::array<QPointF, 4> c;
    for (QPointF& q : c) {
      double x = 0, y = 0;
      cells >> x >> y;
      q = {x, y};
    }
    EzdxfLine l;
    l.text = row.substr(row.rfind('\t') + 1);
    l.start = c[0];
    l.length = std::hypot(c[1].x() - c[0].x(), c[1].y() - c[0].y());
    l.capitals = std::hypot(c[3].x() - c[0].x(), c[3].y() - c[0].y());
    l.along = (c[1] - c[0]) / l.length;
    out.push_back(l);
  }
  return out;
}

// Where a text's ink lies in its advance, in shares of it: the face draws no ink in its first
// letter's left bearing nor in its last one's right bearing. Measured as the text metrics
// measure, unhinted at a size at which Qt's rounding does not count.
std::pair<double, double> InkShareOfAdvance(const std::string& text) {
  QFont f("Garamond");
  f.setPixelSize(2048);
  f.setHintingPreference(QFont::PreferNoHinting);
  const QFontMetricsF m(f);
  const QString s = QString::fromStdString(text);
  const double advance = m.horizontalAdvance(s);
  const QRectF ink = m.tightBoundingRect(s);
  return {ink.left() / advance, ink.right() / advance};
}

// The figures of one line's ink against ezdxf's line: the ratios of its capitals and length, and
// its middle's offsets along the baseline in shares of the length and across it in shares of the
// capitals.
struct InkFigures {
  double capitals = 0, length = 0, along = 0, across = 0;
};

InkFigures Compare(const TextInk& ink, const EzdxfLine& line) {
  const auto [left, right] = InkShareOfAdvance(line.text);
  const double from = left * line.length, to = right * line.length;
  InkFigures f;
  f.capitals = ink.capitals / line.capitals;
  f.length = ink.width() / (to - from);
  f.along = (ink.middle() - (from + to) / 2) / line.length;
  f.across = (ink.bottom + ink.capitals / 2 - line.capitals / 2) / line.capitals;
  return f;
}

struct DxfTextInkTest : DxfTextSizeTest {
  // The scene's lines measured in a picture of it, each held to ezdxf's.
  void expectAsEzdxf(const Ink& ink, const InkScene& scene, const std::vector<EzdxfLine>& lines) {
    const auto frame = test::FrameFromGuide(ink, 0, kGuideFrom, kGuideTo, kGuideY);
    ASSERT_TRUE(frame) << "no guide";
    const double k = frame->pixelsPerUnit;
    for (std::size_t n = 0; n < lines.size(); ++n) {
      const EzdxfLine& l = lines[n];
      SCOPED_TRACE(std::string(scene.rows[n].what) + ": " + l.text);
      // The ink is read in ezdxf's box grown by half the capitals each way, and along the baseline
      // by a tenth of the length too, so that a text drawn longer than the figures allow shows so.
      const double c = l.capitals, margin = c / 2 + l.length / 10;
      const TextInk t = test::MeasureTextInk(
          ink, *frame,
          {l.start, std::atan2(l.along.y(), l.along.x()) * 180 / M_PI, -margin, l.length + margin, -c / 2, 1.5 * c});
      ASSERT_TRUE(t.found);
      ASSERT_GE(t.capitals * k, 50) << "capitals too small to measure";
      const InkFigures f = Compare(t, l);
      const std::string figures = "capitals " + Number(f.capitals) + ", length " + Number(f.length) + ", along " +
                                  Number(f.along) + ", across " + Number(f.across) + ", capitals " +
                                  Number(t.capitals * k) + " pixels";
      EXPECT_NEAR(f.capitals, 1, 0.04) << figures;
      EXPECT_NEAR(f.length, 1, 0.04) << figures;
      EXPECT_LE(std::fabs(f.along), 0.08) << figures;
      EXPECT_LE(std::fabs(f.across), std::max(scene.rows[n].across, 1.5 / (k * c))) << figures;
    }
  }
};

TEST_F(DxfTextInkTest, TextsOfOtherWidthsAndHeightsShowAndPrintAsEzdxfDrawsThem) {
  if (!test::EzdxfAvailable()) GTEST_SKIP() << "python3-ezdxf is not installed (scripts/install-deps.sh installs it)";
  for (const InkScene& scene : InkScenes()) {
    SCOPED_TRACE(scene.name);
    std::string entities = Guide(Turned{0});
    for (const InkRow& row : scene.rows) entities += row.entity;
    const std::string file = DxfFile("", entities);
    const auto lines = EzdxfLines(file);
    ASSERT_TRUE(lines) << "ezdxf could not lay out the scene";
    ASSERT_EQ(lines->size(), scene.rows.size());
    for (std::size_t n = 0; n < lines->size(); ++n) ASSERT_EQ((*lines)[n].text, scene.rows[n].text);
    const QString path = write(QString(scene.name) + ".dxf", file);
    const Ink screen = shown(path);
    if (!x->running()) GTEST_SKIP() << "needs Xvfb, xdotool and xwd";
    ASSERT_FALSE(screen.image.isNull());
    const Ink paper = printed(path);
    ASSERT_FALSE(paper.image.isNull());
    {
      SCOPED_TRACE("on the screen");
      expectAsEzdxf(screen, scene, *lines);
    }
    {
      SCOPED_TRACE("on paper");
      expectAsEzdxf(paper, scene, *lines);
    }
  }
}

}  // namespace
}  // namespace tav
