#include "qt/pdf_text_shaper.h"

#include <QGlyphRun>
#include <QTextBoundaryFinder>
#include <QTextLayout>
#include <algorithm>
#include <cmath>
#include <limits>
#include <numeric>
#include <tuple>

#include "qt/emoji_sequences.h"
#include "qt/text_line.h"

namespace tav {

namespace {
// Texts are laid out at the largest size whose glyph metrics Qt keeps, unhinted, so that
// positions scale with the size; they are given in glyph units of 1/1000 em.
constexpr int kShapingPixels = 64;
constexpr double kGlyphUnits = 1000;
constexpr quint32 kAlone = ~0u;

// A character Qt lays out in the face's own font, in the pen's order, by rules of the face
// alone: a Latin letter or a common sign of the left-to-right flow, no mark, control or format
// character, and no fraction slash (which turns the fraction forms on around it).
bool plainCharacter(QChar c) {
  if (c.isSurrogate() || c.unicode() == 0x2044) return false;
  switch (c.category()) {
    case QChar::Mark_NonSpacing:
    case QChar::Mark_SpacingCombining:
    case QChar::Mark_Enclosing:
    case QChar::Other_Control:
    case QChar::Other_Format:
    case QChar::Other_Surrogate:
    case QChar::Other_PrivateUse:
    case QChar::Other_NotAssigned:
    case QChar::Separator_Line:
    case QChar::Separator_Paragraph:
      return false;
    default:
      break;
  }
  if (c.script() != QChar::Script_Common && c.script() != QChar::Script_Latin) return false;
  switch (c.direction()) {
    case QChar::DirL:
    case QChar::DirEN:
    case QChar::DirES:
    case QChar::DirET:
    case QChar::DirCS:
    case QChar::DirWS:
    case QChar::DirON:
      return true;
    default:
      return false;
  }
}

// Whether any character of a text runs right to left, or sets a direction.
bool hasRightToLeft(const QString& text) {
  return std::any_of(text.begin(), text.end(), [](QChar c) {
    switch (c.direction()) {
      case QChar::DirR:
      case QChar::DirAL:
      case QChar::DirAN:
      case QChar::DirRLE:
      case QChar::DirRLO:
      case QChar::DirRLI:
      case QChar::DirLRE:
      case QChar::DirLRO:
      case QChar::DirLRI:
      case QChar::DirFSI:
        return true;
      default:
        return false;
    }
  });
}

// UTF-16 units of the character at `at`: two for a pair of surrogates.
int unitsAt(const QString& text, qsizetype at) {
  return text[at].isHighSurrogate() && at + 1 < text.size() && text[at + 1].isLowSurrogate() ? 2 : 1;
}

// The fonts of a laid-out line, each by its place among them. Qt gives the same font for the
// glyphs of one face wherever it is asked about the line; a font is told by that alone, never by
// its family, which Qt's box font has none of.
class LineFonts {
 public:
  int of(const QRawFont& font) {
    const auto known = std::find(fonts_.begin(), fonts_.end(), font);
    if (known != fonts_.end()) return int(known - fonts_.begin());
    fonts_.push_back(font);
    return int(fonts_.size()) - 1;
  }

