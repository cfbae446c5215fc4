#include "print/line_work.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>

#include "database/number_text.h"
#include "engine/geometry.h"
#include "engine/selection.h"
#include "mainwindow/main_events.h"
#include "platform/file_system.h"
#include "platform/printer.h"
#include "print/page_mapping.h"
#include "print/printed_dimensions.h"
#include "program/entry_message.h"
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

// Counts the pieces of a chain 1, 2, ..., 8, 1, 2, ...
class PieceCounter {
 public:
  int next() { return c_ = c_ % 8 + 1; }

 private:
  int c_ = 0;
};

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

void PrintPatternedLine(Program& p, DrawPt a, DrawPt b, int style) {
  if (style == kSolid) {
    PrintPageLine(p, a, b);
    return;
  }
  const float length = Distance(a, b);
  const UnitVec d = UnitVector(double(b.x) - a.x, double(b.y) - a.y);
  const double pieceOfPage = double(p.prnPageWidth) / 200.0;
  const double n = std::min(kMostPieces, std::max(16.0, roundHalfEven(length / pieceOfPage)));
  const double piece = length / n;
  PieceCounter counter;
  DrawPt prev = a;
  for (int k = 1; k <= int(n); ++k) {
    const int c = counter.next();
    const DrawPt next = along(prev, d, piece);
    if (!(k <= n - 2 && BlankPiece(style, c))) PrintPageLine(p, prev, next);
    prev = next;
  }
}

void PrintArcChords(Program& p, DrawPt centre, float radius, double start, double end, int style) {
  const double sweep = ArcSweep(start, end);
  if (!std::isfinite(sweep) || !std::isfinite(start)) return;
  double n = roundHalfEven(sweep / kTwoDegrees);
  if (n * kTwoDegrees > sweep) n -= 1;
  n = std::clamp(n, 8.0, kMostPieces);
  const double step = sweep / n;
  auto pointAt = [&](double angle) { return ComputePointAtAngle(centre.x, centre.y, radius, angle); };
  double angle = start;
  DrawPt prev = pointAt(angle);
  PieceCounter counter;
  for (int k = 1; k <= int(n); ++k) {
    const int c = counter.next();
    angle += step;
    if (angle > kTwoPi) angle -= kTwoPi;
    const DrawPt next = pointAt(angle);
    if (!(k <= n - 2 && BlankPiece(style, c))) PrintPageLine(p, prev, next);
    prev = next;
  }
}

void PrintEllipseChords(Program& p, DrawPt axisEnd, DrawPt centre, float ratio, int style) {
  const EllipseAxes ellipse = EllipseFromStored(axisEnd, centre, ratio);
  PieceCounter counter;
  DrawPt prev = axisEnd;
  // The first half runs from the axis end to the opposite one, the second half back; the
  // count of pieces runs on across the halves, the pass that ends the first half included.
  for (const double half : {1.0, -1.0}) {
    float degrees = 0;
    for (;;) {
      const int c = counter.next();
      degrees += 2;
      if (degrees > 180) break;
      const double theta = degrees * kRadiansPerDegree;
      const DrawPt next = EllipsePointAt(ellipse, half * std::cos(theta), half * std::sin(theta));
      if (!BlankPiece(style, c)) PrintPageLine(p, prev, next);
      prev = next;
    }
  }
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
      PrintArcChords(p, pt1, PageLength(p, p.entRadius[i]), 0, kTwoPi, style);
      break;
    case EntityType::Arc: PrintArcChords(p, pt1, PageLength(p, p.entRadius[i]), p.entAngle1[i], p.entAngle2[i], style); break;
    case EntityType::Ellipse: PrintEllipseChords(p, pt1, pt2, p.entX3[i], style); break;
    case EntityType::Point: PrintPagePoint(p, pt1); break;
    case EntityType::OrthoDimension: PrintOrthoDimension(p, i, pt1, pt2, pt3, pt4); break;
    case EntityType::RadialDimension: PrintRadialDimension(p, i, pt1, pt2, pt3, pt4); break;
    case EntityType::Leader: PrintLeader(p, i, pt1, pt2, pt3); break;
    case EntityType::AngularDimension:
      PrintAngularDimension(p, i, pt1, pt2, pt3);
      // Its style field holds the terminator: the dimension arc prints unbroken.
      PrintArcChords(p, pt1, PageLength(p, p.entRadius[i]), p.entAngle1[i], p.entAngle2[i], kSolid);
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
  std::string file;
  if (printer.available()) {
    for (int i = 1, end = p.liveEnd(); i < end; ++i)
      if (p.entStatus[i] == Status::Sel) printEntity(p, i);
    file = printer.endDocument();
  }
  EndPrintJob(p);
  // A page that went into a file says where: nobody would look for it otherwise.
  if (!file.empty()) ShowMessageOverTypedValue(p, "Printed to " + homeShortened(file, p.platform.files.homeFolder()));
}

void EndPrintJob(Program& p) {
  DeselectAll(p);
  ReadView(p);
  RedrawAll(p);
}

}  // namespace tav
