#include "dxf/dxf_records.h"

#include <algorithm>
#include <cmath>

#include "dxf/dxf_number.h"
#include "dxf/dxf_vocabulary.h"
#include "files/windows1252.h"
#include "program/program.h"

namespace tav {

namespace {

// The header, the line-type table and the opening of the entities, line by line. The LTYPE
// table announces 8 entries and holds five.
constexpr std::string_view kHeaderAndTables[] = {
    "  0", "SECTION",   "  2", "HEADER",                                                     //
    "  9", "$ACADVER",  "  1", "AC1009",                                                     //
    "  9", "$TEXTSIZE", " 40", "4.0",                                                        //
    "  9", "$DIMSCALE", " 40", "1.0",                                                        //
    "  9", "$DIMRND",   " 40", "0.0",                                                        //
    "  9", "$BLIPMODE", " 70", "     0",                                                     //
    "  9", "$COORDS",   " 70", "     2",                                                     //
    "  0", "ENDSEC",                                                                         //
    "  0", "SECTION",   "  2", "TABLES",                                                     //
    "  0", "TABLE",     "  2", "LTYPE",      " 70", "     8",                                //
    "  0", "LTYPE",     "  2", "CONTINUOUS", " 70", "     0", "  3", "____________",         //
    " 72", "    65",    " 73", "     0",     " 40", "0.0",                                   //
    "  0", "LTYPE",     "  2", "DASHED",     " 70", "    64", "  3", "__ __ __ __ __ __",    //
    " 72", "    65",    " 73", "     2",     " 40", "8.0",                                   //
    " 49", "7.0",       " 49", "-1.0",                                                       //
    "  0", "LTYPE",     "  2", "DASHDOT",    " 70", "    64", "  3", "__ . __ . __ . __",    //
    " 72", "    65",    " 73", "     4",     " 40", "10.0",                                  //
    " 49", "8.0",       " 49", "-1.0",       " 49", "0.0",    " 49", "-1.0",                 //
    "  0", "LTYPE",     "  2", "PHANTOM",    " 70", "    64", "  3", "___ . . ___ . . ___",  //
    " 72", "    65",    " 73", "     6",     " 40", "12.0",                                  //
    " 49", "9.0",       " 49", "-1.0",       " 49", "0.0",    " 49", "-1.0",
    " 49", "0.0",       " 49", "-1.0",                                                   //
    "  0", "LTYPE",     "  2", "DOT",        " 70", "    64", "  3", ". . . . . . . .",  //
    " 72", "    65",    " 73", "     2",     " 40", "0.5",                               //
    " 49", "0.0",       " 49", "-0.5",                                                   //
    "  0", "ENDTAB",    "  0", "ENDSEC",                                                 //
    "  0", "SECTION",   "  2", "ENTITIES",   "  0",                                      //
};

// The layer, line type and colour lines that open every record after its name.
void writeRecordHead(DxfOutput& out, std::string_view name, std::string_view lineType, Rgb colour) {
  out.line(name);
  out.line("  8");
  out.line("plek");
  out.line("  6");
  out.line(lineType);
  out.line(" 62");
  out.line(DxfColourNumber(colour));
}

// A point with its z line: x, y and "0.0" under the codes " 1n", " 2n", " 3n".
template <typename Real>
void writePoint(DxfOutput& out, char n, Real x, Real y) {
  const char xCode[] = {' ', '1', n, 0}, yCode[] = {' ', '2', n, 0}, zCode[] = {' ', '3', n, 0};
  out.line(xCode);
  out.real(x);
  out.line(yCode);
  out.real(y);
  out.line(zCode);
  out.line("0.0");
}

// A text point moved by h in the direction a (radians, counter-clockwise on the screen), in the
// file's units. On the axis directions the move is exact and the point stays a 32-bit value;
// between them it is computed and written as a 64-bit value.
struct TextPoint {
  double x, y;
  bool wide;
};
TextPoint moveTextPoint(PointF q, float h, double a) {
  const double x = q.x, y = q.y;
  auto narrow = [](float fx, float fy) {
    const PointF d = ToDxfPoint(fx, fy);
    return TextPoint{d.x, d.y, false};
  };
  auto wide = [](double wx, double wy) { return TextPoint{wx / 12, wy / -12, true}; };
  if (a == 0) return narrow(q.x + h, q.y);
  if (a == kHalfPi) return narrow(q.x, q.y - h);
  if (a == kPi) return narrow(q.x - h, q.y);
  if (a == kThreeHalfPi) return narrow(q.x, q.y + h);
  if (a > 0 && a < kHalfPi) return wide(x + h * std::cos(a), y - h * std::sin(a));
  if (a > kHalfPi && a < kPi) {
    const double b = kPi - a;
    return wide(x - h * std::cos(b), y - h * std::sin(b));
  }
  if (a > kPi && a < kThreeHalfPi) {
    const double b = a - kPi;
    return wide(x - h * std::cos(b), y + h * std::sin(b));
  }
  if (a > kThreeHalfPi) {
    const double b = kTwoPi - a;
    return wide(x + h * std::cos(b), y + h * std::sin(b));
  }
  return wide(x + h * std::cos(a), y - h * std::sin(a));  // below -270 degrees
}

void writeTextPoint(DxfOutput& out, char n, const TextPoint& t) {
  if (t.wide)
    writePoint(out, n, t.x, t.y);
  else
    writePoint(out, n, float(t.x), float(t.y));
}

}  // namespace

void DxfOutput::real(float v) {
  AppendDxfReal(out_, v);
  out_ += "\r\n";
}

void DxfOutput::real(double v) {
  AppendDxfReal(out_, v);
  out_ += "\r\n";
}

void DxfOutput::text(std::string_view utf8) {
  // Readers take "%%" for the start of a control code, and a caret before a blank or one of "@"
  // to "_" for a control character: a "%" followed by another is written as the code "%%%" that
  // stands for one, such a caret as the code "^ " that stands for a caret.
  std::string escaped;
  if (utf8.find("%%") != std::string_view::npos || utf8.find('^') != std::string_view::npos) {
    for (std::size_t k = 0; k < utf8.size(); ++k) {
      const char next = k + 1 < utf8.size() ? utf8[k + 1] : '\0';
      if (utf8[k] == '%' && next == '%')
        escaped += "%%%";
      else if (utf8[k] == '^' && (next == ' ' || (next >= '@' && next <= '_')))
        escaped += "^ ";
      else
        escaped += utf8[k];
    }
    utf8 = escaped;
  }
  // A line break cannot stand inside a value line: a CR LF pair, a lone CR and a lone LF each
  // become one blank.
  for (std::size_t at = 0; at <= utf8.size();) {
    const std::size_t brk = std::min(utf8.find_first_of("\r\n", at), utf8.size());
    AppendWindows1252(out_, utf8.substr(at, brk - at));
    if (brk == utf8.size()) break;
    out_ += ' ';
    at = brk + (utf8[brk] == '\r' && brk + 1 < utf8.size() && utf8[brk + 1] == '\n' ? 2 : 1);
  }
  out_ += "\r\n";
}

PointF ToDxfPoint(float x, float y) { return {x / 12.0f, y / -12.0f}; }

void WriteDxfHeaderAndTables(DxfOutput& out) {
  for (std::string_view l : kHeaderAndTables) out.line(l);
}

void WriteDxfEnd(DxfOutput& out) {
  out.line("ENDSEC");
  out.line("  0");
  out.line("EOF");
}

void WriteDxfLineRecord(DxfOutput& out, std::string_view lineType, Rgb colour, PointF start, PointF end) {
  writeRecordHead(out, "LINE", lineType, colour);
  writePoint(out, '0', start.x, start.y);
  writePoint(out, '1', end.x, end.y);
  out.line("  0");
}

void WriteDxfCircleRecord(DxfOutput& out, std::string_view lineType, Rgb colour, PointF centre, float radius) {
  writeRecordHead(out, "CIRCLE", lineType, colour);
  writePoint(out, '0', centre.x, centre.y);
  out.line(" 40");
  out.real(radius);
  out.line("  0");
}

void WriteDxfArcRecord(DxfOutput& out, std::string_view lineType, Rgb colour, PointF centre, float radius,
                       double startDegrees, double endDegrees) {
  writeRecordHead(out, "ARC", lineType, colour);
  writePoint(out, '0', centre.x, centre.y);
  out.line(" 40");
  out.real(radius);
  out.line(" 50");
  out.real(startDegrees);
  out.line(" 51");
  out.real(endDegrees);
  out.line("  0");
}

void WriteDxfTextRecord(DxfOutput& out, const Program& p, int i, PointF position, PointF alignment, float h,
                        double angleDegrees) {
  // The direction 90 degrees clockwise from the text's, counter-clockwise on the screen.
  double a = angleDegrees * kRadiansPerDegree - kHalfPi;
  if (a < 0) a += kTwoPi;
  writeRecordHead(out, "TEXT", "CONTINUOUS", p.entColour[i]);
  writeTextPoint(out, '0', moveTextPoint(position, h, a));
  writeTextPoint(out, '1', moveTextPoint(alignment, h, a));
  out.line(" 40");
  out.real(h / 18.0f);
  out.line(" 41");
  out.line("1.0");
  out.line(" 50");
  out.real(angleDegrees);
  out.line("  1");
  out.text(p.entText[i]);
  out.line("  7");
  out.line("ROMANC");
  out.line(" 72");
  out.line(p.entType[i] == EntityType::Text ? DxfJustificationCode(p.entY2[i]) : DxfJustificationCode(0));
  out.line("  0");
}

}  // namespace tav
