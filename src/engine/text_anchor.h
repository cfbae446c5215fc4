#pragma once
#include <string>

#include "engine/geometry.h"

namespace tav {

struct Program;

// Where a text stands: the rule that places a line of text from the anchor it was placed at, its
// inverse, and the one measure by which every command, edit, placement and file reader applies
// them, so that a text keeps still through whatever places it again.

// How a justification is read wherever a text is placed from its anchor, stood on one or written:
// 1 right, 2 centre, and every other value left, 0 as much as one only a file written elsewhere
// or damaged holds (3, 0.5, -1, not a number), so that such a text stands where it is drawn.
enum class Justification { Left, Right, Centre };
Justification ReadJustification(float justification);

// Where a line of text of measured width `width` starts (its upper-left corner), for the anchor
// it was placed at, its justification (read as ReadJustification reads it) and its angle in
// degrees: left text starts on the anchor, right text ends 0.825 x width and centred text
// 0.375 x width beyond it, measured back along the text.
PointF JustifiedTextStart(PointF anchor, double degrees, float justification, float width);
// The anchor a text that starts at `start` stands on: the point from which JustifiedTextStart
// gives back that start for the same justification, angle and width (up to the rounding of the
// coordinates). A left text's anchor is its start.
PointF JustifiedTextAnchor(PointF start, double degrees, float justification, float width);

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

// Works the anchor of the text at slot i out again from its start, as a drawing read from a file
// stands its texts: along its baseline by its justification, from 0.75 of its drawn length. An
// anchor that would come out beyond the range of a float leaves the one the slot holds, so that
// every number of the drawing is one a file holds. Other types are left alone.
void RecomputeTextAnchor(Program& p, int i);

}  // namespace tav
