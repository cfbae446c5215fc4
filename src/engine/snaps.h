#pragma once

namespace tav {

struct Program;

// The snaps a click can run: held with Ctrl (Point) or Shift (Object), or armed once from the
// palette by the codes "sp", "so", "si", "sf", "sn", "st", "sm".
enum class Snap { Point, Object, Intersection, Percentage, Perpendicular, Tangent, Midpoint };

// Moves the click's point onto the snap's target and spends the one-shot code in snapbox. The
// one entry point the click engine and Blank Line call every snap through.
void ApplySnap(Program& p, Snap kind);

// The seven snaps. Each measures from the raw click (ptClickX/Y), spends snapbox, and writes
// its point where the current function and step take it: the base point at step 1, the current
// point later, or the Blank Line point being placed. A snap that finds nothing within its
// tolerance, or whose construction has no point, leaves every point as it was.

// The nearest defining point: line ends, centres, arc ends, ellipse axis ends, points, text
// positions, leader points and, in Place Hatch and Measure Area, the boundary vertices.
void SnapToPoint(Program& p);
// The midpoint of the nearest line, the leftmost point of the nearest circle, the middle of
// the nearest arc, or in Place Hatch a nearer boundary vertex.
void SnapToMidpoint(Program& p);
// The nearest point of a line, circle, arc, ellipse or point entity; past the first point, the
// crossing of the drawing direction with the line or circle found.
void SnapToObject(Program& p);
// Where the two lines, circles or arcs nearest the click meet.
void SnapToIntersection(Program& p);
// The point snapFraction of the way along the nearest line, circle or arc, from its end nearer
// the click.
void SnapToPercentage(Program& p);
// Line's second point: the foot of the perpendicular from the start onto the nearest line,
// circle or arc.
void SnapToPerpendicular(Program& p);
// Line's end: the point where a line from the start touches the nearest circle or arc.
void SnapToTangent(Program& p);

}  // namespace tav
