#pragma once
#include <optional>
#include <string>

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

// The text of an angle of `degrees`: three decimals with no digit before the point below 1
// (".500"), followed by the degree sign (angleFormat 0), or as degrees, minutes and seconds
// (angleFormat 1), or bare (any other format). Empty when the three-decimal text reads ".000":
// such an angle is no dimension.
std::optional<std::string> AngularValueText(double degrees, int angleFormat);

// Degrees, minutes and seconds of a three-decimal angle text ("45.123" -> 45° 7' 23"): the
// seconds are rounded half to even and never carried into the minutes.
std::string DegreesMinutesSeconds(const std::string& threePlaces);

}  // namespace tav
