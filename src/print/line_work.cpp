#include "print/line_work.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "database/number_text.h"
#include "engine/geometry.h"
#include "engine/selection.h"
#include "files/file_result.h"
#include "mainwindow/main_events.h"
#include "platform/file_system.h"
#include "platform/printer.h"
#include "print/page_mapping.h"
#include "print/printed_dimensions.h"
#include "program/program.h"
#include "render/redraw.h"
#include "settingsui/colours.h"

namespace tav {

namespace {

// The pen width each colour prints with, by colour number 1..8.
constexpr std::array<int, kColourTable.size()> kPenDotsByNumber = {1, 2, 4, 6, 8, 10, 12, 14};

// Chord and piece counts stay within 16 bits whatever the size or sweep.
constexpr double kMostPieces = 32767;
constexpr double kTwoDegrees = 0.0349066;

DrawPt along(DrawPt from, UnitVec d, double length) {
  return {float(from.x + length * d.x), float(from.y + length * d.y)};
}

}  // namespace

int PrintPenWidth(Rgb colour) {
  const ColourRow* row = ColourOfValue(colour);
  return row ? kPenDotsByNumber[row->number - 1] : 0;
}

void SetPrintPenWidth(Program& p, Rgb colour) {
  if (const int dots = PrintPenWidth(colour)) p.platform.printer.setPenWidth(dots);
}

bool BlankPiece(int style, int piece) {
  // Bit k set: piece k + 1 of every eight is blank.
  static constexpr unsigned kBlanks[] = {0x00, 0xC0, 0xAA, 0xA0, 0xA8};
  if (style < 0 || style > 4 || piece < 1 || piece > 8) return false;
  return (kBlanks[style] >> (piece - 1)) & 1u;
}

std::vector<float> DashPattern(int style, float piece) {
  std::vector<float> pattern;
  if (style < 1 || style > 4) return pattern;
  // Runs of pieces drawn and left blank, in turn; piece 1 is drawn in every style.
  bool blank = false;
  for (int k = 1; k <= 8; ++k) {
    if (k == 1 || BlankPiece(style, k) != blank) {
      pattern.push_back(0);
      blank = BlankPiece(style, k);
    }
    pattern.back() += piece;
  }
  return pattern;
}

namespace {

// Whether a piece length makes a pattern the printer can draw.
bool usablePiece(double piece) { return piece > 0 && std::isfinite(piece); }

// Draws the next lines and arcs in the style's pattern of pieces `piece` long, the first
// starting `offsetPieces` pieces into it.
void setPattern(Program& p, int style, double piece, int offsetPieces = 0) {
  p.platform.printer.setDashes(DashPattern(style, float(piece)), float(piece * offsetPieces));
}
void setSolid(Program& p) { p.platform.printer.setDashes({}, 0); }

void printEllipticArc(Program& p, DrawPt centre, DrawPt axis, float ratio, double start, double sweep) {
  if (IsFinite(centre) && IsFinite(axis)) p.platform.printer.ellipticArc(centre.x, centre.y, axis.x, axis.y, ratio, start, sweep);
}

}  // namespace

void PrintPatternedLine(Program& p, DrawPt a, DrawPt b, int style) {
  const float length = Distance(a, b);
  if (style < 1 || style > 4 || !(length > 0)) {
    PrintPageLine(p, a, b);
    return;
  }
  const UnitVec d = UnitVector(double(b.x) - a.x, double(b.y) - a.y);
  const double pieceOfPage = double(p.prnPageWidth) / 200.0;
  const double n = std::min(kMostPieces, std::max(16.0, roundHalfEven(length / pieceOfPage)));
  const double piece = length / n;
  if (!usablePiece(piece)) return PrintPageLine(p, a, b);
  // The pattern runs from a; the last two pieces always print.
  const DrawPt lastTwo = along(a, d, piece * (n - 2));
  setPattern(p, style, piece);
  PrintPageLine(p, a, lastTwo);
  setSolid(p);
  PrintPageLine(p, lastTwo, b);
}

void PrintArc(Program& p, DrawPt centre, float radius, double start, double end, int style) {
  const double sweep = ArcSweep(start, end);
  if (!std::isfinite(sweep) || !std::isfinite(start)) return;
  const DrawPt axis{radius, 0};
  double n = roundHalfEven(sweep / kTwoDegrees);
  if (n * kTwoDegrees > sweep) n -= 1;
  n = std::clamp(n, 8.0, kMostPieces);
  const double step = sweep / n, piece = double(radius) * step;
  if (style < 1 || style > 4 || !usablePiece(piece)) return printEllipticArc(p, centre, axis, 1, start, sweep);
  // The pattern runs from the start; the last two pieces always print.
  setPattern(p, style, piece);
  printEllipticArc(p, centre, axis, 1, start, step * (n - 2));
  setSolid(p);
  printEllipticArc(p, centre, axis, 1, start + step * (n - 2), step * 2);
}

void PrintEllipse(Program& p, DrawPt axisEnd, DrawPt centre, float ratio, int style) {
  const DrawPt axis{axisEnd.x - centre.x, axisEnd.y - centre.y};
  if (style < 1 || style > 4) return printEllipticArc(p, centre, axis, ratio, 0, kTwoPi);
  // 90 pieces to each half, of equal length along the curve. The count of pieces runs on from
  // the first half into the second, one more for the pass that ends the first half: the second
  // half starts at piece 92 of the count, 3 pieces into the pattern.
  const EllipseAxes ellipse = EllipseFromStored(axisEnd, centre, ratio);
  double halfLength = 0;
  DrawPt prev = axisEnd;
  for (int degrees = 2; degrees <= 180; degrees += 2) {
    const double theta = degrees * kRadiansPerDegree;
    const DrawPt next = EllipsePointAt(ellipse, std::cos(theta), std::sin(theta));
    halfLength += Distance(prev, next);
    prev = next;
  }
  const double piece = halfLength / 90;
  if (!usablePiece(piece)) return printEllipticArc(p, centre, axis, ratio, 0, kTwoPi);
  setPattern(p, style, piece);
  printEllipticArc(p, centre, axis, ratio, 0, kPi);
  setPattern(p, style, piece, 3);
  printEllipticArc(p, centre, axis, ratio, kPi, kPi);
  setSolid(p);
}

namespace {

DrawPt pagePointOf(const Program& p, const ZeroedColumn<float>& xs, const ZeroedColumn<float>& ys, int i) {
  return PagePoint(p, xs[i], ys[i]);
}

void printEntity(Program& p, int i) {
  const EntityType type = p.entType[i];
  if (IsDrawnType(type) && type != EntityType::Text) SetPrintPenWidth(p, p.entColour[i]);
  const DrawPt pt1 = pagePointOf(p, p.entX1, p.entY1, i), pt2 = pagePointOf(p, p.entX2, p.entY2, i),
               pt3 = pagePointOf(p, p.entX3, p.entY3, i), pt4 = pagePointOf(p, p.entX4, p.entY4, i);
  const int style = p.entStyle[i];
  switch (type) {
    case EntityType::Line: PrintPatternedLine(p, pt1, pt2, style); break;
    case EntityType::Circle:
      // A circle is printed as an arc of one whole turn, and keeps those angles.
      p.entAngle1[i] = 0;
      p.entAngle2[i] = kTwoPi;
      PrintArc(p, pt1, PageLength(p, p.entRadius[i]), 0, kTwoPi, style);
      break;
    case EntityType::Arc: PrintArc(p, pt1, PageLength(p, p.entRadius[i]), p.entAngle1[i], p.entAngle2[i], style); break;
    case EntityType::Ellipse: PrintEllipse(p, pt1, pt2, p.entX3[i], style); break;
    case EntityType::Point: PrintPagePoint(p, pt1); break;
    case EntityType::OrthoDimension: PrintOrthoDimension(p, i, pt1, pt2, pt3, pt4); break;
    case EntityType::RadialDimension: PrintRadialDimension(p, i, pt1, pt2, pt3, pt4); break;
    case EntityType::Leader: PrintLeader(p, i, pt1, pt2, pt3); break;
    case EntityType::AngularDimension:
      PrintAngularDimension(p, i, pt1, pt2, pt3);
      // Its style field holds the terminator: the dimension arc prints unbroken.
      PrintArc(p, pt1, PageLength(p, p.entRadius[i]), p.entAngle1[i], p.entAngle2[i], kSolid);
      break;
    // Texts went out with the text pass; nothing else is drawn.
    case EntityType::Text: case EntityType::Empty: case EntityType::MemberLine: case EntityType::MemberCircle:
    case EntityType::MemberArc: case EntityType::MemberEllipse: case EntityType::MemberPoint:
    case EntityType::MemberText: case EntityType::MemberOrthoDimension: case EntityType::MemberRadialDimension:
    case EntityType::MemberLeader: case EntityType::MemberAngularDimension: case EntityType::Header:
    case EntityType::LayerName: case EntityType::PolylineSegment: case EntityType::Insert:
      break;
  }
}

}  // namespace

void PrintLineWork(Program& p) {
  Printer& printer = p.platform.printer;
  PrintedPage page{true, {}};
  if (printer.available()) {
    for (int i = 1, end = p.liveEnd(); i < end; ++i)
      if (p.entStatus[i] == Status::Sel) printEntity(p, i);
    page = printer.endDocument();
  }
  EndPrintJob(p);
  // A page that went into a file says where: nobody would look for it otherwise. One that could
  // not be written says so.
  if (!page.written)
    p.frmMain.entry.text = FileResultMessage(FileResult::NotSaved);
  else if (!page.file.empty())
    p.frmMain.entry.text = "Printed to " + homeShortened(page.file, p.platform.files.homeFolder());
}

void EndPrintJob(Program& p) {
  DeselectAll(p);
  ReadView(p);
  RedrawAll(p);
}

}  // namespace tav
