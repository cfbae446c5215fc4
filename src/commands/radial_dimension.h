#pragma once

namespace tav {

struct Program;

// "Radial Dimension": the first click picks the circle or arc nearest to it, the second places
// the shoulder point; the dimension's text is the radius in the display units.
//
// Registers: the slot of the circle or arc picked, radialCircle, whose centre C and radius are
// read from the table at each use; the shoulder point E ptX2/ptY2; at the commit C ptX1/ptY1,
// the arrow point ptX3/ptY3, the text position ptX4/ptY4 and the shoulder end ptX5/ptY5. Once
// the circle has left the drawing (an Undo took it away) the rubber band and the shoulder click
// draw and store nothing and the function waits for a circle again.
void RadialDimensionStep(Program& p);
// The rubber band after the pick: the whole dimension, text included, at the cursor.
void RadialDimensionPreview(Program& p);
// The line work from the picked circle, E and the current arrow size and terminator style;
// nothing once the circle is gone.
void DrawRadialDimensionGeometry(Program& p);

}  // namespace tav
