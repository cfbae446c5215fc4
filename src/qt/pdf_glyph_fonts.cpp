#include "qt/pdf_glyph_fonts.h"

#include <QPainterPath>
#include <algorithm>
#include <cstdio>

#include "qt/pdf_colour_glyphs.h"
#include "qt/pdf_document.h"
#include "qt/pdf_text_shaper.h"
#include "qt/text_line.h"

namespace tav {

namespace {

constexpr int kCodesPerFont = 256;
constexpr double kSizingAdvance = 500;

void appendPoint(std::string& out, double x, double y, double scale) {
  appendPdfNumber(out, x * scale, 1);
  out += ' ';
  appendPdfNumber(out, -y * scale, 1);
  out += ' ';
}

// The UTF-16 code units of a text as the hexadecimal a character map takes.
std::string utf16Hex(const QString& text) {
  std::string out;
  for (const QChar c : text) {
    char unit[8];
    std::snprintf(unit, sizeof unit, "%04X", unsigned(c.unicode()));
    out += unit;
  }
  return out;
}

// A character map from codes to the characters they stand for, as text extraction reads it.
std::string toUnicodeMap(const std::vector<std::pair<int, QString>>& entries) {
  std::string out =
      "/CIDInit /ProcSet findresource begin\n12 dict begin\nbegincmap\n"
      "/CIDSystemInfo << /Registry (Adobe) /Ordering (UCS) /Supplement 0 >> def\n"
      "/CMapName /Adobe-Identity-UCS def\n/CMapType 2 def\n"
      "1 begincodespacerange\n<00> <FF>\nendcodespacerange\n";
  // A block holds at most 100 entries.
  for (std::size_t first = 0; first < entries.size(); first += 100) {
    const std::size_t last = std::min(entries.size(), first + 100);
    appendPdfInteger(out, static_cast<long long>(last - first));
    out += " beginbfchar\n";
    for (std::size_t k = first; k < last; ++k) {
      char code[8];
      std::snprintf(code, sizeof code, "<%02X> <", entries[k].first);
      out += code;
      out += utf16Hex(entries[k].second);
      out += ">\n";
    }
    out += "endbfchar\n";
  }
  out += "endcmap\nCMapName currentdict /CMap defineresource pop\nend\nend\n";
  return out;
}

}  // namespace

std::string PdfGlyphFonts::resourceName(int font) { return "/T" + std::to_string(font); }

PdfGlyphFonts::Shape PdfGlyphFonts::outline(const QRawFont& font, quint32 glyph) const {
  Shape out;
  const double scale = font.pixelSize() > 0 ? 1000.0 / font.pixelSize() : 1.0;
  const QVector<QPointF> advances = font.advancesForGlyphIndexes(QVector<quint32>{glyph}, QRawFont::UseDesignMetrics);
  out.advance = advances.isEmpty() ? 0 : advances.front().x() * scale;
  const QPainterPath path = font.pathForGlyph(glyph);
  const QRectF box = path.boundingRect();
  out.box = QRectF(QPointF(box.left() * scale, -box.bottom() * scale), QPointF(box.right() * scale, -box.top() * scale));
  std::string& ops = out.outline;
  for (int k = 0; k < path.elementCount(); ++k) {
    const QPainterPath::Element e = path.elementAt(k);
    if (e.type == QPainterPath::CurveToElement && k + 2 < path.elementCount()) {
      const QPainterPath::Element c2 = path.elementAt(k + 1), end = path.elementAt(k + 2);
      appendPoint(ops, e.x, e.y, scale);
      appendPoint(ops, c2.x, c2.y, scale);
      appendPoint(ops, end.x, end.y, scale);
      ops += "c\n";
      k += 2;
    } else {
      appendPoint(ops, e.x, e.y, scale);
      ops += e.type == QPainterPath::MoveToElement ? "m\n" : "l\n";
    }
  }
  if (!ops.empty()) ops += "f\n";
  return out;
}

PdfGlyphFonts::Shape PdfGlyphFonts::box(const QRawFont& font, quint32 glyph) const {
  // Qt's box font draws a square of its size less three pixels, its top its size above the base
  // line, with a pen of one pixel. Here the pen is a twenty-fourth of the em: one pixel of a text
  // 24 pixels high, about as the screen shows a text of an ordinary size.
  Shape out;
  const double size = font.ascent() > 0 ? font.ascent() : 1, scale = 1000 / size, pen = 1000.0 / 24;
  const QVector<QPointF> advances = font.advancesForGlyphIndexes(QVector<quint32>{glyph});
  out.advance = advances.isEmpty() ? 1000 : advances.front().x() * scale;
  const QRectF square(QPointF(0, 3 * scale), QPointF((size - 3) * scale, 1000));
  const QRectF outer = square.adjusted(-pen / 2, -pen / 2, pen / 2, pen / 2);
  const QRectF inner = square.adjusted(pen / 2, pen / 2, -pen / 2, -pen / 2);
  out.box = outer;
  // The outer edge counter-clockwise, the inner one clockwise: filled, the ring between them.
  const auto corner = [&](double x, double y, const char* op) {
    appendPdfNumber(out.outline, x, 1);
    out.outline += ' ';
    appendPdfNumber(out.outline, y, 1);
    out.outline += op;
  };
  corner(outer.left(), outer.top(), " m\n");
  corner(outer.right(), outer.top(), " l\n");
  corner(outer.right(), outer.bottom(), " l\n");
  corner(outer.left(), outer.bottom(), " l\nh\n");
  if (inner.width() > 0 && inner.height() > 0) {
    corner(inner.left(), inner.top(), " m\n");
    corner(inner.left(), inner.bottom(), " l\n");
    corner(inner.right(), inner.bottom(), " l\n");
    corner(inner.right(), inner.top(), " l\nh\n");
  }
  out.outline += "f\n";
  return out;
}

int PdfGlyphFonts::source(const QRawFont& font) {
  // Qt's box font has no family to tell it by (asking for one fails): every one draws the same.
  const QString key = FontHasFace(font) ? font.familyName() + u'\n' + font.styleName() + u'\n' +
                                                 QString::number(font.weight()) + u'\n' +
                                                 QString::number(int(font.style()))
                                           : QString();
  const auto [at, made] = sourceNumbers_.try_emplace(key, int(sources_.size()));
  if (made) {
    Source added;
    added.raw = font;
    added.box = !FontHasFace(font);
    sources_.push_back(std::move(added));
  }
  return at->second;
}

int PdfGlyphFonts::shape(int number, quint32 glyph) {
  Source& source = sources_[std::size_t(number)];
  const auto [at, made] = source.shapes.try_emplace(glyph, int(shapes_.size()));
  if (!made) return at->second;
  Shape drawn = source.box ? box(source.raw, glyph) : outline(source.raw, glyph);
  if (drawn.outline.empty()) paintColour(source, glyph, drawn);
  shapes_.push_back(std::move(drawn));
  return at->second;
}

double PdfGlyphFonts::advance(int source, quint32 glyph) { return shapes_[std::size_t(shape(source, glyph))].advance; }

PdfGlyphFonts::Code PdfGlyphFonts::add(int number, Glyph glyph) {
  Source& source = sources_[std::size_t(number)];
  if (source.filling < 0 || fonts_[std::size_t(source.filling)].glyphs.size() >= kCodesPerFont) {
    source.filling = int(fonts_.size());
    // Text extraction (poppler's) takes a Type 3 font's size for the text's size times the width of
    // its first code of some width over half an em, a letter's width: the first code of every font
    // is an empty one of half an em, never shown, so that each text keeps its own size there, and
    // a text's lines do not run into the next text's for a cluster of many glyphs at its start.
    fonts_.emplace_back().glyphs.push_back(Glyph{{}, kSizingAdvance, {}});
  }
  Font& filling = fonts_[std::size_t(source.filling)];
  const Code code{source.filling, int(filling.glyphs.size()), glyph.advance};
  filling.glyphs.push_back(std::move(glyph));
  return code;
}

PdfGlyphFonts::Code PdfGlyphFonts::code(int number, quint32 glyph, QStringView text) {
  std::vector<std::pair<QString, Code>>& meanings = sources_[std::size_t(number)].codes[glyph];
  for (const auto& [meaning, code] : meanings)
    if (QStringView(meaning) == text) return code;
  const int drawn = shape(number, glyph);
  const Code made = add(number, Glyph{{{drawn, QPointF()}}, shapes_[std::size_t(drawn)].advance, text.toString()});
  // A new meaning is put in front: the next glyphs of a text are most likely to repeat it.
  meanings.emplace(meanings.begin(), text.toString(), made);
  return made;
}

PdfGlyphFonts::Code PdfGlyphFonts::code(int number, const std::vector<Part>& parts, double advance, QStringView text) {
  Glyph made;
  made.advance = advance;
  made.text = text.toString();
  std::string key = std::to_string(number) + ' ';
  appendPdfNumber(key, advance, 2);
  for (const Part& part : parts) {
    made.parts.emplace_back(shape(part.source, part.glyph), QPointF(part.at.x(), -part.at.y()));
    key += ' ' + std::to_string(made.parts.back().first) + ' ';
    appendPdfNumber(key, part.at.x(), 2);
    key += ' ';
    appendPdfNumber(key, part.at.y(), 2);
  }
  key += '\n' + made.text.toStdString();
  const auto known = drawnTogether_.find(key);
  if (known != drawnTogether_.end()) return known->second;
  const Code code = add(number, std::move(made));
  drawnTogether_.emplace(std::move(key), code);
  return code;
}

void PdfGlyphFonts::paintColour(Source& source, quint32 glyph, Shape& made) const {
  if (source.colourPixels < 0) source.colourPixels = PdfColourPixels(source.raw);
  if (source.colourPixels <= 0) return;
  PdfColourGlyph painted = PaintColourGlyph(source.raw, glyph, source.colourPixels);
  if (painted.image.isNull()) return;
  made.image = std::move(painted.image);
  made.box = painted.box;
}

void PdfGlyphFonts::writeFont(PdfDocument& document, int number, const Font& font) const {
  const int procs = document.reserve(), toUnicode = document.reserve();
  std::string procEntries, widths, names, images;
  std::map<int, int> imageObjects;  // by shape
  std::map<int, int> shapeProcs;    // the procedure of a shape drawn alone, by shape
  // The font's box holds every code's box, an empty one (a space's, at the origin) too: a renderer
  // (poppler) warns of a glyph whose box lies outside it.
  double boundsLeft = 0, boundsBottom = 0, boundsRight = 0, boundsTop = 0;
  std::vector<std::pair<int, QString>> characters;
  for (std::size_t k = 0; k < font.glyphs.size(); ++k) {
    const Glyph& glyph = font.glyphs[k];
    const std::string name = "/g" + std::to_string(k);
    // What the parts draw: an image needs its own colours (d0); outlines alone are shapes filled
    // with the colour of the text that shows them (d1), within their box.
    QRectF box;
    bool coloured = false;
    std::string drawing;
    for (const auto& [index, offset] : glyph.parts) {
      const Shape& shape = shapes_[std::size_t(index)];
      if (!shape.box.isEmpty()) box = box.united(shape.box.translated(offset));
      const bool moved = !offset.isNull();
      if (moved) {
        drawing += "q 1 0 0 1 ";
        appendPdfNumber(drawing, offset.x(), 2);
        drawing += ' ';
        appendPdfNumber(drawing, offset.y(), 2);
        drawing += " cm\n";
      }
      if (shape.image.isNull()) {
        drawing += shape.outline;
      } else {
        coloured = true;
        const auto [image, first] = imageObjects.try_emplace(index, 0);
        if (first) {
          image->second = WritePdfImage(document, shape.image);
          images += "/I" + std::to_string(index) + ' ' + std::to_string(image->second) + " 0 R ";
        }
        drawing += "q ";
        for (const double v : {shape.box.width(), 0.0, 0.0, shape.box.height(), shape.box.left(), shape.box.top()}) {
          appendPdfNumber(drawing, v, 2);
          drawing += ' ';
        }
        drawing += "cm /I" + std::to_string(index) + " Do Q\n";
      }
      if (moved) drawing += "Q\n";
    }
    // A code that draws no glyph paints an image mask of one unpainted pixel at the end of its
    // advance, where the glyphs of its cluster are: nothing shows, but it has ink on the page,
    // without which a reader (MuPDF) leaves its characters out.
    if (glyph.parts.empty()) {
      box = QRectF(glyph.advance - 1, 0, 1, 1);
      drawing = "q 1 0 0 1 ";
      appendPdfNumber(drawing, box.left(), 1);
      drawing += std::string(" 0 cm BI /IM true /W 1 /H 1 /BPC 1 ID ") + char(0xFF) + " EI Q\n";
    }
    // A glyph drawn alone at its own advance is written once for all its meanings in the font.
    const int only = glyph.parts.size() == 1 ? glyph.parts.front().first : -1;
    const bool alone = only >= 0 && glyph.parts.front().second.isNull() &&
                       glyph.advance == shapes_[std::size_t(only)].advance;
    int procNumber = alone && shapeProcs.count(only) ? shapeProcs[only] : 0;
    if (procNumber == 0) {
      procNumber = document.reserve();
      if (alone) shapeProcs[only] = procNumber;
      std::string body;
      appendPdfNumber(body, glyph.advance, 1);
      if (coloured) {
        body += " 0 d0\n";
      } else {
        body += " 0 ";
        for (const double v : {box.left(), box.top(), box.right(), box.bottom()}) {
          appendPdfNumber(body, v, 0);
          body += ' ';
        }
        body += "d1\n";
      }
      document.stream(procNumber, "", body + drawing);
    }
    procEntries += name + ' ' + std::to_string(procNumber) + " 0 R ";
    names += name + ' ';
    appendPdfNumber(widths, glyph.advance, 1);
    widths += ' ';
    boundsLeft = std::min(boundsLeft, box.left()), boundsBottom = std::min(boundsBottom, box.top());
    boundsRight = std::max(boundsRight, box.right()), boundsTop = std::max(boundsTop, box.bottom());
    if (!glyph.text.isEmpty()) characters.emplace_back(int(k), glyph.text);
  }
  document.object(procs, "<< " + procEntries + ">>");
  document.stream(toUnicode, "", toUnicodeMap(characters));
  std::string dict = "<< /Type /Font /Subtype /Type3 /FontMatrix [0.001 0 0 0.001 0 0] /FontBBox [";
  for (const double v : {boundsLeft, boundsBottom, boundsRight, boundsTop}) {
    appendPdfNumber(dict, v, 0);
    dict += ' ';
  }
  dict += "] /CharProcs " + std::to_string(procs) + " 0 R /Encoding << /Type /Encoding /Differences [0 " + names +
          "] >> /FirstChar 0 /LastChar " + std::to_string(font.glyphs.size() - 1) + " /Widths [" + widths +
          "] /Resources << " + (images.empty() ? std::string() : "/XObject << " + images + ">> ") +
          ">> /ToUnicode " + std::to_string(toUnicode) + " 0 R >>";
  document.object(number, dict);
}

std::string PdfGlyphFonts::write(PdfDocument& document) const {
  std::string resources;
  for (std::size_t f = 0; f < fonts_.size(); ++f) {
    const int number = document.reserve();
    writeFont(document, number, fonts_[f]);
    resources += resourceName(int(f)) + ' ' + std::to_string(number) + " 0 R ";
  }
  return resources;
}

}  // namespace tav
