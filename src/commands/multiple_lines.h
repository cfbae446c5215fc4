#pragma once

namespace tav {

struct Program;

// Multiple-line styles: a style is the rows of the MultiLineTable that carry its name, one per
// member line, each at a signed offset to the right of the reference line (as seen on the
// screen), in its own colour and line style.

// "Create Multiple Lines", the click on the reference point once the new name is accepted:
// every selected line becomes a member of the style mlCurrent, at the offset of its first point
// from the reference line through the click along the first selected line. The selection is
// dropped, the function returns to lastFunc and the Selection List offers the style names. The
// new style stays current; with no line selected none is ("??????").
// A style that would not fit in the table's 1000 rows is refused whole with the memory message.
void CreateMultipleLinesStep(Program& p);

// "Multiple Lines", with the style mlCurrent: the clicks are the corners of a reference path.
// Each segment is stored, one line per member in one journal group, once the point after it
// gives the direction its end is mitred to; ending the function drops the segment under way.
// With no style to draw (none chosen, or its rows removed) nothing is stored and every point says
// kSelectStyleFirst.
void MultipleLinesStep(Program& p);
inline constexpr char kSelectStyleFirst[] = "Select a style first!";
// The members along the segment under way, and from the second point on along the next one
// too, mitred at the corner between them.
void MultipleLinesPreview(Program& p);

}  // namespace tav
