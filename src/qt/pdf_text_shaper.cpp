#include "qt/pdf_text_shaper.h"

#include <QGlyphRun>
#include <QTextLayout>

namespace tav {

namespace {
// Texts are laid out at the largest size whose glyph metrics Qt keeps, unhinted, so that
// positions scale with the size; they are given in glyph units of 1/1000 em.
constexpr int kShapingPixels = 64;
constexpr double kGlyphUnits = 1000;
}  // namespace

PdfTextShaper::Face& PdfTextShaper::face(const QString& name) {
  const auto known = faces_.find(name);
  if (known != faces_.end()) return known->second;
  Face made;
  made.font = QFont(name);
  made.metrics.defaultPoints = made.font.pointSizeF() > 0 ? made.font.pointSizeF() : 12;
  made.font.setPixelSize(kShapingPixels);
  made.font.setHintingPreference(QFont::PreferNoHinting);
  made.raw = QRawFont::fromFont(made.font);
  if (made.raw.isValid()) {
    const double scale = kGlyphUnits / made.raw.pixelSize();
    made.metrics.ascent = made.raw.ascent() * scale;
    made.metrics.descent = made.raw.descent() * scale;
    made.metrics.underlinePosition = made.raw.underlinePosition() * scale;
    made.metrics.lineThickness = made.raw.lineThickness() * scale;
  }
  return faces_.emplace(name, std::move(made)).first->second;
}

PdfFaceMetrics PdfTextShaper::metrics(const QString& name) { return face(name).metrics; }

bool PdfTextShaper::simple(const QString& text, const QRawFont& raw) const {
  if (!raw.isValid()) return false;
  for (const QChar c : text) {
    if (c.isSurrogate() || !raw.supportsCharacter(c)) return false;
    switch (c.script()) {
      case QChar::Script_Common:
      case QChar::Script_Latin:
      case QChar::Script_Greek:
      case QChar::Script_Cyrillic:
        break;
      default:
        return false;
    }
  }
  return true;
}

PdfShapedText PdfTextShaper::shape(const QString& text, const QString& name) {
  Face& f = face(name);
  PdfShapedText out;
  if (text.isEmpty()) return out;
  if (simple(text, f.raw)) {
    PdfGlyphRun run;
    run.font = f.raw;
    const QList<quint32> glyphs = f.raw.glyphIndexesForString(text);
    const QList<QPointF> advances =
        f.raw.advancesForGlyphIndexes(glyphs, QRawFont::KernedAdvances | QRawFont::UseDesignMetrics);
    const double scale = kGlyphUnits / f.raw.pixelSize();
    double x = 0;
    for (qsizetype k = 0; k < glyphs.size() && k < advances.size(); ++k) {
      run.glyphs.push_back(glyphs[k]);
      run.positions.emplace_back(x, 0);
      run.characters.push_back(text[k].unicode());
      x += advances[k].x() * scale;
    }
    out.width = x;
    out.runs.push_back(std::move(run));
    return out;
  }
  QTextLayout layout(text, f.font);
  layout.beginLayout();
  QTextLine line = layout.createLine();
  layout.endLayout();
  if (!line.isValid()) return out;
  out.width = line.horizontalAdvance();
  const QList<uint> characters = text.toUcs4();
  for (const QGlyphRun& glyphRun : layout.glyphRuns()) {
    PdfGlyphRun run;
    run.font = glyphRun.rawFont();
    if (!run.font.isValid() || run.font.pixelSize() <= 0) continue;
    const double scale = kGlyphUnits / run.font.pixelSize();
    // Which glyph each character of the text takes in this font, to name what a glyph shows.
    std::map<quint32, char32_t> shows;
    for (const uint c : characters) {
      if (!run.font.supportsCharacter(c)) continue;
      const QList<quint32> g = run.font.glyphIndexesForString(QString::fromUcs4(reinterpret_cast<const char32_t*>(&c), 1));
      if (!g.isEmpty()) shows.emplace(g.front(), c);
    }
    const QList<quint32> glyphs = glyphRun.glyphIndexes();
    const QList<QPointF> positions = glyphRun.positions();
    for (qsizetype k = 0; k < glyphs.size() && k < positions.size(); ++k) {
      run.glyphs.push_back(glyphs[k]);
      run.positions.emplace_back((positions[k].x() - line.x()) * scale, (positions[k].y() - line.ascent()) * scale);
      const auto shown = shows.find(glyphs[k]);
      run.characters.push_back(shown == shows.end() ? 0 : shown->second);
    }
    out.runs.push_back(std::move(run));
  }
  out.width *= kGlyphUnits / kShapingPixels;
  return out;
}

}  // namespace tav
