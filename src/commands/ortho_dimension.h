#pragma once
#include <cstdint>

#include "render/dimension_segments.h"

namespace tav {

struct Program;

// "Ortho Dimension": two snapped points to measure, then the position of the dimension line;
// the extension lines run parallel to the direction from the second point to that position.
// Each further snapped point chains a new dimension on the same dimension line.
//
// Registers: M1 ptX5/ptY5, M2 ptX6/ptY6, E2 ptX7/ptY7 (the dimension-line end through M2),
// E1 ptX8/ptY8 (through M1), the text anchor ptX1/ptY1, the value text Text3.
void OrthoDimensionStep(Program& p);
// The rubber band while the dimension line is placed (step 2): figure and value text.
void OrthoDimensionPreview(Program& p);
// The line work of the dimension in the registers, through the command primitive, with the
// current arrow size and terminator style.
void DrawOrthoDimensionGeometry(Program& p);

// The dimension line for the measured points m1, m2 and the position c: e2 is c, e1 the foot
// of m1 on the line through c perpendicular to the direction from m2 to c. With c on m2 both
// ends are c.
struct DimensionLine {
  DrawPt e2, e1;
};
DimensionLine OrthoDimensionLine(DrawPt m1, DrawPt m2, DrawPt c);

// The text angle of a dimension line pointing in `direction` (radians, 0 to 2 pi): the
// direction itself, or turned half a turn where it would read downward or backward, so the
// text reads from left to right or upward. `side` is 1 when the text reads from E1, 2 from E2.
struct DimensionTextDirection {
  double degrees = 0;
  std::int16_t side = 1;
};
DimensionTextDirection DimensionTextAngle(double direction);

// Where text of the given baseline length starts so that it is centred on the dimension line
// e1-e2 and stands 1.5 arrow sizes off it, reading from the end `side` names.
DrawPt DimensionTextAnchor(DrawPt e1, DrawPt e2, int side, float textLength, float arrow);

}  // namespace tav
