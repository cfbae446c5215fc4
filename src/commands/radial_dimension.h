#pragma once

namespace tav {

struct Program;

// "Radial Dimension": the first click picks the circle or arc nearest to it, the second places
// the shoulder point; the dimension's text is the radius in the display units.
//
// Registers: the centre C ptX1/ptY1 and the radius workRadius from the pick, the shoulder point
// E ptX2/ptY2; at the commit the arrow point ptX3/ptY3, the text position ptX4/ptY4 and the
// shoulder end ptX5/ptY5.
void RadialDimensionStep(Program& p);
// The rubber band after the pick: the whole dimension, text included, at the cursor.
void RadialDimensionPreview(Program& p);
// The line work from C, E and the radius, with the current arrow size and terminator style.
void DrawRadialDimensionGeometry(Program& p);

}  // namespace tav
