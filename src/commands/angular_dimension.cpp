/*
 * Builds an angular dimension over four clicks. AngularDimensionStep stores the snapped vertex and
 * both legs in point registers, and measureAngle turns the counter-clockwise sweep between the
 * legs into the value text in Text3. The fourth click takes the radius, fills the arc-end and text
 * registers through ComputeAngularDimension and commits the entity. AngularSweepOf,
 * AngularArcEndsOf and AngularTextPlaceOf compute only from their arguments; the file-local
 * wrappers feed them the registers, so the preview and the commit read the same state.
 */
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

// Point register numbers: the clicks give 1, 7 and 8, and ComputeAngularDimension fills 2, 3 and 4
// from them at the fourth click.
constexpr int kVertex = 1, kTextStart = 2, kArcStart = 3, kArcEnd = 4, kLeg1 = 7, kLeg2 = 8;
constexpr char kDegreeSign[] = "\u00B0";

// Recomputed from the registers on each call, so it follows the latest legs.
AngularSweep sweepOf(const Program& p) {
  return AngularSweepOf(PointRegister(p, kVertex), PointRegister(p, kLeg1), PointRegister(p, kLeg2));
}

// Terminator style 1 is the one that sets the arc ends back from the legs.
AngularArcEnds arcEndsOf(const Program& p) {
  return AngularArcEndsOf(PointRegister(p, kVertex), PointRegister(p, kLeg1), PointRegister(p, kLeg2), p.workRadius,
                          p.arrowSize, p.dimStyle == 1);
}

AngularTextPlace textPlaceOf(const Program& p) {
  // The text length is measured from Text3 as it stands, so this needs measureAngle to have set it
  // first.
  return AngularTextPlaceOf(PointRegister(p, kVertex), sweepOf(p).bisector, p.workRadius, p.arrowSize,
                            DimensionTextLength(p, p.frmMain.Text3.text));
}

float distanceFromVertex(const Program& p, float x, float y) { return Distance(PointRegister(p, kVertex), {x, y}); }

// Abandons the dimension under way; the registers keep their old values until overwritten.
void restart(Program& p) {
  p.stepNo = 0;
  ShowFunctionPrompt(p);
}

// The third point fixes the angle and its text; an angle that reads as zero is dropped.
void measureAngle(Program& p) {
  // The second leg is stored first because sweepOf reads it from the register.
  SetPointRegister(p, kLeg2, {p.ptCurX, p.ptCurY});
  const std::optional<std::string> text = AngularValueText(sweepOf(p).angle * kDegreesPerRadian, p.angleFormat);
  // An angle that reads as zero leaves Text3 untouched and starts over.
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
  // The radius must be set before ComputeAngularDimension, which places the arc ends and the text
  // from it; the registers it fills are what the store routine reads inside CommitEntity.
  p.workRadius = distanceFromVertex(p, p.ptCurX, p.ptCurY);
  ComputeAngularDimension(p);
  CommitEntity(p, drawCommitted, StoreAngularDimensionEntity);
  SetPreviewPen(p);
  ShowFunctionPrompt(p);
}

}  // namespace

AngularSweep AngularSweepOf(DrawPt v, DrawPt p1, DrawPt p2) {
  const double first = AngleOfPointAboutCentre(v, p1);
  AngularSweep s;
  // Example in degrees: legs at 330 and 50 give 50 - 330 = -280, which is wrapped to 80, and the
  // bisector 330 + 40 = 370 is brought back to 10.
  s.angle = AngleOfPointAboutCentre(v, p2) - first;
  if (s.angle < 0) s.angle += kTwoPi;
  s.bisector = first + s.angle / 2;
  if (s.bisector > kTwoPi) s.bisector -= kTwoPi;
  return s;
}

AngularArcEnds AngularArcEndsOf(DrawPt v, DrawPt p1, DrawPt p2, float radius, float size, bool closedArrows) {
  // back is how far each end is moved along the arc's tangent, zero for open terminators.
  const double r = radius, back = closedArrows ? double(size) : 0.0;
  auto onLeg = [&](DrawPt leg, bool first) -> DrawPt {
    const UnitVec e = UnitVector(double(leg.x) - v.x, double(leg.y) - v.y);
    // The arc's tangent into the dimension at each leg.
    const UnitVec t = first ? UnitVec{e.y, -e.x} : UnitVec{-e.y, e.x};
    // Example: v (0,0), a leg through (10,0), radius 5 and size 1 with closed arrows give e (1,0),
    // t (0,-1) and an end at (5,-1), which lies about 5.10 from v; the arc is still drawn at the
    // radius, from this point's angle about v.
    return {float(v.x + r * e.x + back * t.x), float(v.y + r * e.y + back * t.y)};
  };
  return {onLeg(p1, true), onLeg(p2, false)};
}

