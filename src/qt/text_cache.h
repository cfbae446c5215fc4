#pragma once
#include <QColor>
#include <QFont>
#include <QList>
#include <QPointF>
#include <QPolygonF>
#include <QRawFont>
#include <QRectF>
#include <QString>
#include <cstddef>
#include <cstdint>
#include <list>
#include <memory>
#include <string>
#include <utility>
#include <unordered_map>

#include "platform/device_font.h"

class QPainter;
class QPaintDevice;

namespace tav {

// A device font resolved once: what any thread needs to make the same Qt font again.
struct FontFace {
  std::uint64_t id = 0;  // unique for the cache's lifetime; threads key their own fonts by it
  QString family;
  int pixelSize = 0;  // 0: the family's default size
  qreal ascent = 0;   // the base line below the text's top-left corner, in pixels
  bool underline = false;
  qreal widthFactor = 1;  // along the baseline, drawn by the painter; glyphs are laid out at 1
};

// One text laid out once in one font. The text's top-left corner is the origin; the glyph
// positions already hold the base line at the face's ascent (FontFace::ascent).
struct TextLayout {
  std::shared_ptr<const FontFace> face;
  QList<quint32> glyphs;
  QList<QPointF> positions;
  // Set when one run of the face's own font cannot hold the text (a character the face lacks,
  // mixed directions, a control character): such a text is shaped again by Qt each time it is
  // drawn, from `text` at the base line `ascent`.
  bool reshaped = false;
  bool colour = false;  // a glyph brings its own colours (an emoji), which the pen does not change
  QString text;
  qreal ascent = 0;
  qreal advance = 0;     // how far the text runs along the base line, at a width factor of 1
  qreal lineHeight = 0;  // the height of its line, ascent and descent
  QPolygonF underline;  // the underline bar, empty when the font is not underlined
  QRectF bounds;        // everything the text can colour, around the origin, before rotation,
                        // at the face's width factor (for a text Qt shapes anew, as it was shaped
                        // here)
  std::size_t bytes = 0;  // what the layout holds, roughly, for the cache's budget
};

// The Qt fonts of one thread. Qt's font engines belong to the thread that made them and are
// not safe to share, so every thread that draws text keeps its own, made from a face.
class ThreadFonts {
 public:
  const QFont& font(const FontFace& face) { return entry(face).font; }
  const QRawFont& rawFont(const FontFace& face) { return entry(face).raw; }

 private:
  struct Entry {
    QFont font;
    QRawFont raw;
  };
  Entry& entry(const FontFace& face);
  std::unordered_map<std::uint64_t, Entry> byFace_;
};

// Draws a laid-out text with its top-left corner on the device point, rotated about it by the
// escapement (tenths of a degree, counter-clockwise on the screen) and drawn at its face's width
// factor along the baseline, in the colour given. A selected text's glyphs of their own colours
// are whitened, as the colour whitens its other glyphs.
void paintText(QPainter& painter, ThreadFonts& fonts, const TextLayout& layout, int deviceX, int deviceY,
               int escapement, const QColor& colour, bool selected);

// The device box a text drawn at the point and angle can colour; a text Qt shapes anew each
// time is given a box larger than any picture.
QRectF textBox(const TextLayout& layout, int deviceX, int deviceY, int escapement);

// Device fonts and text layouts made once and kept: the font per face, pixel height, underline
// and width factor, and the layout per text and font, the least recently used layouts dropped
// once their total passes the budget in bytes.
class TextCache {
 public:
  static constexpr std::size_t kDefaultBudget = std::size_t(16) << 20;
  explicit TextCache(std::size_t budgetBytes = kDefaultBudget) : budget_(budgetBytes) {}

  // The layout of a UTF-8 text in a device font (the escapement is not part of it), made on
  // first use. Fonts are sized on `device`, as the text will be drawn there.
  std::shared_ptr<const TextLayout> layout(const std::string& utf8, const DeviceFont& font,
                                           const QPaintDevice* device);

  std::size_t bytes() const { return bytes_; }
  std::size_t size() const { return byKey_.size(); }

 private:
  struct FontKey {
    std::string face;
    int height;
    bool underline;
    float widthFactor;
    bool operator==(const FontKey&) const = default;
  };
  struct FontKeyHash {
    std::size_t operator()(const FontKey& k) const;
  };
  struct TextKey {
    std::string text;
    std::uint64_t face;
    bool operator==(const TextKey&) const = default;
  };
  struct TextKeyHash {
    std::size_t operator()(const TextKey& k) const;
  };
  using Lru = std::list<std::pair<TextKey, std::shared_ptr<const TextLayout>>>;

  std::shared_ptr<const FontFace> face(const DeviceFont& font, const QPaintDevice* device);

  std::unordered_map<FontKey, std::shared_ptr<const FontFace>, FontKeyHash> faces_;
  Lru recent_;  // most recently used first
  std::unordered_map<TextKey, Lru::iterator, TextKeyHash> byKey_;
  ThreadFonts fonts_;  // the fonts laying out is done with, on the caller's thread
  std::size_t budget_;
  std::size_t bytes_ = 0;
  std::uint64_t nextFaceId_ = 1;
};

}  // namespace tav