 private:
  std::vector<QRawFont> fonts_;
};

// A glyph of a laid-out line, as Qt names it when asked about part of the line: its font, its
// index and where it stands.
using GlyphKey = std::tuple<int, quint32, qint64, qint64>;
GlyphKey keyOf(int font, quint32 glyph, QPointF at) {
  return GlyphKey{font, glyph, qRound64(at.x() * 64), qRound64(at.y() * 64)};
}

// The glyphs Qt lays out characters [from, from + units) of a line with.
std::vector<GlyphKey> keysOf(const QTextLayout& layout, int from, int units, LineFonts& fonts) {
  std::vector<GlyphKey> keys;
  for (const QGlyphRun& part : layout.glyphRuns(from, units)) {
    const int font = fonts.of(part.rawFont());
    const QList<quint32> glyphs = part.glyphIndexes();
    const QList<QPointF> positions = part.positions();
    for (qsizetype g = 0; g < glyphs.size() && g < positions.size(); ++g)
      keys.push_back(keyOf(font, glyphs[g], positions[g]));
  }
  std::sort(keys.begin(), keys.end());
  return keys;
}

// A glyph of a laid-out text: its run and place there, the run's font among the line's, and where
// Qt put it.
struct LaidGlyph {
  std::size_t run, index;
  int font;
  QPointF at;
};

// Names the glyphs of a left-to-right line from left to right with the characters they stand
// for: a glyph the character map of its font gives for the next character stands for it (a
// character no font has, for the font's empty glyph); elsewhere (a ligature, another form of a
// letter) Qt is asked which glyphs the character is laid out with, and the characters after it
// laid out with the same ones join it. False when the glyphs do not follow the characters so.
bool nameInOrder(const QTextLayout& layout, const QString& text, const std::vector<LaidGlyph>& laid,
                 std::vector<PdfGlyphRun>& runs, LineFonts& fonts) {
  std::vector<std::size_t> order(laid.size());
  std::iota(order.begin(), order.end(), 0);
  std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) { return laid[a].at.x() < laid[b].at.x(); });
  const auto glyphOf = [&](std::size_t j) { return runs[laid[order[j]].run].glyphs[laid[order[j]].index]; };
  const auto name = [&](std::size_t j, int start, int length) {
    runs[laid[order[j]].run].texts[laid[order[j]].index] = PdfGlyphText{start, length};
  };
  std::size_t j = 0;
  for (int k = 0; k < text.size();) {
    const int units = unitsAt(text, k);
    if (j < order.size()) {
      const QList<quint32> mapped = runs[laid[order[j]].run].font.glyphIndexesForString(text.mid(k, units));
      if (mapped.size() == 1 && mapped.front() == glyphOf(j)) {
        name(j, k, units);
        ++j, k += units;
        continue;
      }
    }
    const std::vector<GlyphKey> keys = keysOf(layout, k, units, fonts);
    int end = k + units;
    while (!keys.empty() && end < text.size() && keysOf(layout, end, unitsAt(text, end), fonts) == keys)
      end += unitsAt(text, end);
    for (std::size_t c = 0; c < keys.size(); ++c, ++j) {
      if (j >= order.size()) return false;
      const LaidGlyph& g = laid[order[j]];
      if (!std::binary_search(keys.begin(), keys.end(), keyOf(g.font, glyphOf(j), g.at))) return false;
      name(j, k, end - k);
    }
    k = end;
  }
  return j == order.size();
}

// Names each glyph with the characters Qt lays it out for, asking character by character: the
// characters of its cluster.
void nameByCharacter(const QTextLayout& layout, const QString& text, const std::vector<LaidGlyph>& laid,
                     std::vector<PdfGlyphRun>& runs, LineFonts& fonts) {
  std::map<GlyphKey, PdfGlyphText> shows;
  for (int k = 0; k < text.size();) {
    const int units = unitsAt(text, k);
    for (const GlyphKey& key : keysOf(layout, k, units, fonts)) {
      PdfGlyphText& span = shows[key];
      const int end = span.length > 0 ? std::max(span.start + span.length, k + units) : k + units;
      span.start = span.length > 0 ? std::min(span.start, k) : k;
      span.length = end - span.start;
    }
    k += units;
  }
  for (const LaidGlyph& g : laid) {
    PdfGlyphRun& run = runs[g.run];
    const auto shown = shows.find(keyOf(g.font, run.glyphs[g.index], g.at));
    if (shown != shows.end()) run.texts[g.index] = shown->second;
  }
}

