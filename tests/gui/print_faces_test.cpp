// The printed page draws each text in the faces the drawing surface draws it in, under any
// locale: a drawing of one text in each of several scripts, printed by `tavolin --print` run
// in a Chinese locale (where the program's default face is a Chinese face for Latin letters
// but a Western one for Cyrillic and Greek) and in C.UTF-8, read back glyph by glyph beside the
// glyphs the surface lays the same texts out with in the same locale: each glyph in the face
// the surface takes for it (one font of the page holds the glyphs of one face, each of the
// width and the outline the surface's glyph has), for the same characters, within a tenth of
// the text's height of its place there; a colour emoji printed in its colours, its box holding
// ink but not filled whole.
#include <gtest/gtest.h>

#include <QFile>
#include <QFontDatabase>
#include <QGlyphRun>
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>
#include <QTextLayout>
#include <QTransform>
#include <cmath>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "gui/drawing_file.h"
#include "gui/pdf_read_back.h"
#include "gui/program_process.h"
#include "gui/waits.h"
#include "qt/text_line.h"

namespace tav {
namespace {

using test::PrintedGlyph;

constexpr const char* kScriptTexts[] = {
    "Съешь же ещё этих мягких булок",
    "Ωμέγα: άλφα, βήτα, γάμμα",
    "café €5 Größe",
    "Zażółć gęślą jaźń",
    "中文字体测试，汉字。",
    "日本語のテキスト、カタカナ",
    "Emoji: 😀🏠 ok",
};
constexpr float kScriptTextSize = 48;     // drawing units, each text
constexpr float kScriptSpacing = 96;  // between the texts' corners

// Whether a font of the machine draws a character: its glyph under the default face, in the faces
// a text takes, is not the empty box, and, for a colour glyph, comes from a font of colour tables.
bool MachineDraws(const QString& character, bool inColour) {
  QFont font("Garamond");
  font.setPixelSize(64);
  QTextLayout layout(character, font);
  LayOutLine(layout);
  const QList<QGlyphRun> runs = layout.glyphRuns();
  if (runs.size() != 1 || runs.front().glyphIndexes().value(0) == 0) return false;
  const QRawFont raw = runs.front().rawFont();
  return !inColour || !raw.fontTable("CBDT").isEmpty() || !raw.fontTable("sbix").isEmpty() ||
         !raw.fontTable("COLR").isEmpty();
}

// A glyph the drawing surface draws, as screen_glyph_runs prints it.
struct ScreenGlyph {
  QPointF at;  // ems from the cell's corner
  int start = 0, length = 0;
  double advance = 0;
  QRectF box;
  QString family;
};
struct ScreenText {
  int slot = 0;
  double em = 0;
  std::vector<ScreenGlyph> glyphs;
};

std::vector<ScreenText> ReadScreen(const QByteArray& dump) {
  std::vector<ScreenText> texts;
  for (const QByteArray& line : dump.split('\n')) {
    const QList<QByteArray> words = line.split(' ');
    if (words.size() == 3 && words[0] == "T") {
      texts.push_back({words[1].toInt(), words[2].toDouble(), {}});
    } else if (words.size() >= 11 && words[0] == "G" && !texts.empty()) {
      ScreenGlyph g;
      g.at = QPointF(words[1].toDouble(), words[2].toDouble());
      g.start = words[3].toInt(), g.length = words[4].toInt();
      g.advance = words[5].toDouble();
      g.box = QRectF(QPointF(words[6].toDouble(), words[7].toDouble()), QPointF(words[8].toDouble(), words[9].toDouble()));
      g.family = QString::fromUtf8(words.mid(10).join(' '));
      texts.back().glyphs.push_back(g);
    }
  }
  return texts;
}

QProcessEnvironment EnvironmentInLocale(const QString& folder, const QString& locale) {
  QProcess process;
  test::WithoutDisplay(process, folder);
  QProcessEnvironment env = process.processEnvironment();
  for (const char* name : {"LANGUAGE", "LC_CTYPE", "LC_MESSAGES", "FC_LANG"}) env.remove(name);
  env.insert("LANG", locale);
  env.insert("LC_ALL", locale);
  env.insert("QT_QPA_PLATFORM", "offscreen");
  return env;
}

// What a program run with these arguments in the locale printed on standard output.
QByteArray RunInLocale(const QString& program, const QStringList& args, const QString& folder, const QString& locale) {
  QProcess process;
  process.setProcessEnvironment(EnvironmentInLocale(folder, locale));
  process.setWorkingDirectory(folder);
  process.start(program, args);
  EXPECT_TRUE(process.waitForFinished(test::kPatienceMs)) << program.toStdString();
  EXPECT_EQ(process.exitCode(), 0) << program.toStdString() << ": " << process.readAllStandardError().toStdString();
  return process.readAllStandardOutput();
}

struct PrintFacesTest : testing::Test {
  QTemporaryDir folder;
  QString drawing = folder.filePath("scripts.zkd");

