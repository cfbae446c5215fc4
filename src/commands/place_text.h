#pragma once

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

}  // namespace tav
