#pragma once
#include <QImage>
#include <QRawFont>
#include <QRectF>

namespace tav {

class PdfDocument;

// The pixel size the glyphs of a colour font (coloured bitmaps, or coloured layers of outlines)
// are painted at for a page: that at which Qt paints its largest bitmaps a pixel for a pixel, or
// 256 pixels to the em for layers; 0 for a font without colour.
double PdfColourPixels(const QRawFont& font);

// A glyph of a colour font as the screen paints it, painted at `pixels` to the em: the image,
// with its alpha, and the box it covers in glyph units of 1000 to the em from the glyph's origin
// on the base line, the y axis up. No image when the glyph paints nothing.
struct PdfColourGlyph {
  QImage image;
  QRectF box;
};
PdfColourGlyph PaintColourGlyph(const QRawFont& font, quint32 glyph, double pixels);

// Writes an image as a PDF image of its colours with its alpha as a soft mask, where the image
// leaves the page as it is; gives the image's object number.
int WritePdfImage(PdfDocument& document, const QImage& image);

}  // namespace tav
