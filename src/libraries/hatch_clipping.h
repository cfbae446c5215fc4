#pragma once
#include "engine/geometry.h"

namespace tav {

struct BoundaryPolygon;

// The cutters of a fill: each cuts one placed hatch element at the edges of the closed boundary
// (0..bndCount) and appends its parts to the piece table, each with a test point for the inside
// test. They decide nothing about inside and outside. Each returns false when the piece table
// is full; the fill is then refused.

// A line from P1 to P2, cut at every edge it crosses (within a thousandth of the line's and the
// edge's length), stored in order from P1 with each piece's midpoint as test point. A line on a
// side of the cell grid gives nothing; an edge parallel to the line in the axis sense, an edge
// of no length, and a line on a sloping edge's line cross nowhere. Pieces of no length are
// dropped.
bool CutHatchLine(BoundaryPolygon& b, PointF p1, PointF p2, int row);

// A circle: with two crossings or more, the arcs between its crossings in increasing angle and
// the closing arc past angle 0; otherwise the whole circle, tested at its centre. An arc piece
// sweeping less than 0.07 is stored as "out". Edges on a side of the grid do not cut, and a
// circle whose leftmost point lies at or right of the grid, or whose top lies at or below it,
// gives nothing.
bool CutHatchCircle(BoundaryPolygon& b, PointF c, float r, int row);

// An arc from a1 to a2 (counter-clockwise, radians), walked from its start through the crossings
// ahead of it up to its end, one arc piece per step, as for the circle.
bool CutHatchArc(BoundaryPolygon& b, PointF c, float r, double a1, double a2, int row);

// The test point of an arc piece: its point at the middle angle of its sweep.
PointF ComputeArcTestPoint(PointF c, float r, double a1, double a2);

}  // namespace tav
