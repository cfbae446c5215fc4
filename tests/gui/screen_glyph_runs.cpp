// screen_glyph_runs FILE CELL: opens a drawing and prints the glyphs the drawing surface draws each
// of its texts with, upright, in a font whose character cell is CELL pixels high, as
// QtCanvas::textOut lays them out (TextCache): the face's own glyph run, or the runs Qt lays out
// a text in when that face alone cannot hold it (LayOutLine, an emoji in the colour emoji face),
// as the painter then draws it. For the print
// tests, which run it in the locale they print in: the faces Qt picks depend on it.
//
//   T slot em                       a text (its slot in the drawing) drawn in a font of `em` pixels
//   G x y start length advance l b r t family
//                                   a glyph: its pen position from the top-left corner of the
//                                   text's cell, in ems (the y axis down, the base line at the
//                                   ascent); the characters it stands for (UTF-16 units of the
//                                   text, none when not known); its advance and the box of its
//                                   outline in 1/1000 em of its font (the y axis up), and the
//                                   family of its font
//
// The glyphs come in the order of their pen positions.
#include <QFile>
#include <QGlyphRun>
#include <QGuiApplication>
#include <QImage>
#include <QPainterPath>
#include <QTextLayout>
#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "files/drawing_reader.h"
#include "qt/text_cache.h"
#include "qt/text_line.h"
#include "support/test_program.h"

namespace tav {
namespace {

struct ScreenGlyph {
  QRawFont font;
  quint32 glyph = 0;
  QPointF at;  // pixels from the cell's top-left corner
  int start = 0, length = 0;
};

// The characters each glyph of a laid-out line stands for, asked of Qt character by character.
void nameGlyphs(const QTextLayout& layout, const QString& text, std::vector<ScreenGlyph>& glyphs, QPointF shift) {
  for (int k = 0; k < text.size();) {
    const int units = text[k].isHighSurrogate() && k + 1 < text.size() ? 2 : 1;
    for (const QGlyphRun& part : layout.glyphRuns(k, units)) {
      for (qsizetype g = 0; g < part.glyphIndexes().size(); ++g) {
        for (ScreenGlyph& s : glyphs) {
          if (s.glyph != part.glyphIndexes()[g] || s.at != part.positions()[g] + shift ||
              s.font.familyName() != part.rawFont().familyName())
            continue;
          const int end = s.length > 0 ? std::max(s.start + s.length, k + units) : k + units;
          s.start = s.length > 0 ? std::min(s.start, k) : k;
          s.length = end - s.start;
        }
      }
    }
    k += units;
  }
}

void dumpText(const Program& p, int slot, int cell, TextCache& cache, ThreadFonts& fonts, const QImage& device) {
  const std::string& utf8 = p.entText[slot];
  const QString text = QString::fromStdString(utf8);
  const std::shared_ptr<const TextLayout> laid = cache.layout(utf8, DeviceFont{p.entFont[slot], cell, 0, false}, &device);
  const QFont& font = fonts.font(*laid->face);
  const double em = font.pixelSize();
  std::vector<ScreenGlyph> glyphs;
  // The painter draws a text Qt shapes anew with its base line at the layout's ascent.
  QTextLayout layout(text, font);
  const QTextLine line = LayOutLine(layout);
  const QPointF shift(-line.x(), laid->reshaped ? laid->ascent - line.ascent() : 0);
  if (laid->reshaped) {
    for (const QGlyphRun& run : layout.glyphRuns())
      for (qsizetype g = 0; g < run.glyphIndexes().size(); ++g)
        glyphs.push_back({run.rawFont(), run.glyphIndexes()[g], run.positions()[g] + shift});
  } else {
    for (qsizetype g = 0; g < laid->glyphs.size(); ++g)
      glyphs.push_back({fonts.rawFont(*laid->face), laid->glyphs[g], laid->positions[g]});
  }
  nameGlyphs(layout, text, glyphs, shift);
  std::stable_sort(glyphs.begin(), glyphs.end(), [](const ScreenGlyph& a, const ScreenGlyph& b) { return a.at.x() < b.at.x(); });
  std::printf("T %d %.6g\n", slot, em);
  for (const ScreenGlyph& g : glyphs) {
    const double units = 1000 / g.font.pixelSize();
    const QList<QPointF> advance = g.font.advancesForGlyphIndexes(QList<quint32>{g.glyph}, QRawFont::UseDesignMetrics);
    // A bitmap glyph has no outline; asking Qt for one spoils the metrics it keeps for the font.
    const QRectF box = IsColourFont(g.font) ? QRectF() : g.font.pathForGlyph(g.glyph).boundingRect();
    std::printf("G %.6f %.6f %d %d %.3f %.3f %.3f %.3f %.3f %s\n", g.at.x() / em, g.at.y() / em, g.start, g.length,
                advance.isEmpty() ? 0.0 : advance.front().x() * units, box.left() * units, -box.bottom() * units,
                box.right() * units, -box.top() * units, g.font.familyName().toUtf8().constData());
  }
}

}  // namespace
}  // namespace tav

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  int qtArgc = 1;
  QGuiApplication app(qtArgc, argv);
  if (argc != 3) {
    std::fprintf(stderr, "usage: screen_glyph_runs FILE CELL\n");
    return 2;
  }
  QFile file(QString::fromLocal8Bit(argv[1]));
  if (!file.open(QIODevice::ReadOnly)) {
    std::fprintf(stderr, "screen_glyph_runs: cannot read %s\n", argv[1]);
    return 1;
  }
  const QByteArray bytes = file.readAll();
  tav::test::TestProgram program;
  tav::Program& p = program.p();
  if (tav::ReadDrawingBytes(p, std::string_view(bytes.constData(), std::size_t(bytes.size())), tav::DrawingReadMode::Open) !=
      tav::FileResult::Done) {
    std::fprintf(stderr, "screen_glyph_runs: %s is no drawing\n", argv[1]);
    return 1;
  }
  // The drawing surface's image: 96 pixels to the inch.
  const QImage device(16, 16, QImage::Format_ARGB32_Premultiplied);
  tav::TextCache cache;
  tav::ThreadFonts fonts;
  for (int i = 1; i < p.entCount; ++i)
    if (p.entType[i] == tav::EntityType::Text && p.entStatus[i] == tav::Status::On)
      tav::dumpText(p, i, std::atoi(argv[2]), cache, fonts, device);
  return 0;
}
