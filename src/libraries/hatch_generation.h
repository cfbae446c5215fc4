#pragma once
#include "engine/geometry.h"

namespace tav {

struct BoundaryPolygon;
struct Program;

// Fills the prepared cells: every element of the current hatch (its rows in row order) placed
// at every origin (one cell further on along a reversed cell step), scaled by hatchScale, cut
// at the boundary; the pieces whose test point lies
// outside dropped; each survivor appended as one entity on the working layer in the current
// colour and its element's line style (a point in style 0), turned back by the hatch rotation
// about the first vertex, journalled in the open group. Returns the number of entities stored,
// or -1 when the fill does not fit the work tables or the entity table: then nothing at all is
// stored or journalled.
int GenerateHatch(Program& p);

// Whether the point lies inside the closed boundary by the even-odd rule: the edges above it
// are counted, each edge taking its x interval half-open, min < x <= max, whatever its
// direction; vertical edges and edges passing exactly through the point never count.
bool InsideBoundary(const BoundaryPolygon& b, float tx, float ty);

// The point turned back by hatchRotation (counter-clockwise on the screen) about the first
// vertex of the boundary; the point itself while the rotation is 0.
PointF RotateHatchPoint(const Program& p, PointF v);

}  // namespace tav
