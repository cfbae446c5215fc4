#pragma once

namespace tav {

struct Program;

// Move Dimension Text, armed from the Dimensions menu. Its first click picks the shown ortho
// dimension whose text point lies nearest the raw click (within the surface's width in twips,
// taken as drawing units; the lower slot at equal distances); with none, the function waits at
// step 0 for another first click. Mouse moves slide the text along the dimension line, by the
// cursor's distance from the old text point, to the side nearer the cursor. The second click
// replaces the dimension by a copy with its text at the last trial point (the old point until
// the mouse moves), the current arrow size in entAngle2 and style 0, in one journal group.
void MoveDimensionTextStep(Program& p);
void MoveDimensionTextPreview(Program& p);
// Draws the picked dimension's text at the trial point (ptX11, ptY11) through the redraw kit, in
// the pen colour in force, never underlined.
void DrawMovedDimensionText(Program& p);

}  // namespace tav
