#include "qt/pdf_text_shaper.h"

#include <QGlyphRun>
#include <QTextLayout>
#include <algorithm>
#include <tuple>

namespace tav {

namespace {
// Texts are laid out at the largest size whose glyph metrics Qt keeps, unhinted, so that
// positions scale with the size; they are given in glyph units of 1/1000 em.
constexpr int kShapingPixels = 64;
constexpr double kGlyphUnits = 1000;
// The longest text laid out by Qt whose glyphs are told what characters they stand for.
constexpr int kMostNamedUnits = 256;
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
  out.text = text;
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
      run.texts.push_back({int(k), 1});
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
  // Which characters each glyph stands for: the glyphs each character is laid out with, asked
  // character by character. A ligature stands for all its characters, a contextual form for its
  // one. Asking costs a layout of the line each time: a longer text names none.
  using GlyphKey = std::tuple<QString, quint32, qint64, qint64>;
  const auto keyOf = [](const QRawFont& font, quint32 glyph, QPointF at) {
    return GlyphKey{font.familyName(), glyph, qRound64(at.x() * 64), qRound64(at.y() * 64)};
  };
  std::map<GlyphKey, PdfGlyphText> shows;
  if (text.size() <= kMostNamedUnits) {
    for (int k = 0; k < text.size();) {
      const int units = text[k].isHighSurrogate() && k + 1 < text.size() && text[k + 1].isLowSurrogate() ? 2 : 1;
      for (const QGlyphRun& part : layout.glyphRuns(k, units)) {
        const QList<quint32> glyphs = part.glyphIndexes();
        const QList<QPointF> positions = part.positions();
        for (qsizetype g = 0; g < glyphs.size() && g < positions.size(); ++g) {
          PdfGlyphText& span = shows[keyOf(part.rawFont(), glyphs[g], positions[g])];
          const int end = span.length > 0 ? std::max(span.start + span.length, k + units) : k + units;
          span.start = span.length > 0 ? std::min(span.start, k) : k;
          span.length = end - span.start;
        }
      }
      k += units;
    }
  }
  for (const QGlyphRun& glyphRun : layout.glyphRuns()) {
    PdfGlyphRun run;
    run.font = glyphRun.rawFont();
    if (!run.font.isValid() || run.font.pixelSize() <= 0) continue;
    const double scale = kGlyphUnits / run.font.pixelSize();
    const QList<quint32> glyphs = glyphRun.glyphIndexes();
    const QList<QPointF> positions = glyphRun.positions();
    for (qsizetype k = 0; k < glyphs.size() && k < positions.size(); ++k) {
      run.glyphs.push_back(glyphs[k]);
      run.positions.emplace_back((positions[k].x() - line.x()) * scale, (positions[k].y() - line.ascent()) * scale);
      // A glyph the font lacks stands in for every missing character alike: it names none.
      const auto shown = shows.find(keyOf(run.font, glyphs[k], positions[k]));
      run.texts.push_back(glyphs[k] != 0 && shown != shows.end() ? shown->second : PdfGlyphText{});
    }
    out.runs.push_back(std::move(run));
  }
  out.width *= kGlyphUnits / kShapingPixels;
  return out;
}

}  // namespace tav
