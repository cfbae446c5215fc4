#pragma once
#include <QPointF>
#include <QSizeF>
#include <QString>
#include <map>
#include <string>
#include <vector>

#include "platform/device_font.h"
#include "qt/pdf_glyph_fonts.h"
#include "qt/pdf_text_shaper.h"

namespace tav {

// Content operators gathered in pieces of up to a quarter megabyte. The first piece starts small
// and grows with what it holds; content longer than that goes on in further pieces, none copied
// as the content grows. Each piece becomes a stream of its own, compressed apart from the others.
class PdfContent {
 public:
  // The piece the next operator goes into.
  std::string& out();
  const std::vector<std::string>& pieces() const { return pieces_; }

 private:
  std::vector<std::string> pieces_;
};

// A dash pattern in device pixels: lengths drawn and left blank in turn, none for a solid line,
// and its phase, how far into the pattern a stroke begins.
struct DeviceDashes {
  std::vector<double> lengths;
  double phase = 0;
  bool operator==(const DeviceDashes&) const = default;
};

// One page written as a PDF file of our own making. The page is drawn in device pixels, the y
// axis down from the top-left corner of the printable area. Strokes are gathered into one
// content buffer for each pen width and drawn after the texts and points, all in black. Within a
// buffer a path runs on while the dash pattern stays; a new pattern ends it and sets the pattern
// for the paths that follow. Texts show the glyphs of their fonts as Type 3 fonts; circles and
// arcs stay cubic curves.
class PdfPage {
 public:
  // A page `size` points across and down whose printable area begins `origin` points from its
  // top-left corner, `pixelsPerInch` device pixels to the inch.
  PdfPage(QSizeF size, QPointF origin, double pixelsPerInch);

  // The pen of the strokes that follow: its width, and its dash pattern (lengths drawn and left
  // blank in turn, empty for solid lines) and phase, all in device pixels. Strokes of one width
  // share a buffer whatever their pattern.
  void setPen(double width, const std::vector<double>& dashes, double phase);
  void moveTo(QPointF at);
  void lineTo(QPointF to);
  void cubicTo(QPointF control1, QPointF control2, QPointF to);
  void closeSubpath();
  // A filled square of side `side` centred on `centre`: a point as a square pen draws it.
  void square(QPointF centre, double side);
  // A text with its top-left corner on (x, y), turned about that point by the font's escapement:
  // at the em and with the base line the screen gives its height (DeviceFontEm and
  // DeviceFontAscent); its letters the font's width factor times as wide along the base line.
  void text(double x, double y, const QString& text, const DeviceFont& font);

  // Ends the page and writes the file; false when it could not be written whole, and then no
  // file is left. A page is ended once.
  bool write(const QString& file);
  // Ends the page and gives the whole file.
  std::string document();

 private:

  QSizeF size_;
  QPointF origin_;
  double pixelsPerInch_;
  PdfContent marks_;  // texts and points, in the order drawn
  // The strokes of one pen width: its width, then its paths, each run of one dash pattern after
  // the pattern it is drawn with.
  struct Strokes {
    PdfContent content;
    DeviceDashes dashes;  // the pattern the content set last
    bool open = false;    // a path is being built and waits to be stroked
    bool drawn = false;
  };
  std::map<double, Strokes> strokes_;  // by width
  Strokes* pen_ = nullptr;             // the strokes of the current pen
  PdfGlyphFonts fonts_;
  PdfTextShaper shaper_;
};

}  // namespace tav