AngularTextPlace AngularTextPlaceOf(DrawPt v, double bisector, float radius, float size, float textLength) {
  // t lies on the bisector, 1.5 terminator sizes beyond the arc.
  const PointF t = ComputePointAtAngle(v.x, v.y, double(radius) + 1.5 * size, bisector);
  const UnitVec out = UnitVector(double(t.x) - v.x, double(t.y) - v.y);
  const double half = textLength / 2.0;
  AngularTextPlace place;
  // The start moves half the text length along out turned a quarter turn, so the text is centred
  // on the bisector: with out (1,0) and a text 8 long it lies 4 from t along (0,-1).
  place.start = {float(t.x + half * out.y), float(t.y - half * out.x)};
  // The text runs a quarter turn behind the bisector, wrapped into 0 to a turn: a bisector of 30
  // degrees gives 300.
  double angle = bisector - kHalfPi;
  if (angle < 0) angle += kTwoPi;
  place.degrees = angle * kDegreesPerRadian;
  return place;
}

std::optional<std::string> AngularValueText(double degrees, int angleFormat) {
  const std::string threePlaces = formatHash000(degrees);
  // The check compares text, so any angle that rounds to zero at three places is dropped.
  if (threePlaces == ".000") return std::nullopt;
  if (angleFormat == 0) return threePlaces + kDegreeSign;
  if (angleFormat == 1) return DegreesMinutesSeconds(threePlaces);
  return threePlaces;
}

std::string DegreesMinutesSeconds(const std::string& threePlaces) {
  double read = 0;
  // Works from the rounded three-place text, not from the raw angle.
  parseNumber(threePlaces, read);
  const float v = float(read);
  const double d = std::floor(v);
  const float x = float(v - float(d)) * 60.0f;
  const double m = std::floor(x);
  const float y = x - float(m);
  // Trace for 45.123: d is 45, x is 0.123 x 60, about 7.38, m is 7, y is about 0.38, and 22.8
  // seconds rounds to 23.
  const double seconds = roundHalfEven(double(y) * 60.0);
  return formatWhole(d) + kDegreeSign + " " + formatWhole(m) + "' " + formatWhole(seconds) + "\"";
}

void DrawAngularDimensionGeometry(Program& p) {
  if (p.dimStyle < 1 || p.dimStyle > 3) return;
  const DrawPt v = PointRegister(p, kVertex);
  DrawSegments(p, DrawInstance::Command,
               AngularDimensionSegments(v, PointRegister(p, kLeg1), PointRegister(p, kLeg2), p.arrowSize,
                                        p.workRadius, p.dimStyle));
  const AngularArcEnds ends = arcEndsOf(p);
  // The arc runs from the start end's angle to the end end's angle, and its first chord begins at
  // the start end.
  DrawArcClipped(p, DrawInstance::Command, v.x, v.y, p.workRadius, AngleOfPointAboutCentre(v, ends.start),
                 AngleOfPointAboutCentre(v, ends.end), ends.start.x, ends.start.y);
}

void ComputeAngularDimension(Program& p) {
  const DrawPt v = PointRegister(p, kVertex);
  const AngularArcEnds ends = arcEndsOf(p);
  // Both forms of the ends are kept: the points in registers 3 and 4 for the store, and their
  // angles in arcStart and arcEnd for the arc.
  SetPointRegister(p, kArcStart, ends.start);
  SetPointRegister(p, kArcEnd, ends.end);
  p.arcStart = AngleOfPointAboutCentre(v, ends.start);
  p.arcEnd = AngleOfPointAboutCentre(v, ends.end);
  const AngularTextPlace text = textPlaceOf(p);
  SetPointRegister(p, kTextStart, text.start);
  p.workAngleA = text.degrees;
}

void AngularDimensionStep(Program& p) {
  // The vertex and both legs must come from a snap or from Blank Line; the off-set point need not.
  if (p.stepNo >= 1 && p.stepNo <= 3 && p.ptSnapped == 0) return restart(p);
  // The snap flag is cleared after each click, so each of the three points needs its own snap;
  // step 4 is taken whether it was snapped or not.
  p.ptSnapped = 0;
  switch (p.stepNo) {
    case 1:
      // The vertex comes from the base point, and the legs come from the current point.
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
  // Runs only between the third and fourth clicks, when Text3 already holds the value.
  if (p.stepNo != 3) return;
  // The radius follows the cursor on every move; the text and arc registers are left alone until
  // the commit.
  p.workRadius = distanceFromVertex(p, p.ptCurX, p.ptCurY);
  // Clears the previous frame's rubber band before drawing this one.
  p.canvas().restoreBackdrop();
  const AngularTextPlace text = textPlaceOf(p);
  WriteDimensionText(p, p.frmMain.Text3.text, text.start.x, text.start.y, text.degrees);
  DrawAngularDimensionGeometry(p);
}

}  // namespace tav
