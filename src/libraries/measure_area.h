#pragma once

namespace tav {

struct BoundaryPolygon;
struct Program;

// Measure Area: each click adds a boundary edge; a click exactly on the first vertex closes
// the boundary, puts its area into the entry line ("277.78' Square", square metres in metric)
// and returns to the function before. Nothing is stored or journalled.
void MeasureAreaStep(Program& p);
// The rubber band from the last vertex to the cursor and every edge recorded, unclipped.
void MeasureAreaPreview(Program& p);

// The area inside the closed boundary (edges 0..bndCount) in square drawing units, by the
// even-odd rule: every region the boundary encloses counts once, also where it crosses itself.
double BoundaryArea(const BoundaryPolygon& b);

}  // namespace tav
