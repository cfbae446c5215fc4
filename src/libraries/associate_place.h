#pragma once
#include "engine/geometry.h"
#include "files/records.h"

namespace tav {

struct Program;

// "Place Associate": the click that raises the step to 2 copies every member of the current
// associate into the drawing where the preview showed it (moved to the click, mirrored under
// "Reverse", turned by the associate rotation), on the working layer, all in one journal group
// so that one Undo takes the placement back. The group advances even when nothing is placed.
// Step 0 follows: the next click only re-arms the preview, the one after places again. A
// placement the table has no room for is refused whole with the memory message. At any other
// step, or with no associate chosen, a click does nothing. A click with no associate to place
// (none chosen, or its members gone) says kSelectAssociateFirst.
void PlaceAssociateStep(Program& p);
inline constexpr char kSelectAssociateFirst[] = "Select an associate first!";

// The anchor of the text `placed` from the member text at slot `member`: the point from which
// Place Text's rule gives back the start it is drawn at, for its justification and placed angle,
// measured as Text Edit measures a text (the member's text, font, underline and width factor at
// the placed size). So a Text Edit that changes nothing leaves the text where it was placed. A
// text whose width cannot be measured, or whose anchor would leave the float range, stands on
// its start.
PointF PlacedTextAnchor(const Program& p, int member, const EntityRecord& placed);

// Every mouse move at step 1: the backdrop back on the surface, then every member drawn where a
// click at the cursor would place it, in the surface's pen; texts at the zoom's size, turned to
// the nearest whole degree, dimension texts never underlined. Draws nothing at other steps or
// with no associate chosen.
void PlaceAssociatePreview(Program& p);

}  // namespace tav
