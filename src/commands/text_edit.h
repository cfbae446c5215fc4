#pragma once

namespace tav {

struct Program;

// "Text Edit": a click picks the text, dimension or leader nearest to it (types 6 to 10) and
// loads its text for editing; the backdrop is redrawn without it and the text under edit is
// drawn on top with the entity's own font, size and angle. The keys and Enter belong to the
// drawing surface (edited_text.h). A click that finds nothing leaves nothing selected and asks
// for a text again.
void TextEditStep(Program& p);

// Draws the working text Text3 as the text of the entity under edit (editIndex), in the pen
// colour in force, never underlined for a dimension or leader. Leaves its drawing position in
// ptX1, ptY1. Draws nothing while no entity is under edit.
void DrawEditedTextEntity(Program& p);

// The drawing position of the text under edit, into ptX1, ptY1: a dimension's or leader's text
// position as stored; for a text entity the start that keeps the new text on the anchor it was
// placed at, by the entity's justification and angle.
void PositionStoredText(Program& p);

}  // namespace tav
