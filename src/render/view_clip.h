#pragma once
#include <array>

namespace tav {

struct Program;

// The visible window in drawing units (y grows downward), widened by a margin where needed.
struct ViewRect {
  double xMin = 0, yMin = 0, xMax = 0, yMax = 0;
  ViewRect widened(double margin) const { return {xMin - margin, yMin - margin, xMax + margin, yMax + margin}; }
  bool contains(double x, double y) const { return x >= xMin && x <= xMax && y >= yMin && y <= yMax; }
};

ViewRect viewRectOf(const Program& p);

// The coarse visibility test of a segment: true when both ends lie strictly beyond the same side
// of the view window (an end exactly on a bound counts as inside).
bool beyondOneSide(const Program& p, float x1, float y1, float x2, float y2);

// True when the bounding square of the circle of centre (cx, cy) and radius r lies wholly beyond
// one side of the view window (each sum or difference rounded to a float first).
bool squareMissesView(const Program& p, float cx, float cy, float r);

// Cuts the segment (x1,y1)-(x2,y2) to the closed rectangle: on success u0 <= u1 are the
// parameters (0 at the start, 1 at the end) of the part inside.
bool clipSegment(const ViewRect& r, double x1, double y1, double x2, double y2, double& u0, double& u1);

// Cuts the segment to the closed rectangle by moving each outside end onto the side it lies
// beyond (the ends keep full precision however long the segment is). False when it misses.
bool clipSegmentEnds(const ViewRect& r, double& x1, double& y1, double& x2, double& y2);

// A closed curve given by its parameter t: (x0 + ax cos t + bx sin t, y0 + ay cos t + by sin t).
// Circles, arcs and ellipses are all of this form.
struct TrigCurve {
  double x0, y0, ax, bx, ay, by;
  double x(double t) const;
  double y(double t) const;
};

struct ParamInterval {
  double from, to;  // measured from the start parameter, within [0, sweep]
};

// The parts of the curve between parameters t0 and t0 + sweep (sweep at most one turn) that
// lie inside the rectangle, in increasing order. Returns how many were written (at most 5).
int visibleIntervals(const TrigCurve& c, double t0, double sweep, const ViewRect& r,
                     std::array<ParamInterval, 5>& out);

}  // namespace tav
