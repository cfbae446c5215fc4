#pragma once

namespace tav {

struct Program;

// Create Hatch, once a new name is in htCurrent: the first click is the cell's upper-left
// corner, the pattern's base point; the second its lower-right corner, which gives the cell
// step (any sign or size). Every selected line, circle, arc and point becomes one row of the
// new hatch, relative to the base point, in entity order; the selection is released, the
// drawing is left unchanged and the Selection List offers the hatches for placing. The new hatch
// stays current; with no row made none is ("??????"). A hatch that would pass row 999 is refused
// whole with the memory message. Clicks before a name are held at
// step 1.
void CreateHatchStep(Program& p);

}  // namespace tav
