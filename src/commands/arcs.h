#pragma once
#include "engine/geometry.h"

namespace tav {

struct Program;

// "3pt. Arc": the first point, a point on the arc and the last point; the arc runs from the
// first through the second to the last. Three points on one line store nothing: the last point
// is asked for again.
void Arc3ptStep(Program& p);
// Its rubber band: the line to the cursor, and after two points the arc through all three.
void Arc3ptPreview(Program& p);

// "2pt. Arc": the centre, the start point (which fixes the radius), then the end direction.
// The arc runs counter-clockwise from the start point when the cursor was swept that way
// around the centre, else clockwise. An end that gives no sweep is refused.
void Arc2ptStep(Program& p);
// Its rubber band: the line from the centre to the cursor, and after the start point the arc.
void Arc2ptPreview(Program& p);

// A trial arc of a rubber band: one arc of the surface, counter-clockwise from start to end.
void DrawTrialArc(Program& p, const Arc3& arc);

// Stores the arc counter-clockwise from its start angle to its end angle (left in workRadius,
// arcStart and arcEnd), with its start, end and middle points recomputed on the circle, drawn in
// the current colour and style. False when the table refuses it.
bool CommitArc(Program& p, const Arc3& arc);

}  // namespace tav