// Makes the characters the glyphs stand for the clusters of the text: spans that overlap (Qt may
// lay a character of a cluster out with only some of its glyphs) join into one, a character laid
// out with no glyph (a control character) joins the cluster before it, or the first one, and so
// do clusters within one character as the user sees it (a letter and its marks, an emoji
// sequence, drawn as several glyphs or boxes) and invisible format characters (direction
// controls, joiners), which readers of the page place apart from the text otherwise: every
// character stands in one cluster, and all the glyphs of a cluster stand for it.
void formClusters(std::vector<PdfGlyphRun>& runs, const QString& text) {
  std::vector<std::pair<int, int>> clusters;  // first character and end
  for (const PdfGlyphRun& run : runs)
    for (const PdfGlyphText& shows : run.texts)
      if (shows.length > 0) clusters.emplace_back(shows.start, shows.start + shows.length);
  if (clusters.empty()) return;
  std::sort(clusters.begin(), clusters.end());
  std::size_t last = 0;
  for (std::size_t k = 1; k < clusters.size(); ++k) {
    if (clusters[k].first < clusters[last].second)
      clusters[last].second = std::max(clusters[last].second, clusters[k].second);
    else
      clusters[++last] = clusters[k];
  }
  clusters.resize(last + 1);
  QTextBoundaryFinder characters(QTextBoundaryFinder::Grapheme, text);
  const auto format = [&](int at) { return text[at].category() == QChar::Other_Format; };
  last = 0;
  for (std::size_t k = 1; k < clusters.size(); ++k) {
    characters.setPosition(clusters[k].first);
    bool joins = !characters.isAtBoundary() || format(clusters[k].first);
    for (int at = clusters[last].first; !joins && at < clusters[k].first && format(at); ++at)
      joins = at + 1 == clusters[k].first;  // the cluster before is of format characters alone
    if (!joins) clusters[++last] = clusters[k];
  }
  clusters.resize(last + 1);
  clusters.front().first = 0;
  for (std::size_t k = 0; k + 1 < clusters.size(); ++k) clusters[k].second = clusters[k + 1].first;
  clusters.back().second = int(text.size());
  for (PdfGlyphRun& run : runs)
    for (PdfGlyphText& shows : run.texts) {
      if (shows.length == 0) continue;
      const std::pair<int, int> after{shows.start, std::numeric_limits<int>::max()};
      const auto in = std::upper_bound(clusters.begin(), clusters.end(), after) - 1;
      shows = PdfGlyphText{in->first, in->second - in->first};
    }
}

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
    // On a machine without fonts the face is Qt's box font, which is laid out at the shaping size.
    const double scale = kGlyphUnits / (FontHasFace(made.raw) ? made.raw.pixelSize() : kShapingPixels);
    made.metrics.ascent = made.raw.ascent() * scale;
    made.metrics.descent = made.raw.descent() * scale;
    made.metrics.underlinePosition = made.raw.underlinePosition() * scale;
    made.metrics.lineThickness = made.raw.lineThickness() * scale;
  }
  return faces_.emplace(name, std::move(made)).first->second;
}

PdfFaceMetrics PdfTextShaper::metrics(const QString& name) { return face(name).metrics; }

double PdfTextShaper::step(Face& f, const QString& text, const QList<quint32>& glyphs, qsizetype at) {
  const bool alone = at + 1 >= glyphs.size();
  const std::uint64_t key = std::uint64_t(glyphs[at]) << 32 | (alone ? kAlone : glyphs[at + 1]);
  const auto known = f.steps.find(key);
  if (known != f.steps.end()) return known->second;
  double step = std::numeric_limits<double>::quiet_NaN();
  QTextLayout pair(text.mid(at, alone ? 1 : 2), f.font);
  pair.beginLayout();
  const QTextLine line = pair.createLine();
  pair.endLayout();
  const QList<QGlyphRun> runs = pair.glyphRuns();
  // The pair must come out as the face's own two glyphs on one base line, the first at the start.
  if (line.isValid() && runs.size() == 1 && runs.front().rawFont() == f.raw) {
    const QList<quint32> shown = runs.front().glyphIndexes();
    const QList<QPointF> at2 = runs.front().positions();
    const QList<quint32> expected = alone ? QList<quint32>{glyphs[at]} : QList<quint32>{glyphs[at], glyphs[at + 1]};
    if (shown == expected && at2.size() == shown.size() && at2.front().x() == line.x() &&
        (alone || at2[1].y() == at2[0].y()))
      step = alone ? line.horizontalAdvance() : at2[1].x() - at2[0].x();
  }
  f.steps.emplace(key, step);
  return step;
}

