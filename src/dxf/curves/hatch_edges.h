#pragma once
#include <vector>

#include "dxf/format/vec.h"

namespace tav {

// The edges of a hatch's boundary paths as arc chains, each running the way the file gives it,
// and their joining into closed loops. Coordinates are x and y of the hatch's plane.

// The unit vector at `degrees` from the x axis, exact at every whole number of quarter turns.
DxfVec HatchUnitOfDegrees(double degrees);

// A circular arc edge (72 = 2): its centre, radius and angles in degrees as the file gives them.
// A clockwise one (73 = 0) holds its angles measured clockwise: it runs clockwise from -start
// to -end.
struct HatchArcEdge {
  DxfVec centre;
  double radius = 1, start = 0, end = 0;
  bool counterClockwise = true;
};
DxfChain HatchArcChain(const HatchArcEdge& e);

// An elliptical arc edge (72 = 3): centre, the end of its major axis from the centre, the ratio
// of the minor axis to it, and its angles (not parameters) in degrees, clockwise ones as for arcs.
struct HatchEllipseEdge {
  DxfVec centre, major{1, 0, 0};
  double ratio = 1, start = 0, end = 0;
  bool counterClockwise = true;
};
DxfChain HatchEllipseChain(const HatchEllipseEdge& e);

// A polyline path: its vertices with the bulge of the segment each starts (a bulge under 1e-6
// is a straight segment), closed back to the first with the last vertex's bulge when `closed`.
struct HatchPathVertex {
  DxfVec point;
  double bulge = 0;
};
DxfChain HatchPolylineChain(const std::vector<HatchPathVertex>& vertices, bool closed);

// The closed loops of one boundary path's edges in file order, as ezdxf joins them: an edge
// whose start or end meets the loop's end or start (within 1e-9 of their size) joins it there,
// turned round when needed; one that meets neither is bridged to the loop's end by a line while
// the loop is open, and starts a new loop once it is closed. Each loop is closed by a line where
// it does not end at its start, and the ends that meet are made equal.
std::vector<DxfChain> JoinHatchEdges(std::vector<DxfChain> edges);

}  // namespace tav
