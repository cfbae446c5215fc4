#pragma once

#include "edits/edit_frame.h"

namespace tav {

struct Program;

// The new lines and arcs that the cutting edits (Break, Trim, Fillet) make out of an entity:
// each takes its layer, colour and style from the entity `source` it replaces and nothing else.

// A line from a to b.
EditResult LinePiece(const Program& p, int source, PointF a, PointF b);

// An arc about c of radius r running counter-clockwise from angle a1 to a2, with the given end
// points; its middle point lies halfway along the sweep.
EditResult ArcPiece(const Program& p, int source, PointF c, float r, double a1, double a2, PointF start,
                      PointF end);

// The arc of r refitted through new start, middle and end points: its centre, radius and angles
// from the circle through them, held counter-clockwise so that it keeps its direction, and its
// three points placed back on that circle (exactly on the axis directions). False, with r
// unchanged, when no circle passes through the three points.
bool RefitArc(EditResult& r, PointF start, PointF middle, PointF end);

// Of two candidate points (crossings, centres) the one nearer `to`, the distances compared as
// 32-bit values; the first at equal distances.
PointF NearerPoint(PointF first, PointF second, PointF to);

// Every selected entity, whatever its type, in slot order, read once: the pass of the cutting
// edits, which release what they do not cut.
std::vector<int> SelectedEntities(const Program& p);

}  // namespace tav