  void SetUp() override {
    if (!MachineDraws(QString::fromUtf8("汉"), false) || !MachineDraws(QString::fromUtf8("🏠"), true))
      GTEST_SKIP() << "needs a Chinese font and a colour emoji font (scripts/install-deps.sh installs "
                      "fonts-wqy-zenhei and fonts-noto-color-emoji)";
    test::DrawingFile file;
    // Each text, and a line that ends on its corner, to find the corner on the page by.
    for (int k = 0; const char* text : kScriptTexts) {
      const float y = kScriptSpacing * float(k++);
      file.text(0, y, kScriptTextSize, text);
      file.line(-2 * kScriptTextSize, y, 0, y);
    }
    ASSERT_EQ(file.write(drawing), FileResult::Done);
  }
};

TEST_F(PrintFacesTest, EachGlyphPrintsInTheSurfacesFaceAtItsPlaceThereInEveryLocale) {
  for (const QString locale : {"zh_CN.UTF-8", "C.UTF-8"}) {
    SCOPED_TRACE(locale.toStdString());
    const QString pdf = folder.filePath("page-" + locale + ".pdf");
    RunInLocale(TAVOLIN_PROGRAM, {"--print", drawing, "--output", pdf}, folder.path(), locale);
    QFile printed(pdf);
    ASSERT_TRUE(printed.open(QIODevice::ReadOnly));
    const QByteArray file = printed.readAll();
    QByteArray content;
    for (const QByteArray& stream : test::PageContentStreams(file)) content += stream;
    std::vector<std::vector<PrintedGlyph>> blocks = test::PageTexts(file, content);
    ASSERT_EQ(blocks.size(), std::size(kScriptTexts) + 1) << "the banner, then each text";
    blocks.erase(blocks.begin());
    // The corners: where the lines end, one for each text in order.
    std::vector<QPointF> corners;
    for (const std::string& piece : test::StrokedPieces(content)) {
      const QStringList words = QString::fromStdString(piece).split(' ');
      ASSERT_GE(words.size(), 3);
      corners.emplace_back(words[words.size() - 3].toDouble(), words[words.size() - 2].toDouble());
    }
    ASSERT_EQ(corners.size(), std::size(kScriptTexts));

    // A screen font of an ordinary size and one of a large zoom: faces and places are the same.
    for (const int cell : {24, 120}) {
      SCOPED_TRACE("a cell of " + std::to_string(cell) + " pixels");
      const std::vector<ScreenText> screen =
          ReadScreen(RunInLocale(TAVOLIN_SCREEN_GLYPH_RUNS, {drawing, QString::number(cell)}, folder.path(), locale));
      ASSERT_EQ(screen.size(), std::size(kScriptTexts));
      std::map<int, std::set<QString>> facesOfFont;  // the screen's faces of the glyphs each page font shows
      for (std::size_t t = 0; t < screen.size(); ++t) {
        const QString text = QString::fromUtf8(kScriptTexts[t]);
        SCOPED_TRACE(text.toStdString());
        std::vector<PrintedGlyph> paper = blocks[t];
        const std::vector<ScreenGlyph>& drawn = screen[t].glyphs;
        ASSERT_EQ(paper.size(), drawn.size());
        // The paper's glyphs in ems from the corner, along the base line and down from the top.
        const double em = std::hypot(paper.front().up.x(), paper.front().up.y()) * 1000;
        const auto place = [&](const PrintedGlyph& g) {
          const QPointF d = g.origin - corners[t];
          const QPointF along = g.along / std::hypot(g.along.x(), g.along.y()), down = -g.up / std::hypot(g.up.x(), g.up.y());
          return QPointF(QPointF::dotProduct(d, along), QPointF::dotProduct(d, down)) / em;
        };
        std::stable_sort(paper.begin(), paper.end(),
                         [&](const PrintedGlyph& a, const PrintedGlyph& b) { return place(a).x() < place(b).x(); });
        // About a tenth of the text's height: the em is 1.15 to 1.22 sizes, by the face.
        const double tenth = 0.1 / 1.16;
        // Qt scales a colour emoji's bitmap as for an even number of pixels to the em: after each
        // one the screen's glyphs may stand up to a twentieth of an em nearer.
        double bitmaps = 0;
        for (std::size_t k = 0; k < paper.size(); ++k) {
          const PrintedGlyph& p = paper[k];
          const ScreenGlyph& s = drawn[k];
          SCOPED_TRACE("glyph " + std::to_string(k) + " in " + s.family.toStdString());
          facesOfFont[p.font].insert(s.family);
          if (s.length > 0) {
            EXPECT_EQ(p.text.toStdString(), text.mid(s.start, s.length).toStdString());
          }
          // A bitmap's advance is whole pixels at each size: it keeps only to a tenth of the height.
          EXPECT_NEAR(p.advance, s.advance, p.image ? 1000 * tenth : 1.5);
          if (!s.box.isEmpty() && !p.image) {
            EXPECT_NEAR(p.box.left(), s.box.left(), 1.5);
            EXPECT_NEAR(p.box.top(), s.box.top(), 1.5);
            EXPECT_NEAR(p.box.right(), s.box.right(), 1.5);
            EXPECT_NEAR(p.box.bottom(), s.box.bottom(), 1.5);
          }
          EXPECT_NEAR(place(p).x(), s.at.x(), tenth + bitmaps / 20);
          EXPECT_NEAR(place(p).y(), s.at.y(), tenth);
          bitmaps += p.image;
        }
      }
      for (const auto& [font, faces] : facesOfFont)
        EXPECT_EQ(faces.size(), 1u) << "page font " << font << " shows glyphs of " << QStringList(faces.begin(), faces.end()).join(", ").toStdString();
    }

    // The emoji of a colour font prints as an image: at 150 dots to the inch its box holds
    // colour, and its transparent parts leave the paper white.
    test::RunPdfTool("pdftoppm", {"-r", "150", "-singlefile", pdf, folder.filePath("page")});
    const QImage page = QImage(folder.filePath("page.ppm")).convertToFormat(QImage::Format_RGB32);
    ASSERT_FALSE(page.isNull());
    // Device pixels to the page's points, as the page's first matrix maps them.
    const QRegularExpressionMatch cm = QRegularExpression("q (\\S+) (\\S+) (\\S+) (\\S+) (\\S+) (\\S+) cm").match(QString::fromLatin1(content));
    ASSERT_TRUE(cm.hasMatch());
    const QTransform toPoints(cm.captured(1).toDouble(), cm.captured(2).toDouble(), cm.captured(3).toDouble(),
                              cm.captured(4).toDouble(), cm.captured(5).toDouble(), cm.captured(6).toDouble());
    const double pageHeight = page.height() * 72.0 / 150;
    int images = 0;
    for (const PrintedGlyph& g : blocks.back()) {
      if (!g.image) continue;
      ++images;
      EXPECT_TRUE(g.text == QString::fromUtf8("😀") || g.text == QString::fromUtf8("🏠")) << g.text.toStdString();
      // The image's box on the rendered page, a tenth of it in from each side.
      const auto onPage = [&](double u, double v) {
        const QPointF pt = toPoints.map(g.origin + u * g.along + v * g.up);
        return QPointF(pt.x(), pageHeight - pt.y()) * 150 / 72;
      };
      const QRectF box = g.box.adjusted(g.box.width() / 10, g.box.height() / 10, -g.box.width() / 10, -g.box.height() / 10);
      const QRect pixels = QRectF(onPage(box.left(), box.top()), onPage(box.right(), box.bottom())).normalized().toRect();
      ASSERT_GT(pixels.width() * pixels.height(), 100);
      int inked = 0, white = 0, coloured = 0;
      for (int y = pixels.top(); y <= pixels.bottom(); ++y)
        for (int x = pixels.left(); x <= pixels.right(); ++x) {
          const QColor c = page.pixelColor(x, y);
          if (std::min({c.red(), c.green(), c.blue()}) > 240) ++white;
          else ++inked;
          if (c.saturation() > 100 && c.value() > 60) ++coloured;
        }
      const int all = inked + white;
      EXPECT_GT(inked, all / 5) << "the image prints";
      EXPECT_GT(coloured, all / 10) << "in its colours";
      // The house has room around it; the face fills its box nearly to the corners.
      if (g.text == QString::fromUtf8("🏠")) {
        EXPECT_GT(white, all / 10) << "its transparent parts leave the paper blank";
      }
    }
    EXPECT_EQ(images, 2) << "both emoji, from the colour emoji face";
  }
}

}  // namespace
}  // namespace tav
