#pragma once
#include <optional>

#include "dxf/format/vec.h"
#include "dxf/read/drawing.h"

namespace tav {

struct DxfReading;

// A DIMENSION's definition as its groups give it, carried into the plan (inches, y upward).
struct DxfDimensionDefinition {
  // Group 70 & 7: 0 rotated (horizontal or vertical), 1 aligned, 2 angular by two lines, 3
  // diameter, 4 radius, 5 angular by three points, 6 ordinate; 70 & 64 marks an ordinate of X.
  int kind = 0;
  bool xOrdinate = false;
  DxfVec p10, p13, p14, p15, p16;       // its definition points
  std::optional<DxfVec> middle;         // 11: the middle of its text
  DxfVec lineDirection;                 // 50: the way a rotated dimension's line runs
  std::optional<DxfVec> textDirection;  // 53, when it is not 0: the way its text runs
  DxfVec xAxis, yAxis;                  // its own axes, along which an ordinate measures
};

// The program's own dimension or leader that a DIMENSION drawn without its block becomes, in plan,
// as DxfEntity holds it (its size, look and text left to the caller):
//  - rotated (0) and aligned (1): an ortho dimension (7) of the measured points 13 (point 1) and
//    14 (point 2). Its line runs through 10, along 50 or parallel to 13-14, from where the
//    extension line through 14 meets it (point 3) to where the one through 13 does (point 4);
//    its value is the line's length; its text angle (angle1, degrees) follows the program's rule
//    on that line (DimensionTextAngle), or 53.
//  - radius (4) and diameter (3): a radial dimension (8) about 10, or the middle of 10 and 15
//    (point 1), its arrow point 15 (point 4), its elbow (point 2) on the ray from the centre
//    through 15 as far out as the text's middle (at the arrow point without one); its value the
//    radius, or the diameter.
//  - angular by three points (5): an angular dimension (10) at 15 (point 1) whose legs run to 13
//    and 14 and whose arc passes through 10; by two lines (2): at the crossing of the lines 13-14
//    and 10-15, its arc through 16, its legs the rays of those lines that bound the angle holding
//    16, each from the line's end farthest along it. The legs (points 2 and 3) come in the order
//    whose counter-clockwise arc holds the arc's point (point 4); its value is that arc's angle.
//  - ordinate (6): a leader (9) from 13 (point 1) to 14 (point 2), its value the distance of 13
//    from 10 along its own X axis (70 & 64) or Y axis.
// Point 5 is the middle of its text (11), when the file gives it (`textMiddle`). None for a kind
// it does not know and for a definition that measures nothing: a line of no length or direction,
// coincident points, parallel lines, an arc through the vertex, legs in one direction.
std::optional<DxfEntity> DxfOwnDimension(const DxfDimensionDefinition& d);

// Reads a DIMENSION whose block is missing or draws nothing as the program's own dimension or
// leader (DxfOwnDimension): its points carried through its placement, its group 1 as its text,
// its size the height of text (DIMTXT) times the overall scale (DIMSCALE) its style gives
// (DxfDimStyleOf), else the header's, in inches; 0 when neither gives a height, or the size is
// beyond the farthest coordinate. False when it defines nothing to draw.
bool ReadDxfOwnDimension(DxfReading& r);

}  // namespace tav
