#pragma once
#include <string>

#include "engine/geometry.h"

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

// The width by which the text entity at slot i places `text` from its anchor, as Text Edit
// measures it: in the entity's font at `size`, underlined as the entity is. Everything that
// places a text's start from its anchor, or its anchor from its start, measures through it.
float PlacedTextWidth(const Program& p, int i, const std::string& text, float size);

// Where `text` starts as the text of the text entity at slot i: placed from the entity's anchor
// by its justification and angle, measured in its font and size.
PointF StoredTextStart(const Program& p, int i, const std::string& text);

// The inverse: the anchor of a copy of the text entity at slot i (or of the text an associate
// member at slot i places) that starts at `start`, reads at `angleDegrees` and has size `size`,
// its text, font, justification, underline and width factor the entity's. It is the point from
// which the placing rule gives back that start, so that Text Edit and whatever else places the
// text from its anchor leave it where it was drawn: for the edits whose copy starts elsewhere
// than the image of its start (a mirror image), and for a placed associate.
PointF TextAnchorOfStart(const Program& p, int i, PointF start, double angleDegrees, float size);

}  // namespace tav
