#pragma once
#include <string>

#include "engine/geometry.h"

namespace tav {

struct Program;

// "Place Text": click 1 places the anchor of a line and typing begins there; each Enter stores
// the line as a text entity and moves the anchor one line on (the keys are the drawing
// surface's, typed_text.h). Click 2 lets the anchor follow the mouse, with the line being
// typed, and click 3 puts it down and returns to typing.
void PlaceTextStep(Program& p);
// While the anchor is being moved (step 2): the anchor follows the cursor and the line being
// typed is drawn there.
void PlaceTextPreview(Program& p);

// Draws the working text Text3 as the line being typed: at the anchor (ptBaseX, ptBaseY) by the
// current justification and text angle, in the current font and size at the current zoom, in
// the pen colour in force, underlined while "Underlined Text" is checked. Leaves the line's
// drawing position (its upper-left corner) in ptX1, ptY1, where the text entity takes it.
void DrawTypedText(Program& p);
// The drawing position of the line being typed, into ptX1, ptY1.
void PositionTypedText(Program& p);

// Where a line of text of measured width `width` starts (its upper-left corner), for the anchor
// it was placed at, its justification (0 left, 2 centre; 1 and any other value right) and its
// angle in degrees: left text starts on the anchor, right text ends 0.825 x width and centred
// text 0.375 x width beyond it, measured back along the text.
PointF JustifiedTextStart(PointF anchor, double degrees, float justification, float width);
// The anchor a text that starts at `start` stands on: the point from which JustifiedTextStart
// gives back that start for the same justification, angle and width (up to the rounding of the
// coordinates). A left text's anchor is its start.
PointF JustifiedTextAnchor(PointF start, double degrees, float justification, float width);

}  // namespace tav
