// The PDF page's texts take the glyphs and places of Qt's text layout, as the drawing surface
// draws them: in every face installed, for texts of ligatures, kerned pairs, signs, other scripts
// and characters no face has, whether the shaper takes a face's glyphs directly or asks Qt.
#include <gtest/gtest.h>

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

namespace tav {
namespace {

// A glyph of a line: its face, its index and where it stands, in pixels of a 64-pixel em.
using LineGlyph = std::tuple<QString, quint32, double, double>;

// The glyphs Qt lays a text out with in a face, from left to right, as the surface's layout
// takes them (an emoji in the colour emoji face): the face at 64 pixels, unhinted, as the shaper
// lays texts out.
std::vector<LineGlyph> QtGlyphs(const QString& text, const QString& face) {
  QFont font(face);
  font.setPixelSize(64);
  font.setHintingPreference(QFont::PreferNoHinting);
  QTextLayout layout(text, font);
  const QTextLine line = LayOutLine(layout);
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

}  // namespace
}  // namespace tav
