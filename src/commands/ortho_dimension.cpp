#include "commands/ortho_dimension.h"

#include <cmath>

#include "commands/dimension_text.h"
#include "database/entity_store.h"
#include "database/measure_format.h"
#include "engine/commit.h"
#include "engine/geometry.h"
#include "engine/point_registers.h"
#include "engine/prompts.h"
#include "platform/canvas.h"
#include "program/program.h"
#include "render/dimension_renderers.h"

namespace tav {

namespace {

constexpr int kM1 = 5, kM2 = 6, kE2 = 7, kE1 = 8, kAnchor = 1;

double distanceOf(DrawPt a, DrawPt b) { return std::hypot(double(b.x) - a.x, double(b.y) - a.y); }

float dimensionLength(const Program& p) { return Distance(PointRegister(p, kE1), PointRegister(p, kE2)); }

// The ends of the dimension line for the position c, into E1 and E2.
void placeDimensionLine(Program& p, DrawPt c) {
  const DimensionLine line = OrthoDimensionLine(PointRegister(p, kM1), PointRegister(p, kM2), c);
  SetPointRegister(p, kE2, line.e2);
  SetPointRegister(p, kE1, line.e1);
}

// Formats the length into Text3; false when the text shows no value at all.
bool formatValue(Program& p, float length) {
  p.measValue = length;
  FormatMeasurement(p);
  p.measValue = length;  // the formatter leaves some units' values in another unit
  return ShowsNonZeroValue(p.frmMain.Text3.text);
}

DimensionTextDirection textDirection(const Program& p) {
  const DrawPt e1 = PointRegister(p, kE1), e2 = PointRegister(p, kE2);
  // Coincident ends have no direction; their text is never stored, and shows level.
  return DimensionTextAngle(AngleOfPointAboutCentre(e1, e2));
}

void placeText(Program& p, int side) {
  const float length = DimensionTextLength(p, p.frmMain.Text3.text);
  SetPointRegister(p, kAnchor,
                   DimensionTextAnchor(PointRegister(p, kE1), PointRegister(p, kE2), side, length, p.arrowSize));
}

// A value that shows as zero ends the function at its first prompt; nothing is stored.
void abandon(Program& p) {
  p.stepNo = 0;
  ShowFunctionPrompt(p);
  p.canvas().restoreBackdrop();
}

void drawCommitted(Program& p) {
  DrawOrthoDimensionGeometry(p);
  DrawNewDimensionText(p, p.frmMain.Text3.text, p.ptX[kAnchor], p.ptY[kAnchor], p.dimChainTextAngle);
}

void storeDimension(Program& p) {
  p.workAngleA = p.dimChainTextAngle;  // the store routine takes the text angle from there
  StoreOrthoDimensionEntity(p);
}

// Draws, stores and journals the dimension in the registers with the chain's text angle and
// side; the next chained dimension measures from M2.
void commitDimension(Program& p) {
  placeText(p, p.dimChainTextSide);
  SetDimensionPen(p);
  CommitEntity(p, drawCommitted, storeDimension);
  p.ptBaseX = p.ptX[kM2], p.ptBaseY = p.ptY[kM2];
  SetPreviewPen(p);
}

void firstPoint(Program& p) {
  ShowFunctionPrompt(p);
  for (int n : {kM1, kM2, kE2, kE1}) SetPointRegister(p, n, {p.ptBaseX, p.ptBaseY});
}

// Ortho and the rubber band work from the second point from here on.
void secondPoint(Program& p) {
  ShowFunctionPrompt(p);
  SetPointRegister(p, kM2, {p.ptCurX, p.ptCurY});
  p.ptBaseX = p.ptCurX, p.ptBaseY = p.ptCurY;
}

void firstDimension(Program& p) {
  ShowFunctionPrompt(p);
  SetupDimensionTextFont(p);
  placeDimensionLine(p, {p.ptCurX, p.ptCurY});
  if (!formatValue(p, dimensionLength(p))) return abandon(p);
  const DimensionTextDirection direction = textDirection(p);
  p.dimChainTextAngle = direction.degrees;
  p.dimChainTextSide = direction.side;
  commitDimension(p);
}

// The next dimension starts where the last one ended, on the same dimension line: its far end
// is the click projected onto that line.
void chainedDimension(Program& p) {
  const DrawPt e1 = PointRegister(p, kE1), e2 = PointRegister(p, kE2), c = CurrentPoint(p);
  SetPointRegister(p, kM1, PointRegister(p, kM2));
  SetPointRegister(p, kM2, c);
  SetPointRegister(p, kE1, e2);
  SetPointRegister(p, kE2, ProjectOntoLine(e1, e2, c));
  if (!formatValue(p, dimensionLength(p))) return abandon(p);
  commitDimension(p);
}

}  // namespace

DimensionLine OrthoDimensionLine(DrawPt m1, DrawPt m2, DrawPt c) {
  const UnitVec u = UnitVector(double(c.x) - m2.x, double(c.y) - m2.y);
  const double along = (double(m1.x) - m2.x) * u.x + (double(m1.y) - m2.y) * u.y;
  const double d = std::hypot(m1.x - (m2.x + along * u.x), m1.y - (m2.y + along * u.y));
  // Of the two points d from c across the direction, the one on m1's side.
  const UnitVec across{-u.y, u.x};
  const DrawPt plus{float(c.x + d * across.x), float(c.y + d * across.y)};
  const DrawPt minus{float(c.x - d * across.x), float(c.y - d * across.y)};
  return {c, distanceOf(minus, m1) < distanceOf(plus, m1) ? minus : plus};
}

DimensionTextDirection DimensionTextAngle(double direction) {
  DimensionTextDirection out;
  out.side = (direction < 1.5882496 || direction > 4.7298423) ? 1 : 2;
  if (out.side == 2) {
    direction += kPi;
    if (direction > kTwoPi) direction -= kTwoPi;
  }
  out.degrees = direction * kDegreesPerRadian;
  return out;
}

DrawPt DimensionTextAnchor(DrawPt e1, DrawPt e2, int side, float textLength, float arrow) {
  const DrawPt from = side == 2 ? e2 : e1, to = side == 2 ? e1 : e2;
  const double along = distanceOf(e1, e2) / 2 - textLength / 2.0;
  const UnitVec s = UnitVector(double(to.x) - from.x, double(to.y) - from.y);
  const double off = 1.5 * arrow;
  return {float(from.x + along * s.x + off * s.y), float(from.y + along * s.y - off * s.x)};
}

void DrawOrthoDimensionGeometry(Program& p) {
  const float length = dimensionLength(p);
  const Segments figure =
      OrthoDimensionSegments(PointRegister(p, kM1), PointRegister(p, kM2), PointRegister(p, kE2),
                             PointRegister(p, kE1), p.arrowSize, float(p.dimStyle), length);
  const bool insideSlashes = float(p.dimStyle) == kSlash && 3.0f * p.arrowSize <= length;
  if (!insideSlashes) return DrawSegments(p, DrawInstance::Command, figure);
  // Inside slashes go down before the dimension line: extension lines, slashes, then the line.
  Segments reordered;
  for (int i : {0, 1, 3, 4, 2})
    if (i < figure.count) reordered.add(figure[i].a, figure[i].b);
  DrawSegments(p, DrawInstance::Command, reordered);
}

void OrthoDimensionStep(Program& p) {
  // The measured points must come from a snap or from Blank Line; the position need not.
  if (p.stepNo != 3 && p.ptSnapped == 0) {
    p.stepNo = 0;
    ShowFunctionPrompt(p);
    return;
  }
  p.ptSnapped = 0;
  if (p.stepNo == 1)
    firstPoint(p);
  else if (p.stepNo == 2)
    secondPoint(p);
  else if (p.stepNo == 3)
    firstDimension(p);
  else if (p.stepNo > 3)
    chainedDimension(p);
}

void OrthoDimensionPreview(Program& p) {
  if (p.stepNo != 2) return;
  placeDimensionLine(p, {p.ptCurX, p.ptCurY});
  p.canvas().restoreBackdrop();
  DrawOrthoDimensionGeometry(p);
  formatValue(p, dimensionLength(p));
  const DimensionTextDirection direction = textDirection(p);
  placeText(p, direction.side);
  DrawNewDimensionText(p, p.frmMain.Text3.text, p.ptX[kAnchor], p.ptY[kAnchor], direction.degrees);
}

}  // namespace tav
