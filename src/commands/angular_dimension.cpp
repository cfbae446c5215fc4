#include "commands/angular_dimension.h"

#include <cmath>

#include "commands/dimension_text.h"
#include "database/entity_store.h"
#include "database/number_text.h"
#include "engine/commit.h"
#include "engine/geometry.h"
#include "engine/point_registers.h"
#include "engine/prompts.h"
#include "platform/canvas.h"
#include "program/program.h"
#include "render/dimension_renderers.h"

namespace tav {

namespace {

constexpr int kVertex = 1, kTextStart = 2, kArcStart = 3, kArcEnd = 4, kLeg1 = 7, kLeg2 = 8;
constexpr char kDegreeSign[] = "\u00B0";

// The counter-clockwise sweep from the first leg to the second, and its bisector.
struct Sweep {
  double angle = 0, bisector = 0;
};
Sweep sweepOf(const Program& p) {
  const DrawPt v = PointRegister(p, kVertex);
  const double first = AngleOfPointAboutCentre(v, PointRegister(p, kLeg1));
  Sweep s;
  s.angle = AngleOfPointAboutCentre(v, PointRegister(p, kLeg2)) - first;
  if (s.angle < 0) s.angle += kTwoPi;
  s.bisector = first + s.angle / 2;
  if (s.bisector > kTwoPi) s.bisector -= kTwoPi;
  return s;
}

// Where each leg meets the dimension arc as the arc is drawn and stored: the base of the
// arrowhead with closed arrows, the leg itself otherwise (also for a style no figure has).
struct ArcEnds {
  DrawPt start, end;
};
ArcEnds arcEndsOf(const Program& p) {
  const DrawPt v = PointRegister(p, kVertex);
  const double r = p.workRadius, s = p.arrowSize;
  const bool closed = p.dimStyle == 1;
  auto onLeg = [&](DrawPt leg, bool first) -> DrawPt {
    const UnitVec e = UnitVector(double(leg.x) - v.x, double(leg.y) - v.y);
    // The arc's tangent into the dimension at each leg.
    const UnitVec t = first ? UnitVec{e.y, -e.x} : UnitVec{-e.y, e.x};
    const double back = closed ? s : 0.0;
    return {float(v.x + r * e.x + back * t.x), float(v.y + r * e.y + back * t.y)};
  };
  return {onLeg(PointRegister(p, kLeg1), true), onLeg(PointRegister(p, kLeg2), false)};
}

// The text start and angle: the text runs perpendicular to the bisector, 1.5 terminator sizes
// outside the arc, centred on the bisector; it is never turned to read upward.
struct TextPlace {
  DrawPt start;
  double degrees = 0;
};
TextPlace textPlaceOf(const Program& p) {
  const DrawPt v = PointRegister(p, kVertex);
  const double b = sweepOf(p).bisector;
  const PointF t = ComputePointAtAngle(v.x, v.y, double(p.workRadius) + 1.5 * p.arrowSize, b);
  const UnitVec out = UnitVector(double(t.x) - v.x, double(t.y) - v.y);
  const double half = DimensionTextLength(p, p.frmMain.Text3.text) / 2.0;
  TextPlace place;
  place.start = {float(t.x + half * out.y), float(t.y - half * out.x)};
  double angle = b - kHalfPi;
  if (angle < 0) angle += kTwoPi;
  place.degrees = angle * kDegreesPerRadian;
  return place;
}

float distanceFromVertex(const Program& p, float x, float y) { return Distance(PointRegister(p, kVertex), {x, y}); }

void restart(Program& p) {
  p.stepNo = 0;
  ShowFunctionPrompt(p);
}

// The third point fixes the angle and its text; an angle that reads as zero is dropped.
void measureAngle(Program& p) {
  SetPointRegister(p, kLeg2, {p.ptCurX, p.ptCurY});
  const std::optional<std::string> text = AngularValueText(sweepOf(p).angle * kDegreesPerRadian, p.angleFormat);
  if (!text) return restart(p);
  p.frmMain.Text3.text = *text;
  SetupDimensionTextFont(p);
  ShowFunctionPrompt(p);
}

void drawCommitted(Program& p) {
  DrawAngularDimensionGeometry(p);
  WriteDimensionText(p, p.frmMain.Text3.text, p.ptX[kTextStart], p.ptY[kTextStart], p.workAngleA);
}

void commitDimension(Program& p) {
  p.stepNo = 0;
  SetDimensionPen(p);
  p.workRadius = distanceFromVertex(p, p.ptCurX, p.ptCurY);
  ComputeAngularDimension(p);
  CommitEntity(p, drawCommitted, StoreAngularDimensionEntity);
  SetPreviewPen(p);
  ShowFunctionPrompt(p);
}

}  // namespace

std::optional<std::string> AngularValueText(double degrees, int angleFormat) {
  const std::string threePlaces = formatHash000(degrees);
  if (threePlaces == ".000") return std::nullopt;
  if (angleFormat == 0) return threePlaces + kDegreeSign;
  if (angleFormat == 1) return DegreesMinutesSeconds(threePlaces);
  return threePlaces;
}

std::string DegreesMinutesSeconds(const std::string& threePlaces) {
  double read = 0;
  parseNumber(threePlaces, read);
  const float v = float(read);
  const double d = std::floor(v);
  const float x = float(v - float(d)) * 60.0f;
  const double m = std::floor(x);
  const float y = x - float(m);
  const double seconds = roundHalfEven(double(y) * 60.0);
  return formatWhole(d) + kDegreeSign + " " + formatWhole(m) + "' " + formatWhole(seconds) + "\"";
}

void DrawAngularDimensionGeometry(Program& p) {
  if (p.dimStyle < 1 || p.dimStyle > 3) return;
  const DrawPt v = PointRegister(p, kVertex);
  DrawSegments(p, DrawInstance::Command,
               AngularDimensionSegments(v, PointRegister(p, kLeg1), PointRegister(p, kLeg2), p.arrowSize,
                                        p.workRadius, p.dimStyle));
  const ArcEnds ends = arcEndsOf(p);
  DrawArcClipped(p, DrawInstance::Command, v.x, v.y, p.workRadius, AngleOfPointAboutCentre(v, ends.start),
                 AngleOfPointAboutCentre(v, ends.end), ends.start.x, ends.start.y);
}

void ComputeAngularDimension(Program& p) {
  const DrawPt v = PointRegister(p, kVertex);
  const ArcEnds ends = arcEndsOf(p);
  SetPointRegister(p, kArcStart, ends.start);
  SetPointRegister(p, kArcEnd, ends.end);
  p.arcStart = AngleOfPointAboutCentre(v, ends.start);
  p.arcEnd = AngleOfPointAboutCentre(v, ends.end);
  const TextPlace text = textPlaceOf(p);
  SetPointRegister(p, kTextStart, text.start);
  p.workAngleA = text.degrees;
}

void AngularDimensionStep(Program& p) {
  // The vertex and both legs must come from a snap or from Blank Line; the off-set point need not.
  if (p.stepNo >= 1 && p.stepNo <= 3 && p.ptSnapped == 0) return restart(p);
  p.ptSnapped = 0;
  switch (p.stepNo) {
    case 1:
      SetPointRegister(p, kVertex, {p.ptBaseX, p.ptBaseY});
      ShowFunctionPrompt(p);
      break;
    case 2:
      SetPointRegister(p, kLeg1, {p.ptCurX, p.ptCurY});
      ShowFunctionPrompt(p);
      break;
    case 3:
      measureAngle(p);
      break;
    case 4:
      commitDimension(p);
      break;
    default:
      break;
  }
}

void AngularDimensionPreview(Program& p) {
  if (p.stepNo != 3) return;
  p.workRadius = distanceFromVertex(p, p.ptCurX, p.ptCurY);
  p.canvas().restoreBackdrop();
  const TextPlace text = textPlaceOf(p);
  WriteDimensionText(p, p.frmMain.Text3.text, text.start.x, text.start.y, text.degrees);
  DrawAngularDimensionGeometry(p);
}

}  // namespace tav
