#include "dxf/write/records.h"

#include <cmath>
#include <string>

#include "database/text_width_factor.h"
#include "dxf/format/reals.h"
#include "dxf/format/text_codes.h"
#include "dxf/format/text_height.h"
#include "dxf/format/vocabulary.h"
#include "files/unicode_code.h"
#include "files/windows1252.h"
#include "program/program.h"

namespace tav {

namespace {

// The layer, line type and colour lines that open every record after its name.
void writeRecordHead(DxfOutput& out, std::string_view name, const DxfRecordHead& head) {
  out.line(name);
  out.line("  8");
  out.line(head.layer);
  out.line("  6");
  out.line(head.lineType);
  out.line(" 62");
  out.line(DxfColourNumber(head.colour));
}

// A point of the file with its z line: x, y and "0.0" under the codes " 1n", " 2n", " 3n", each
// with the digits that bring back what the drawing holds; from 15 digits on for a coordinate
// worked out in 64 bits (`wideX`, `wideY`).
void writePoint(DxfOutput& out, char n, PointD at, bool wideX, bool wideY) {
  const char xCode[] = {' ', '1', n, 0}, yCode[] = {' ', '2', n, 0}, zCode[] = {' ', '3', n, 0};
  out.line(xCode);
  out.real(at.x, out.backX(), wideX);
  out.line(yCode);
  out.real(at.y, out.backY(), wideY);
  out.line(zCode);
  out.line("0.0");
}

void writePoint(DxfOutput& out, char n, PointD at, bool wide = false) { writePoint(out, n, at, wide, wide); }

// A text point (drawing units) moved by `by` in the direction a (radians, counter-clockwise on
// the screen), worked out in 64 bits, exactly along the axis directions, and written at its place
// in the file: a coordinate that is one the drawing holds and that the move leaves as it was with
// the digits that bring it back, any other with 15 digits or more, so that reading it and moving
// it back gives the point again.
void writeTextPoint(DxfOutput& out, char n, PointD q, double by, double a) {
  double c = std::cos(a), s = std::sin(a);
  if (a == 0) c = 1, s = 0;
  if (a == kHalfPi) c = 0, s = 1;
  if (a == kPi) c = -1, s = 0;
  if (a == kThreeHalfPi) c = 0, s = -1;
  const auto held = [](double v) { return double(float(v)) == v; };
  writePoint(out, n, out.place(q.x + by * c, q.y - by * s), c != 0 || !held(q.x), s != 0 || !held(q.y));
}

}  // namespace

void DxfOutput::real(float v) {
  AppendDxfReal(out_, v);
  endLine();
}

void DxfOutput::real(double v) {
  AppendDxfReal(out_, v);
  endLine();
}

void DxfOutput::real(double v, DxfReadBack back, bool wide) {
  AppendDxfReal(out_, v, back, wide ? 15 : 7);
  endLine();
}

void DxfOutput::integer(int v) {
  const std::string digits = std::to_string(v);
  if (digits.size() < 6) out_.append(6 - digits.size(), ' ');
  out_ += digits;
  endLine();
}

namespace {

// The characters 0 to 31, written as a caret and the character 64 places up ("^I" a tab, "^J" a
// line feed, "^@" the character 0); none of them can stand in a value line as it is.
bool controlCharacter(char c) { return static_cast<unsigned char>(c) < 32; }

}  // namespace

void DxfOutput::text(std::string_view utf8) {
  // Readers take "%%" for the start of a control code, a caret before any character for a
  // caret code, "\U+" with four hex digits and a MIF code ("\M+", a digit and four hex digits)
  // for a character. A control character is written as its caret code; every caret as the code
  // "^ " that stands for a caret; a "%" followed by another as the code "%%%" that stands for
  // one; a backslash that starts "\U+" and four hex digits, or a MIF code, as the code of the
  // backslash. Read back, each of them is the character stored.
  std::string escaped;
  escaped.reserve(utf8.size());
  for (std::size_t k = 0; k < utf8.size(); ++k) {
    const char c = utf8[k];
    const char next = k + 1 < utf8.size() ? utf8[k + 1] : '\0';
    if (controlCharacter(c)) {
      escaped += '^';
      escaped += char(c + '@');
    } else if (c == '^') {
      escaped += "^ ";
    } else if (c == '%' && next == '%') {
      escaped += "%%%";
    } else if (c == '\\' && (ReadUnicodeCode(utf8.substr(k)).length != 0 || DxfMifCodeLength(utf8.substr(k)) != 0)) {
      escaped += "\\U+005C";
    } else {
      escaped += c;
    }
  }
  AppendWindows1252(out_, escaped, AppendUnicodeCode);
  endLine();
}

PointF ToDxfPoint(float x, float y) { return {x / 12.0f, y / -12.0f}; }

void WriteDxfEnd(DxfOutput& out) {
  out.line("ENDSEC");
  out.line("  0");
  out.line("EOF");
}

namespace {

// A length of the drawing in inches: times 12 reads it back.
void writeLength(DxfOutput& out, double v) { out.real(v, DxfReadBack{12, 0}); }

}  // namespace

void WriteDxfLineRecord(DxfOutput& out, const DxfRecordHead& head, PointD start, PointD end) {
  writeRecordHead(out, "LINE", head);
  writePoint(out, '0', start);
  writePoint(out, '1', end);
  out.line("  0");
}

void WriteDxfCircleRecord(DxfOutput& out, const DxfRecordHead& head, PointD centre, double radius) {
  writeRecordHead(out, "CIRCLE", head);
  writePoint(out, '0', centre);
  out.line(" 40");
  writeLength(out, radius);
  out.line("  0");
}

void WriteDxfArcRecord(DxfOutput& out, const DxfRecordHead& head, PointD centre, double radius, double startDegrees,
                       double endDegrees) {
  writeRecordHead(out, "ARC", head);
  writePoint(out, '0', centre);
  out.line(" 40");
  writeLength(out, radius);
  out.line(" 50");
  out.real(startDegrees);
  out.line(" 51");
  out.real(endDegrees);
  out.line("  0");
}

void WriteDxfPointRecord(DxfOutput& out, const DxfRecordHead& head, PointD at) {
  writeRecordHead(out, "POINT", head);
  writePoint(out, '0', at);
  out.line("  0");
}

void WriteDxfClosedPolyline(DxfOutput& out, const DxfRecordHead& head, const DxfChain& chain) {
  writeRecordHead(out, "POLYLINE", head);
  for (std::string_view l : {" 66", "     1", " 10", "0.0", " 20", "0.0", " 30", "0.0", " 70", "     1", "  0"})
    out.line(l);
  for (const DxfChainPiece& piece : chain) {
    out.line("VERTEX");
    out.line("  8");
    out.line(head.layer);
    writePoint(out, '0', out.shift({piece.start.x, piece.start.y}), true);  // tangent where the arcs meet
    out.line(" 42");
    out.real(piece.bulge);
    out.line("  0");
  }
  out.line("SEQEND");
  out.line("  0");
}

void WriteDxfTextRecord(DxfOutput& out, const DxfRecordHead& head, std::string_view style, const Program& p, int i,
                        PointD position, PointD alignment, float h, double angleDegrees) {
  // The direction 90 degrees clockwise from the text's, counter-clockwise on the screen.
  double a = angleDegrees * kRadiansPerDegree - kHalfPi;
  if (a < 0) a += kTwoPi;
  // The baseline lies kTextAscentPerSize sizes below the top of the text, in every face.
  const double ascent = double(h) * kTextAscentPerSize;
  writeRecordHead(out, "TEXT", head);
  writeTextPoint(out, '0', position, ascent, a);
  writeTextPoint(out, '1', alignment, ascent, a);
  out.line(" 40");
  out.real(h / double(kDxfSizePerFileHeight), DxfReadBack{kDxfSizePerFileHeight, 0});
  out.line(" 41");
  const float factor = TextWidthFactor(p, i);
  if (factor == 1.0f)
    out.line("1.0");
  else
    out.real(double(factor), DxfReadBack{1, 0});
  out.line(" 50");
  out.real(angleDegrees);
  out.line("  1");
  out.text(p.entText[i]);
  out.line("  7");
  out.line(style);
  out.line(" 72");
  out.line(p.entType[i] == EntityType::Text ? DxfJustificationCode(p.entY2[i]) : DxfJustificationCode(0));
  out.line("  0");
}

}  // namespace tav
