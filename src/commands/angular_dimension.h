#pragma once
#include <optional>
#include <string>

#include "render/dimension_segments.h"

namespace tav {

struct Program;

// "Angular Dimension": the vertex V, a point P1 on the first leg and a point P2 on the second,
// all snapped, then the off-set point whose distance from V is the radius of the dimension arc.
// The value is the counter-clockwise angle from the first leg to the second.
//
// Registers: V ptX1/ptY1, P1 ptX7/ptY7, P2 ptX8/ptY8, the radius workRadius, the value Text3;
// for the store the text start ptX2/ptY2, the arc's start point ptX3/ptY3 and end point
// ptX4/ptY4, its angles arcStart and arcEnd and the text angle in degrees workAngleA.
void AngularDimensionStep(Program& p);
// The rubber band after the second leg: text, extension lines, terminators and arc at the
// cursor's distance from V.
void AngularDimensionPreview(Program& p);
// Extension lines, terminators and arc through the command primitives; nothing at all for a
// terminator style other than 1, 2 or 3.
void DrawAngularDimensionGeometry(Program& p);
// The arc ends, the text start and the text angle the store routine takes.
void ComputeAngularDimension(Program& p);

// The counter-clockwise sweep from the leg through p1 to the leg through p2 about the vertex v,
// 0 to a turn, and its bisector, in radians: the measured angle.
struct AngularSweep {
  double angle = 0, bisector = 0;
};
AngularSweep AngularSweepOf(DrawPt v, DrawPt p1, DrawPt p2);

// Where each leg meets the dimension arc of `radius` about v as the arc is drawn and stored: the
// base of the arrowhead of `size` with closed arrows, the leg itself otherwise.
struct AngularArcEnds {
  DrawPt start, end;
};
AngularArcEnds AngularArcEndsOf(DrawPt v, DrawPt p1, DrawPt p2, float radius, float size, bool closedArrows);

// Where a value text `textLength` long starts, and its angle in degrees: it runs perpendicular to
// the bisector, 1.5 terminator sizes outside the arc, centred on the bisector; it is never turned
// to read upward.
struct AngularTextPlace {
  DrawPt start;
  double degrees = 0;
};
AngularTextPlace AngularTextPlaceOf(DrawPt v, double bisector, float radius, float size, float textLength);

// The text of an angle of `degrees`: three decimals with no digit before the point below 1
// (".500"), followed by the degree sign (angleFormat 0), or as degrees, minutes and seconds
// (angleFormat 1), or bare (any other format). Empty when the three-decimal text reads ".000":
// such an angle is no dimension.
std::optional<std::string> AngularValueText(double degrees, int angleFormat);

// Degrees, minutes and seconds of a three-decimal angle text ("45.123" -> 45° 7' 23"): the
// seconds are rounded half to even and never carried into the minutes.
std::string DegreesMinutesSeconds(const std::string& threePlaces);

}  // namespace tav
