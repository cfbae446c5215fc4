#include "qt/text_line.h"

#include <unicode/uchar.h>

#include <QFontMetricsF>
#include <QPainter>
#include <map>
#include <mutex>

#include "qt/emoji_sequences.h"

namespace tav {

namespace {

// Whether a face holds every character of a stretch that shows: an invisible one (a variation
// selector, the joiner, a tag) is left out, as the shaper hides it where the face lacks it.
bool holds(const QFontMetricsF& face, QStringView stretch) {
  for (qsizetype k = 0; k < stretch.size(); ++k) {
    char32_t c = stretch[k].unicode();
    if (stretch[k].isHighSurrogate() && k + 1 < stretch.size() && stretch[k + 1].isLowSurrogate())
      c = QChar::surrogateToUcs4(stretch[k], stretch[k + 1]), ++k;
    if (!u_hasBinaryProperty(UChar32(c), UCHAR_DEFAULT_IGNORABLE_CODE_POINT) && !face.inFontUcs4(c)) return false;
  }
  return true;
}

QTextLine layOut(QTextLayout& layout, const QList<QTextLayout::FormatRange>& faces) {
  if (!faces.isEmpty()) layout.setFormats(faces);
  layout.beginLayout();
  const QTextLine line = layout.createLine();
  layout.endLayout();
  return line;
}

}  // namespace

bool FontHasFace(const QRawFont& font) { return font.isValid() && font.pixelSize() > 0; }

bool IsColourFont(const QRawFont& font) {
  if (!FontHasFace(font)) return false;
  // Reading a table copies it (a bitmap font's glyphs are megabytes): each face is asked once.
  static std::mutex guard;
  static std::map<QString, bool> known;
  const QString key = font.familyName() + u'\n' + font.styleName() + u'\n' + QString::number(font.weight()) +
                      u'\n' + QString::number(int(font.style()));
  const std::lock_guard<std::mutex> lock(guard);
  const auto [at, made] = known.try_emplace(key, false);
  if (made)
    at->second = !font.fontTable("CBLC").isEmpty() || !font.fontTable("COLR").isEmpty() ||
                 !font.fontTable("sbix").isEmpty();
  return at->second;
}

QString ColourFamilyOf(const QString& family) {
  QFont font(family);
  font.setStyleStrategy(QFont::NoFontMerging);
  const QRawFont face = QRawFont::fromFont(font);
  return IsColourFont(face) ? face.familyName() : QString();
}

const QString& ColourEmojiFamily() {
  static const QString family = [] {
    // The font configuration's name for the emoji face, then the face itself by its name.
    for (const char* name : {"emoji", "Noto Color Emoji"})
      if (QString found = ColourFamilyOf(QString::fromLatin1(name)); !found.isEmpty()) return found;
    return QString();
  }();
  return family;
}

QList<QTextLayout::FormatRange> EmojiFaceFormats(const QString& text) {
  QList<QTextLayout::FormatRange> faces;
  const QList<TextSpan> sequences = EmojiSequences(text);
  if (sequences.isEmpty() || text.contains(QChar::LineSeparator) || ColourEmojiFamily().isEmpty()) return faces;
  QFont face(ColourEmojiFamily());
  face.setStyleStrategy(QFont::NoFontMerging);
  const QFontMetricsF metrics(face);
  for (const TextSpan& sequence : sequences) {
    if (!holds(metrics, QStringView(text).mid(sequence.start, sequence.length))) continue;
    QTextLayout::FormatRange range;
    range.start = int(sequence.start);
    range.length = int(sequence.length);
    range.format.setFontFamilies({ColourEmojiFamily()});
    // The whole sequence in the one face: another face taking a selector the emoji face lacks
    // would split the sequence into pieces.
    range.format.setFontStyleStrategy(QFont::NoFontMerging);
    faces.push_back(range);
  }
  return faces;
}

QTextLine LayOutLine(QTextLayout& layout) { return layOut(layout, EmojiFaceFormats(layout.text())); }

qreal LineAdvance(const QString& text, const QFont& font) {
  const QList<QTextLayout::FormatRange> faces = EmojiFaceFormats(text);
  if (faces.isEmpty()) return QFontMetricsF(font).horizontalAdvance(text);
  QTextLayout layout(text, font);
  const QTextLine line = layOut(layout, faces);
  return line.isValid() ? line.horizontalAdvance() : 0;
}

void DrawLine(QPainter& painter, QPointF start, const QString& text, const QFont& font) {
  const QList<QTextLayout::FormatRange> faces = EmojiFaceFormats(text);
  if (faces.isEmpty()) {
    const QFont was = painter.font();
    painter.setFont(font);
    painter.drawText(start, text);
    painter.setFont(was);
    return;
  }
  QTextLayout layout(text, font, painter.device());
  const QTextLine line = layOut(layout, faces);
  if (line.isValid()) layout.draw(&painter, start - QPointF(line.x(), line.y() + line.ascent()));
}

}  // namespace tav
