#include "qt/text_cache.h"

#include <QFontMetricsF>
#include <QGlyphRun>
#include <QImage>
#include <QPainter>
#include <QTextLayout>
#include <QTransform>
#include <algorithm>
#include <cmath>
#include <functional>

#include "qt/device_text.h"
#include "qt/device_text_size.h"
#include "qt/text_line.h"

namespace tav {

namespace {

// Room around a text's glyph boxes for hinting and the soft edges of smoothed glyphs.
constexpr qreal kTextMargin = 2;
// A thread keeps the fonts of this many faces at most; a zoom through many sizes starts afresh.
constexpr std::size_t kThreadFontLimit = 64;
constexpr std::size_t kFaceLimit = 256;
// How much white a selected text lays over its glyphs of their own colours (of 255): they look
// selected beside the others, which turn white, and still show what they are.
constexpr int kWhitening = 160;

// The Qt font of a face, made the same way on every thread.
QFont faceFont(const FontFace& face) {
  QFont font(face.family);
  if (face.pixelSize > 0) font.setPixelSize(face.pixelSize);
  return font;
}

// Characters a single shaped line does not lay out as drawn text does (line and paragraph
// breaks, controls): a text holding one is left to Qt to shape each time.
bool hasControl(const QString& text) {
  return std::any_of(text.begin(), text.end(), [](QChar c) {
    return c.unicode() < 0x20 || (c.unicode() >= 0x7F && c.unicode() <= 0x9F) || c == QChar::LineSeparator ||
           c == QChar::ParagraphSeparator;
  });
}

// The underline bar of a text of the given advance: one line thickness, placed below the base
// line as Qt places it for underlined text, kept within the descent.
QPolygonF underlineBar(const QFont& font, qreal ascent, qreal advance) {
  const QFontMetricsF metrics(font);
  const qreal offset = metrics.underlinePos();
  qreal below = std::ceil(offset) + 0.5;
  if (offset <= metrics.descent()) below = std::min(below, metrics.descent() - 0.5);
  const qreal thickness = std::max<qreal>(metrics.lineWidth(), 1);
  const qreal centre = ascent + below;
  return QPolygonF(QRectF(0, centre - thickness / 2, std::floor(advance), thickness));
}

// Lays a text out in the font of a face: the glyphs and their positions when one font of the
// face holds them all, else the text itself for Qt to shape when it is drawn.
std::shared_ptr<TextLayout> layOut(const QString& text, const std::shared_ptr<const FontFace>& face,
                                   ThreadFonts& fonts) {
  auto made = std::make_shared<TextLayout>();
  made->face = face;
  const QFont& font = fonts.font(*face);
  const QFontMetricsF metrics(font);
  QTextLayout shaper(text, font);
  const QTextLine line = LayOutLine(shaper);
  const QList<QGlyphRun> runs = shaper.glyphRuns();
  made->reshaped = !line.isValid() || line.textLength() != text.size() || runs.size() > 1 || hasControl(text) ||
                   (runs.size() == 1 && runs.front().rawFont() != fonts.rawFont(*face));
  made->colour = std::any_of(runs.begin(), runs.end(), [](const QGlyphRun& run) { return IsColourFont(run.rawFont()); });
  // The base line stands where the face's size rule puts it, whatever the face's own ascent.
  made->ascent = face->ascent;
  const qreal advance = made->reshaped ? LineAdvance(text, font) : line.horizontalAdvance();
  made->advance = advance;
  made->lineHeight = metrics.height();
  if (made->reshaped) {
    made->text = text;
  } else if (!runs.isEmpty()) {
    made->glyphs = runs.front().glyphIndexes();
    made->positions = runs.front().positions();
    for (QPointF& at : made->positions) at.ry() += made->ascent - line.ascent();
  }
  if (line.isValid() && !runs.isEmpty()) {
    // The line's box and every glyph's own: a glyph may reach beyond the ascent or the advance.
    // A text drawn from its glyphs and one Qt shapes anew both stand on the base line above.
    const qreal down = made->ascent - line.ascent();
    made->bounds = QRectF(0, down, advance, line.height());
    const QPointF shift(-line.x(), down);
    for (const QGlyphRun& run : runs) {
      const QList<quint32> glyphs = run.glyphIndexes();
      const QList<QPointF> positions = run.positions();
      for (qsizetype i = 0; i < glyphs.size() && i < positions.size(); ++i)
        made->bounds |= run.rawFont().boundingRect(glyphs[i]).translated(positions[i] + shift);
    }
  }
  if (face->underline) {
    made->underline = underlineBar(font, made->ascent, advance);
    made->bounds |= made->underline.boundingRect();
  }
  // The painter narrows or widens everything along the baseline, the bar with the letters.
  if (const qreal f = face->widthFactor; f != 1)
    made->bounds = QRectF(made->bounds.left() * f, made->bounds.top(), made->bounds.width() * f, made->bounds.height());
  made->bounds.adjust(-kTextMargin, -kTextMargin, kTextMargin, kTextMargin);
  return made;
}

// The glyphs of a laid-out text in the painter's pen, its top-left corner at the origin.
void drawGlyphs(QPainter& painter, ThreadFonts& fonts, const TextLayout& layout) {
  if (layout.reshaped) {
    DrawLine(painter, QPointF(0, layout.ascent), layout.text, fonts.font(*layout.face));
  } else if (!layout.glyphs.isEmpty()) {
    QGlyphRun run;
    run.setRawFont(fonts.rawFont(*layout.face));
    run.setGlyphIndexes(layout.glyphs);
    run.setPositions(layout.positions);
    painter.drawGlyphRun(QPointF(0, 0), run);
  }
}

// The device box of a text's bounds drawn at the point and angle.
QRectF boundsBox(const TextLayout& layout, int deviceX, int deviceY, int escapement) {
  QTransform at;
  at.translate(deviceX, deviceY);
  at.rotate(-escapement / 10.0);
  return at.mapRect(layout.bounds);
}

// The glyphs of a laid-out text whitened, as the painter's transform puts them: painted into a
// layer over their device box `box`, where white is laid over everything they colour, and then
// onto the device.
void drawWhitened(QPainter& painter, ThreadFonts& fonts, const TextLayout& layout, const QRectF& box) {
  const QRect pixels = box.toAlignedRect() & QRect(0, 0, painter.device()->width(), painter.device()->height());
  if (pixels.isEmpty()) return;
  QImage layer(pixels.size(), QImage::Format_ARGB32_Premultiplied);
  layer.fill(Qt::transparent);
  const QTransform at = painter.transform();
  {
    QPainter on(&layer);
    on.setRenderHints(painter.renderHints());
    on.setPen(painter.pen());
    on.setTransform(at * QTransform::fromTranslate(-pixels.left(), -pixels.top()));
    drawGlyphs(on, fonts, layout);
    on.resetTransform();
    on.setCompositionMode(QPainter::CompositionMode_SourceAtop);
    on.fillRect(layer.rect(), QColor(255, 255, 255, kWhitening));
  }
  painter.resetTransform();
  painter.drawImage(pixels.topLeft(), layer);
  painter.setTransform(at);
}

}  // namespace

ThreadFonts::Entry& ThreadFonts::entry(const FontFace& face) {
  if (auto it = byFace_.find(face.id); it != byFace_.end()) return it->second;
  if (byFace_.size() >= kThreadFontLimit) byFace_.clear();
  Entry made{faceFont(face), {}};
  made.raw = QRawFont::fromFont(made.font);
  return byFace_.emplace(face.id, std::move(made)).first->second;
}

void paintText(QPainter& painter, ThreadFonts& fonts, const TextLayout& layout, int deviceX, int deviceY,
               int escapement, const QColor& colour, bool selected) {
  // What this changes of the painter is put back by hand: save() and restore() copy the whole
  // state (font, clip, brushes) for every text.
  const QTransform base = painter.transform();
  const QPen pen = painter.pen();
  painter.setPen(colour);
  painter.translate(deviceX, deviceY);
  painter.rotate(-escapement / 10.0);
  if (layout.face->widthFactor != 1) painter.scale(layout.face->widthFactor, 1);
  if (selected && layout.colour)
    drawWhitened(painter, fonts, layout, base.mapRect(boundsBox(layout, deviceX, deviceY, escapement)));
  else
    drawGlyphs(painter, fonts, layout);
  // The bar is filled as a polygon in device pixels. Qt's own underline (a wide stroke) and a
  // polygon filled through the rotation both come out with other pixels where a band's clip
  // cuts them; a device polygon is only cut row by row, so a band matches the whole picture.
  if (!layout.underline.isEmpty()) {
    const QPolygonF bar = painter.transform().map(layout.underline);
    const QBrush brush = painter.brush();
    painter.resetTransform();
    painter.setPen(Qt::NoPen);
    painter.setBrush(colour);
    painter.drawPolygon(bar);
    painter.setBrush(brush);
  }
  painter.setTransform(base);
  painter.setPen(pen);
}

QRectF textBox(const TextLayout& layout, int deviceX, int deviceY, int escapement) {
  constexpr double kAll = double(1 << 28);
  if (layout.reshaped) return QRectF(QPointF(-kAll, -kAll), QPointF(kAll, kAll));
  return boundsBox(layout, deviceX, deviceY, escapement);
}

std::size_t TextCache::FontKeyHash::operator()(const FontKey& k) const {
  return std::hash<std::string>()(k.face) ^ (std::size_t(k.height) * 0x9E3779B97F4A7C15ull) ^ std::size_t(k.underline) ^
         (std::hash<float>()(k.widthFactor) << 1);
}

std::size_t TextCache::TextKeyHash::operator()(const TextKey& k) const {
  return std::hash<std::string>()(k.text) ^ (k.face * 0x9E3779B97F4A7C15ull);
}

std::shared_ptr<const FontFace> TextCache::face(const DeviceFont& font, const QPaintDevice* device) {
  const float widthFactor = float(DrawnWidthFactor(font));
  FontKey key{font.face, font.height, font.underline, widthFactor};
  if (auto it = faces_.find(key); it != faces_.end()) return it->second;
  // Layouts keep their own faces, so forgetting the faces loses nothing that is in use.
  if (faces_.size() >= kFaceLimit) faces_.clear();
  auto made = std::make_shared<FontFace>();
  made->id = nextFaceId_++;
  made->family = QString::fromStdString(font.face);
  const QFont drawn = toQFont(DeviceFont{font.face, font.height, 0, false}, device);
  made->pixelSize = std::max(drawn.pixelSize(), 0);
  made->ascent = DeviceFontAscent(font, QFontMetricsF(drawn).ascent());
  made->underline = font.underline;
  made->widthFactor = widthFactor;
  return faces_.emplace(std::move(key), std::move(made)).first->second;
}

std::shared_ptr<const TextLayout> TextCache::layout(const std::string& utf8, const DeviceFont& font,
                                                    const QPaintDevice* device) {
  std::shared_ptr<const FontFace> f = face(font, device);
  TextKey key{utf8, f->id};
  if (auto it = byKey_.find(key); it != byKey_.end()) {
    recent_.splice(recent_.begin(), recent_, it->second);
    return it->second->second;
  }

  const std::shared_ptr<TextLayout> made = layOut(QString::fromUtf8(utf8), f, fonts_);
  // What the entry holds, roughly: the layout and its glyphs, the key twice, the bookkeeping.
  made->bytes = sizeof(TextLayout) + std::size_t(made->glyphs.size()) * (sizeof(quint32) + sizeof(QPointF)) +
                std::size_t(made->text.size()) * sizeof(QChar) + 2 * utf8.size() + 160;

  recent_.emplace_front(std::move(key), made);
  byKey_.emplace(recent_.front().first, recent_.begin());
  bytes_ += made->bytes;
  while (bytes_ > budget_ && recent_.size() > 1) {
    auto& [oldKey, oldLayout] = recent_.back();
    bytes_ -= oldLayout->bytes;
    byKey_.erase(oldKey);
    recent_.pop_back();
  }
  return made;
}

}  // namespace tav
