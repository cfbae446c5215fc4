#include "qt/pdf_page.h"

#include <QFile>
#include <algorithm>
#include <charconv>
#include <cmath>

#include "qt/device_text.h"
#include "qt/device_text_size.h"
#include "qt/pdf_document.h"
#include "qt/pdf_text_clusters.h"

namespace tav {

namespace {

// A piece of content takes operators until it holds this many bytes.
constexpr std::size_t kPieceBytes = 1 << 18;

void appendHexCode(std::string& out, int code) {
  static constexpr char kDigits[] = "0123456789ABCDEF";
  out += kDigits[(code >> 4) & 15];
  out += kDigits[code & 15];
}

void appendPair(std::string& out, double x, double y) {
  // Strokes lie on the printer's dots: most pairs are whole numbers, written in one go.
  if (std::fabs(x) < 1e15 && std::fabs(y) < 1e15) {
    const auto wholeX = static_cast<long long>(x), wholeY = static_cast<long long>(y);
    if (double(wholeX) == x && double(wholeY) == y) {
      appendPdfInteger(out, wholeX);
      out += ' ';
      appendPdfInteger(out, wholeY);
      out += ' ';
      return;
    }
  }
  appendPdfNumber(out, x, 2);
  out += ' ';
  appendPdfNumber(out, y, 2);
  out += ' ';
}

}  // namespace

std::string& PdfContent::out() {
  if (pieces_.empty()) return pieces_.emplace_back();
  if (pieces_.back().size() >= kPieceBytes) {
    // Content this long is likely to fill the next piece too: it takes its room at once.
    pieces_.emplace_back().reserve(kPieceBytes + kPieceBytes / 16);
  }
  return pieces_.back();
}

PdfPage::PdfPage(QSizeF size, QPointF origin, double pixelsPerInch)
    : size_(size), origin_(origin), pixelsPerInch_(pixelsPerInch > 0 ? pixelsPerInch : 72) {
  // Device pixels to points, the y axis turned up, from the printable area's corner.
  std::string& out = marks_.out();
  out += "q ";
  const double points = 72 / pixelsPerInch_;
  for (const double v : {points, 0.0, 0.0, -points, origin_.x(), size_.height() - origin_.y()}) {
    appendPdfNumber(out, v, 6);
    out += ' ';
  }
  out += "cm\n";
  setPen(1, {}, 0);
}

void PdfPage::setPen(double width, const std::vector<double>& dashes, double phase) {
  const auto [at, made] = strokes_.try_emplace(width);
  pen_ = &at->second;
  std::string& out = pen_->content.out();
  if (made) {
    appendPdfNumber(out, width, 2);
    out += " w ";
  }
  // A new buffer sets its pattern whatever the buffers before it left in the graphics state.
  if (!made && pen_->dashes.lengths == dashes && pen_->dashes.phase == phase) return;
  // The pattern is part of the graphics state, with which a path is stroked as a whole: the path
  // built so far is stroked before the new pattern is set.
  if (pen_->open) out.append("S\n", 2);
  pen_->open = false;
  out += '[';
  for (const double length : dashes) {
    appendPdfNumber(out, length, 2);
    out += ' ';
  }
  out.append("] ", 2);
  appendPdfNumber(out, phase, 2);
  out.append(" d\n", 3);
  pen_->dashes.lengths = dashes;
  pen_->dashes.phase = phase;
}

void PdfPage::moveTo(QPointF at) {
  pen_->drawn = pen_->open = true;
  std::string& out = pen_->content.out();
  appendPair(out, at.x(), at.y());
  out += "m\n";
}

void PdfPage::lineTo(QPointF to) {
  std::string& out = pen_->content.out();
  appendPair(out, to.x(), to.y());
  out += "l\n";
}

void PdfPage::cubicTo(QPointF control1, QPointF control2, QPointF to) {
  std::string& out = pen_->content.out();
  appendPair(out, control1.x(), control1.y());
  appendPair(out, control2.x(), control2.y());
  appendPair(out, to.x(), to.y());
  out += "c\n";
}

void PdfPage::closeSubpath() { pen_->content.out() += "h\n"; }

void PdfPage::square(QPointF centre, double side) {
  std::string& out = marks_.out();
  appendPair(out, centre.x() - side / 2, centre.y() - side / 2);
  appendPair(out, side, side);
  out += "re f\n";
}

void PdfPage::text(double x, double y, const QString& text, const DeviceFont& font) {
  const QString face = QString::fromStdString(font.face);
  const PdfFaceMetrics metrics = shaper_.metrics(face);
  // The em and the base line in device pixels, as the screen sizes the text (device_text_size.h);
  // no height gives the face's own size.
  const double sized = DeviceFontEm(font);
  const double em = sized > 0 ? sized : metrics.defaultPoints * pixelsPerInch_ / 72;
  const double ascent = DeviceFontAscent(font, metrics.ascent * em / 1000);
  if (!(em > 0) || !std::isfinite(x + y)) return;
  const PdfShapedText shaped = shaper_.shape(text, face);
  // Glyph units on the base line to device pixels: widened by the width factor along the base
  // line, turned by the escapement (counter-clockwise on the page), the y axis down, the base
  // line an ascent below the corner.
  const double turn = -font.escapement / 10.0 * M_PI / 180, c = std::cos(turn), s = std::sin(turn);
  const double k = em / 1000, wide = DrawnWidthFactor(font);
  const auto onPage = [&](double gx, double gy) {
    const double u = gx * k * wide, v = gy * k + ascent;
    return QPointF(x + c * u - s * v, y + s * u + c * v);
  };
  std::string& out = marks_.out();
  // The text matrix at a point: an em times the width factor along the base line, an em across
  // it, the glyphs' y axis up. Advances and kerns are in text space, so they follow the factor.
  const auto matrix = [&](QPointF at) {
    for (const double v : {em * wide * c, em * wide * s, em * s, -em * c}) {
      appendPdfNumber(out, v, 4);
      out += ' ';
    }
    appendPair(out, at.x(), at.y());
  };
  out += "BT\n";
  int current = -1;           // the font the text shows codes of
  bool open = false;          // a TJ array is open
  double penX = 0, penY = 0;  // where the last code shown leaves the pen, in glyph units
  for (const PdfShownCode& shown : PdfShowText(shaped, fonts_)) {
    const QPointF at = shown.at;
    if (!open || shown.code.font != current || std::fabs(at.y() - penY) > 0.05) {
      if (open) out += "> ] TJ\n";
      if (shown.code.font != current) {
        out += PdfGlyphFonts::resourceName(shown.code.font);
        out += " 1 Tf\n";
        current = shown.code.font;
      }
      matrix(onPage(at.x(), at.y()));
      out += "Tm [<";
      open = true;
    } else if (const double kern = penX - at.x(); std::fabs(kern) > 0.05) {
      out += "> ";
      appendPdfNumber(out, kern, 1);
      out += " <";
    }
    appendHexCode(out, shown.code.code);
    penX = at.x() + shown.code.advance;
    penY = at.y();
  }
  if (open) out += "> ] TJ\n";
  out += "ET\n";
  if (font.underline && shaped.width > 0 && metrics.lineThickness > 0) {
    out += "q ";
    matrix(onPage(0, 0));
    out += "cm 0 ";
    appendPdfNumber(out, (-metrics.underlinePosition - metrics.lineThickness / 2) / 1000, 4);
    out += ' ';
    appendPdfNumber(out, shaped.width / 1000, 4);
    out += ' ';
    appendPdfNumber(out, metrics.lineThickness / 1000, 4);
    out += " re f Q\n";
  }
}

std::string PdfPage::document() {
  PdfDocument pdf;
  const int catalog = pdf.reserve(), pages = pdf.reserve(), page = pdf.reserve(), info = pdf.reserve();
  // The content in order: texts and points, then the strokes of each pen that drew, in black.
  marks_.out() += "2 J 2 j\n";
  std::vector<PdfContent*> parts{&marks_};
  for (auto& [width, strokes] : strokes_) {
    if (!strokes.drawn) continue;
    if (strokes.open) strokes.content.out() += "S\n";
    parts.push_back(&strokes.content);
  }
  parts.back()->out() += "Q\n";
  std::vector<std::string_view> content;
  for (PdfContent* part : parts)
    for (const std::string& piece : part->pieces()) content.emplace_back(piece);
  std::vector<int> numbers;
  std::string contents = "[";
  for (std::size_t k = 0; k < content.size(); ++k) {
    numbers.push_back(pdf.reserve());
    contents += std::to_string(numbers.back()) + " 0 R ";
  }
  contents += ']';
  pdf.streams(numbers, content);
  const std::string fonts = fonts_.write(pdf);
  std::string box = "[0 0 ";
  appendPair(box, size_.width(), size_.height());
  box += ']';
  pdf.object(catalog, "<< /Type /Catalog /Pages " + std::to_string(pages) + " 0 R >>");
  pdf.object(pages, "<< /Type /Pages /Kids [" + std::to_string(page) + " 0 R] /Count 1 >>");
  pdf.object(page, "<< /Type /Page /Parent " + std::to_string(pages) + " 0 R /MediaBox " + box +
                       " /Resources << /Font << " + fonts + ">> >> /Contents " + contents + " >>");
  pdf.object(info, "<< /Producer (Tavolin 4.00) /Creator (Tavolin 4.00) >>");
  return pdf.finish(catalog, info);
}

bool PdfPage::write(const QString& file) {
  const std::string bytes = document();
  QFile out(file);
  if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate)) return false;
  const bool written = out.write(bytes.data(), qint64(bytes.size())) == qint64(bytes.size()) && out.flush();
  out.close();
  // A page cut short is no page: it goes rather than be taken for a whole one.
  if (!written || out.error() != QFileDevice::NoError) {
    out.remove();
    return false;
  }
  return true;
}

}  // namespace tav
