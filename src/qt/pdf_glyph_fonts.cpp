#include "qt/pdf_glyph_fonts.h"

#include <QPainterPath>
#include <algorithm>
#include <cstdio>

#include "qt/pdf_colour_glyphs.h"
#include "qt/pdf_document.h"

namespace tav {

namespace {

constexpr int kCodesPerFont = 256;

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

PdfGlyphFonts::Glyph PdfGlyphFonts::outline(const QRawFont& font, quint32 glyph) const {
  Glyph out;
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

int PdfGlyphFonts::source(const QRawFont& font) {
  const QString key = font.familyName() + u'\n' + font.styleName() + u'\n' + QString::number(font.weight()) +
                      u'\n' + QString::number(int(font.style()));
  const auto [at, made] = sourceNumbers_.try_emplace(key, int(sources_.size()));
  if (made) sources_.push_back(Source{font, {}, -1});
  return at->second;
}

PdfGlyphFonts::Code PdfGlyphFonts::code(int number, quint32 glyph, QStringView text) {
  Source& source = sources_[std::size_t(number)];
  const auto known = source.codes.find(glyph);
  if (known != source.codes.end()) return known->second;
  if (source.filling < 0 || fonts_[std::size_t(source.filling)].glyphs.size() >= kCodesPerFont) {
    source.filling = int(fonts_.size());
    fonts_.emplace_back();
  }
  Font& filling = fonts_[std::size_t(source.filling)];
  Glyph made = outline(source.raw, glyph);
  if (made.outline.empty()) paintColour(source, glyph, made);
  made.text = text.toString();
  const Code code{source.filling, int(filling.glyphs.size()), made.advance};
  filling.glyphs.push_back(std::move(made));
  source.codes.emplace(glyph, code);
  return code;
}

void PdfGlyphFonts::paintColour(Source& source, quint32 glyph, Glyph& made) const {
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
  QRectF bounds;
  std::vector<std::pair<int, QString>> characters;
  for (std::size_t k = 0; k < font.glyphs.size(); ++k) {
    const Glyph& glyph = font.glyphs[k];
    const std::string name = "/g" + std::to_string(k);
    const int proc = document.reserve();
    std::string body;
    appendPdfNumber(body, glyph.advance, 1);
    if (glyph.image.isNull()) {
      // d1: the glyph is a shape only, filled with the colour of the text that shows it.
      body += " 0 ";
      for (const double v : {glyph.box.left(), glyph.box.top(), glyph.box.right(), glyph.box.bottom()}) {
        appendPdfNumber(body, v, 0);
        body += ' ';
      }
      body += "d1\n";
      body += glyph.outline;
    } else {
      // d0: the glyph brings its own colours, an image over its box.
      const std::string image = "/I" + std::to_string(k);
      images += image + ' ' + std::to_string(WritePdfImage(document, glyph.image)) + " 0 R ";
      body += " 0 d0\nq ";
      for (const double v : {glyph.box.width(), 0.0, 0.0, glyph.box.height(), glyph.box.left(), glyph.box.top()}) {
        appendPdfNumber(body, v, 2);
        body += ' ';
      }
      body += "cm " + image + " Do Q\n";
    }
    document.stream(proc, "", body);
    procEntries += name + ' ' + std::to_string(proc) + " 0 R ";
    names += name + ' ';
    appendPdfNumber(widths, glyph.advance, 1);
    widths += ' ';
    if (!glyph.box.isEmpty()) bounds = bounds.united(glyph.box);
    if (!glyph.text.isEmpty()) characters.emplace_back(int(k), glyph.text);
  }
  document.object(procs, "<< " + procEntries + ">>");
  document.stream(toUnicode, "", toUnicodeMap(characters));
  std::string dict = "<< /Type /Font /Subtype /Type3 /FontMatrix [0.001 0 0 0.001 0 0] /FontBBox [";
  for (const double v : {bounds.left(), bounds.top(), bounds.right(), bounds.bottom()}) {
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

