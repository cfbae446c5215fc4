#include "qt/pdf_colour_glyphs.h"

#include <QByteArray>
#include <QGlyphRun>
#include <QPainter>
#include <algorithm>
#include <cmath>
#include <string>

#include "qt/pdf_document.h"

namespace tav {

namespace {

// Coloured layers of outlines have no size of their own: they are painted this many pixels to the
// em, finer than most prints of a text need.
constexpr double kLayerPixels = 256;
// A glyph image is no larger than this many pixels either way.
constexpr int kMostImagePixels = 2048;

// The height in pixels of the tallest line of a font's colour bitmaps (its CBLC table's largest
// strike, ascender less descender, or its sbix table's largest size to the em); 0 for none.
int largestBitmapLine(const QRawFont& font) {
  const QByteArray cblc = font.fontTable("CBLC");
  int tallest = 0;
  if (cblc.size() >= 8) {
    const auto* bytes = reinterpret_cast<const unsigned char*>(cblc.constData());
    const quint32 sizes = quint32(bytes[4]) << 24 | quint32(bytes[5]) << 16 | quint32(bytes[6]) << 8 | bytes[7];
    // Each strike's record is 48 bytes; its horizontal line metrics begin 16 bytes in.
    for (quint32 s = 0; s < sizes && 8 + 48 * qsizetype(s + 1) <= cblc.size(); ++s) {
      const unsigned char* record = bytes + 8 + 48 * s;
      tallest = std::max(tallest, int(qint8(record[16])) - int(qint8(record[17])));
    }
    return tallest;
  }
  const QByteArray sbix = font.fontTable("sbix");
  if (sbix.size() >= 8) {
    const auto* bytes = reinterpret_cast<const unsigned char*>(sbix.constData());
    const quint32 strikes = quint32(bytes[4]) << 24 | quint32(bytes[5]) << 16 | quint32(bytes[6]) << 8 | bytes[7];
    for (quint32 s = 0; s < strikes && 8 + 4 * qsizetype(s + 1) <= sbix.size(); ++s) {
      const unsigned char* offset = bytes + 8 + 4 * s;
      const quint32 at = quint32(offset[0]) << 24 | quint32(offset[1]) << 16 | quint32(offset[2]) << 8 | offset[3];
      if (qsizetype(at) + 2 <= sbix.size()) tallest = std::max(tallest, int(bytes[at]) << 8 | bytes[at + 1]);
    }
  }
  return tallest;
}

}  // namespace

double PdfColourPixels(const QRawFont& font) {
  if (!font.isValid()) return 0;
  if (const int line = largestBitmapLine(font); line > 0) {
    // Qt scales a bitmap font's line (ascent and descent) to the pixel size asked for.
    const double faceLine = (font.ascent() + font.descent()) / font.pixelSize();
    return faceLine > 0 ? std::ceil(line / faceLine) : line;
  }
  return font.fontTable("COLR").isEmpty() ? 0 : kLayerPixels;
}

PdfColourGlyph PaintColourGlyph(const QRawFont& font, quint32 glyph, double pixels) {
  PdfColourGlyph out;
  QRawFont sized = font;
  sized.setPixelSize(pixels);
  const QRectF box = sized.boundingRect(glyph);
  const int width = int(std::ceil(box.width())), height = int(std::ceil(box.height()));
  if (width <= 0 || height <= 0 || width > kMostImagePixels || height > kMostImagePixels) return out;
  QImage image(width, height, QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::transparent);
  {
    QPainter painter(&image);
    QGlyphRun run;
    run.setRawFont(sized);
    run.setGlyphIndexes({glyph});
    run.setPositions({-box.topLeft()});
    painter.drawGlyphRun(QPointF(0, 0), run);
  }
  const QImage plain = image.convertToFormat(QImage::Format_ARGB32);
  bool painted = false;
  for (int y = 0; y < height && !painted; ++y) {
    const auto* row = reinterpret_cast<const QRgb*>(plain.constScanLine(y));
    painted = std::any_of(row, row + width, [](QRgb p) { return qAlpha(p) != 0; });
  }
  if (!painted) return out;
  const double units = 1000 / pixels;
  out.image = plain;
  out.box = QRectF(box.left() * units, -(box.top() + height) * units, width * units, height * units);
  return out;
}

int WritePdfImage(PdfDocument& document, const QImage& image) {
  const int number = document.reserve(), mask = document.reserve();
  std::string colours, alpha;
  colours.reserve(std::size_t(image.width()) * std::size_t(image.height()) * 3);
  alpha.reserve(std::size_t(image.width()) * std::size_t(image.height()));
  for (int y = 0; y < image.height(); ++y) {
    const auto* row = reinterpret_cast<const QRgb*>(image.constScanLine(y));
    for (int x = 0; x < image.width(); ++x) {
      colours += char(qRed(row[x]));
      colours += char(qGreen(row[x]));
      colours += char(qBlue(row[x]));
      alpha += char(qAlpha(row[x]));
    }
  }
  const std::string size = "/Width " + std::to_string(image.width()) + " /Height " + std::to_string(image.height()) +
                           " /BitsPerComponent 8";
  document.stream(mask, "/Type /XObject /Subtype /Image " + size + " /ColorSpace /DeviceGray", alpha);
  document.stream(number,
                  "/Type /XObject /Subtype /Image " + size + " /ColorSpace /DeviceRGB /SMask " +
                      std::to_string(mask) + " 0 R",
                  colours);
  return number;
}

}  // namespace tav