bool PdfTextShaper::shapePlain(const QString& text, Face& f, PdfShapedText& out) {
  // A sign of emoji presentation (a star, a watch) takes the colour emoji face.
  if (!FontHasFace(f.raw) || !std::all_of(text.begin(), text.end(), plainCharacter) || !EmojiSequences(text).isEmpty())
    return false;
  if (!f.plain)
    f.plain = std::make_unique<PdfPlainGlyphs>([&raw = f.raw](const char* tag) { return raw.fontTable(tag).toStdString(); });
  if (!f.plain->usable()) return false;
  const QList<quint32> glyphs = f.raw.glyphIndexesForString(text);
  if (glyphs.size() != text.size()) return false;
  for (qsizetype k = 0; k < glyphs.size(); ++k) {
    const std::uint8_t reach = f.plain->reach(glyphs[k]);
    if (glyphs[k] == 0 || (reach & PdfPlainGlyphs::kNever)) return false;
    // A sign that the Latin script's rules and the default ones reach differently comes out of the
    // text as the script Qt gives it there, which a pair of signs asked alone may not have.
    if ((reach & PdfPlainGlyphs::kScriptBound) && text[k].script() == QChar::Script_Common) return false;
    if ((reach & PdfPlainGlyphs::kLigature) && f.plain->ligatureAt(glyphs.constData(), std::size_t(glyphs.size()), std::size_t(k)))
      return false;
  }
  const QList<QPointF> advances = f.raw.advancesForGlyphIndexes(glyphs, QRawFont::UseDesignMetrics);
  if (advances.size() != glyphs.size()) return false;
  PdfGlyphRun run;
  run.font = f.raw;
  const double scale = kGlyphUnits / f.raw.pixelSize();
  double x = 0;
  for (qsizetype k = 0; k < glyphs.size(); ++k) {
    run.glyphs.push_back(glyphs[k]);
    run.positions.emplace_back(x * scale, 0);
    run.texts.push_back({int(k), 1});
    // A pair a rule of the face may reach is laid out by Qt, once.
    const bool last = k + 1 == glyphs.size();
    const bool asked = (f.plain->reach(glyphs[k]) & PdfPlainGlyphs::kBeginsPair) ||
                       (!last && (f.plain->reach(glyphs[k + 1]) & PdfPlainGlyphs::kEndsPair));
    const double pen = asked ? step(f, text, glyphs, k) : advances[k].x();
    if (std::isnan(pen)) return false;
    x += pen;
  }
  out.width = x * scale;
  out.runs.push_back(std::move(run));
  return true;
}

void PdfTextShaper::shapeWithQt(const QString& text, Face& f, PdfShapedText& out) {
  QTextLayout layout(text, f.font);
  const QTextLine line = LayOutLine(layout);
  if (!line.isValid()) return;
  out.width = line.horizontalAdvance() * kGlyphUnits / kShapingPixels;
  LineFonts fonts;
  std::vector<LaidGlyph> laid;
  for (const QGlyphRun& glyphRun : layout.glyphRuns()) {
    PdfGlyphRun run;
    run.font = glyphRun.rawFont();
    if (!run.font.isValid()) continue;
    // Qt's box font has no size of its own: its boxes are laid out at the line's.
    run.box = !FontHasFace(run.font);
    run.rightToLeft = glyphRun.isRightToLeft();
    const int font = fonts.of(run.font);
    const double scale = kGlyphUnits / (run.box ? kShapingPixels : run.font.pixelSize());
    const QList<quint32> glyphs = glyphRun.glyphIndexes();
    const QList<QPointF> positions = glyphRun.positions();
    for (qsizetype k = 0; k < glyphs.size() && k < positions.size(); ++k) {
      laid.push_back({out.runs.size(), run.glyphs.size(), font, positions[k]});
      run.glyphs.push_back(glyphs[k]);
      run.positions.emplace_back((positions[k].x() - line.x()) * scale, (positions[k].y() - line.ascent()) * scale);
    }
    run.texts.resize(run.glyphs.size());
    out.runs.push_back(std::move(run));
  }
  // Which characters each glyph stands for, so that the page's text can be found and copied.
  if (hasRightToLeft(text) || !nameInOrder(layout, text, laid, out.runs, fonts)) {
    for (PdfGlyphRun& run : out.runs) std::fill(run.texts.begin(), run.texts.end(), PdfGlyphText{});
    nameByCharacter(layout, text, laid, out.runs, fonts);
  }
  formClusters(out.runs, text);
}

PdfShapedText PdfTextShaper::shape(const QString& text, const QString& name) {
  Face& f = face(name);
  PdfShapedText out;
  out.text = text;
  if (text.isEmpty() || shapePlain(text, f, out)) return out;
  out = PdfShapedText{};
  out.text = text;
  const auto known = f.laidOut.find(text);
  if (known != f.laidOut.end()) return known->second;
  shapeWithQt(text, f, out);
  f.laidOut.emplace(text, out);
  return out;
}

}  // namespace tav
