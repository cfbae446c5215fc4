// The PDF page's texts take the glyphs and places of Qt's text layout, as the drawing surface
// draws them: in every face installed, for texts of ligatures, kerned pairs, signs, other scripts
// and characters no face has, whether the shaper takes a face's glyphs directly or asks Qt.
#include <gtest/gtest.h>

#include <QByteArray>
#include <QFont>
#include <QFontDatabase>
#include <QGlyphRun>
#include <QTextLayout>
#include <algorithm>
#include <cmath>
#include <string>
#include <tuple>
#include <vector>

#include "qt/pdf_text_shaper.h"
#include "qt/text_line.h"
#include "support/font_bytes.h"

namespace tav {
namespace {

// A glyph of a line: its face, its index and where it stands, in pixels of a 64-pixel em.
using LineGlyph = std::tuple<QString, quint32, double, double>;

// A text laid out on a line by Qt as the surface's layout takes it (an emoji in the colour emoji
// face): the face at 64 pixels, unhinted, as the shaper lays texts out.
struct QtLine {
  QTextLayout layout;
  QTextLine line;
  QtLine(const QString& text, const QString& face) : layout(text, ShapingFont(face)) { line = LayOutLine(layout); }
  static QFont ShapingFont(const QString& face) {
    QFont font(face);
    font.setPixelSize(64);
    font.setHintingPreference(QFont::PreferNoHinting);
    return font;
  }
};

// The glyphs Qt lays a text out with in a face, from left to right.
std::vector<LineGlyph> QtGlyphs(const QString& text, const QString& face) {
  const QtLine laid(text, face);
  const QTextLayout& layout = laid.layout;
  const QTextLine& line = laid.line;
  std::vector<LineGlyph> out;
  for (const QGlyphRun& run : layout.glyphRuns())
    for (qsizetype k = 0; k < run.glyphIndexes().size(); ++k)
      out.emplace_back(run.rawFont().familyName(), run.glyphIndexes()[k], run.positions()[k].x() - line.x(),
                       run.positions()[k].y() - line.ascent());
  std::stable_sort(out.begin(), out.end(), [](const LineGlyph& a, const LineGlyph& b) { return std::get<2>(a) < std::get<2>(b); });
  return out;
}

std::vector<LineGlyph> ShapedGlyphs(const PdfShapedText& shaped) {
  std::vector<LineGlyph> out;
  for (const PdfGlyphRun& run : shaped.runs)
    for (std::size_t k = 0; k < run.glyphs.size(); ++k)
      out.emplace_back(run.font.familyName(), run.glyphs[k], run.positions[k].x() * 64 / 1000,
                       run.positions[k].y() * 64 / 1000);
  std::stable_sort(out.begin(), out.end(), [](const LineGlyph& a, const LineGlyph& b) { return std::get<2>(a) < std::get<2>(b); });
  return out;
}

// The shaper's glyphs for a text in a face are Qt's, each in its font, at its place.
void ExpectQtsGlyphs(PdfTextShaper& shaper, const QString& text, const QString& face) {
  const std::vector<LineGlyph> expected = QtGlyphs(text, face), got = ShapedGlyphs(shaper.shape(text, face));
  ASSERT_EQ(got.size(), expected.size());
  for (std::size_t k = 0; k < got.size(); ++k) {
    EXPECT_EQ(std::get<0>(got[k]).toStdString(), std::get<0>(expected[k]).toStdString()) << k;
    EXPECT_EQ(std::get<1>(got[k]), std::get<1>(expected[k])) << k;
    EXPECT_NEAR(std::get<2>(got[k]), std::get<2>(expected[k]), 0.01) << k;
    EXPECT_NEAR(std::get<3>(got[k]), std::get<3>(expected[k]), 0.01) << k;
  }
}

TEST(PdfTextShaperTest, EveryFaceLaysTextsOutAsQtDoes) {
  const char* const texts[] = {
      "office fluffy affix, ffl fj Th",
      "AVAWAY To Tea LTA T.Y.Va,Wo",
      "Room 12345",
      "Kitchen 12, bath 3",
      "café €5 Größe",
      "ﬁ ĳ ǆ ʼn",
      "12.5 ±0.1° 3×4 ⌀50",
      "«Zitat» – „Anführung“ — …",
      "a\u00A0b\u2009c\u202Fd",
      "1\u20442 and 3\u20444",     // fraction slashes
      "cafe\u0301 n\u0303",          // combining marks
      "Привет, мир",
      "Ωμέγα άλφα",
      "中文 and 日本語",
      "Emoji: 😀🏠 ok",
      "a\u200Db\u00ADc",             // a joiner and a soft hyphen
  };
  QStringList faces = QFontDatabase::families();
  faces.push_back("Garamond");  // the program's default face, which the machine substitutes
  for (const QString& face : faces) {
    PdfTextShaper shaper;
    // Twice: the second time the shaper knows the face's pairs and texts.
    for (int round = 0; round < 2; ++round) {
      for (const char* utf8 : texts) {
        SCOPED_TRACE(face.toStdString() + ": " + utf8);
        ExpectQtsGlyphs(shaper, QString::fromUtf8(utf8), face);
      }
    }
  }
}

// The width of a text, which the print's underline is drawn along, is Qt's advance of its line in
// glyph units of 1000 to the em: for a text of the face's own glyphs as for one Qt lays out.
TEST(PdfTextShaperTest, AWidthIsQtsAdvanceOfTheLine) {
  const char* const texts[] = {"Hello World", "office AVAWAY To", "Größe 12,5 ±0.1°", "Привет, мир",
                               "中文 and 日本語"};
  QStringList faces = QFontDatabase::families();
  faces.push_back("Garamond");
  for (const QString& face : faces) {
    PdfTextShaper shaper;
    for (int round = 0; round < 2; ++round) {
      for (const char* utf8 : texts) {
        SCOPED_TRACE(face.toStdString() + ": " + utf8);
        const QString text = QString::fromUtf8(utf8);
        const QtLine laid(text, face);
        EXPECT_NEAR(shaper.shape(text, face).width, laid.line.horizontalAdvance() * 1000 / 64, 0.5);
      }
    }
  }
}

// A face whose rules reach beyond the pair of glyphs they begin or end at, one of each kind the
// shaper reads (a rule by glyph with a glyph before, one by class reaching three glyphs, one by a
// class range the glyph begins, ligatures whose coverage has two ranges), loaded from its bytes:
// Qt takes the rule's glyphs, and so does the shaper, where the text holds the rule's context and
// where it does not.
TEST(PdfTextShaperTest, AFacesRulesOfEveryKindPrintTheGlyphsQtLaysOut) {
  using Face = test::RulesFace;
  const std::string file = Face::File("Tavolin Rules Test");
  const int id = QFontDatabase::addApplicationFontFromData(QByteArray(file.data(), qsizetype(file.size())));
  ASSERT_NE(id, -1);
  const QString family = "Tavolin Rules Test";
  ASSERT_EQ(QFontDatabase::applicationFontFamilies(id), QStringList{family});
  const struct {
    const char* text;
    std::vector<quint32> glyphs;  // as Qt lays the text out
  } cases[] = {
      {"ab", {Face::kA, Face::kBAlternate}},
      {"ba", {Face::kB, Face::kA}},
      {"cxx", {Face::kCAlternate, Face::kX, Face::kX}},
      {"cxa", {Face::kC, Face::kX, Face::kA}},
      {"e", {Face::kEAlternate}},
      {"ff", {Face::kFF}},
      {"QQ", {Face::kQQ}},
      {"fQ", {Face::kF, Face::kQ}},
      {"aQQbeab", {Face::kA, Face::kQQ, Face::kB, Face::kEAlternate, Face::kA, Face::kBAlternate}},
  };
  PdfTextShaper shaper;
  for (int round = 0; round < 2; ++round) {
    for (const auto& c : cases) {
      SCOPED_TRACE(c.text);
      const QString text = QString::fromUtf8(c.text);
      std::vector<quint32> laid;
      for (const LineGlyph& g : QtGlyphs(text, family)) {
        EXPECT_EQ(std::get<0>(g), family);
        laid.push_back(std::get<1>(g));
      }
      ASSERT_EQ(laid, c.glyphs) << "the face's rules as Qt applies them";
      ExpectQtsGlyphs(shaper, text, family);
    }
  }
  QFontDatabase::removeApplicationFont(id);
}

}  // namespace
}  // namespace tav
