/*
 * Turns glyphs of colour fonts into PDF images. PdfColourPixels picks a pixel size for a font from
 * its colour bitmap tables, or from a COLR table of coloured layers. PaintColourGlyph paints one
 * glyph at that size into an image and gives the box the image covers, in 1000 units to the em.
 * WritePdfImage then writes such an image as an RGB image object with a separate grey soft mask
 * object.
 */
#include "qt/pdf_colour_glyphs.h"

#include <QByteArray>
#include <QGlyphRun>
#include <QPainter>
#include <algorithm>
#include <cmath>
#include <string>
#include <string_view>

#include "print/colour_bitmap_strikes.h"
#include "qt/pdf_document.h"

namespace tav {

namespace {

// Coloured layers of outlines have no size of their own: they are painted this many pixels to the
// em, finer than most prints of a text need.
constexpr double kLayerPixels = 256;
// A glyph image is no larger than this many pixels either way.
constexpr int kMostImagePixels = 2048;

}  // namespace

double PdfColourPixels(const QRawFont& font) {
  if (!font.isValid()) return 0;
  const QByteArray cblc = font.fontTable("CBLC"), sbix = font.fontTable("sbix");
  const int line = LargestColourBitmapLine(std::string_view(cblc.constData(), std::size_t(cblc.size())),
                                           std::string_view(sbix.constData(), std::size_t(sbix.size())));
  if (line > 0) {
    // Qt scales a bitmap font's line (ascent and descent) to the pixel size asked for.
    const double faceLine = (font.ascent() + font.descent()) / font.pixelSize();
    return faceLine > 0 ? std::ceil(line / faceLine) : line;
  }
  // With no bitmaps, a COLR table means layers painted at kLayerPixels; otherwise 0 means no
  // colour.
  return font.fontTable("COLR").isEmpty() ? 0 : kLayerPixels;
}

PdfColourGlyph PaintColourGlyph(const QRawFont& font, quint32 glyph, double pixels) {
  PdfColourGlyph out;
  QRawFont sized = font;
  sized.setPixelSize(pixels);
  const QRectF box = sized.boundingRect(glyph);
  const int width = int(std::ceil(box.width())), height = int(std::ceil(box.height()));
  // An empty or oversized box gives a result whose image is null.
  if (width <= 0 || height <= 0 || width > kMostImagePixels || height > kMostImagePixels) return out;
  QImage image(width, height, QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::transparent);
  {
    QPainter painter(&image);
    QGlyphRun run;
    run.setRawFont(sized);
    run.setGlyphIndexes({glyph});
    // Moving the glyph by minus the box's top left puts that corner at the image's origin.
    run.setPositions({-box.topLeft()});
    painter.drawGlyphRun(QPointF(0, 0), run);
  }
  // Unpremultiplied colours, as WritePdfImage writes them beside a separate alpha.
  const QImage plain = image.convertToFormat(QImage::Format_ARGB32);
  bool painted = false;
  // Stops at the first row holding any pixel that is not fully transparent.
  for (int y = 0; y < height && !painted; ++y) {
    const auto* row = reinterpret_cast<const QRgb*>(plain.constScanLine(y));
    painted = std::any_of(row, row + width, [](QRgb p) { return qAlpha(p) != 0; });
  }
  if (!painted) return out;
  const double units = 1000 / pixels;
  out.image = plain;
  // The bottom edge, box.top() + height pixels down, becomes the box's bottom measured up from the
  // base line.
  out.box = QRectF(box.left() * units, -(box.top() + height) * units, width * units, height * units);
  return out;
}

int WritePdfImage(PdfDocument& document, const QImage& image) {
  // Both numbers are reserved first so that the colour image can name its mask.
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
