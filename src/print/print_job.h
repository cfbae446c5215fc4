#pragma once

namespace tav {

struct Program;

// The print job: the selection on one page at the scale the Print Scale dialog settled
// (prnFactor), centred; the banner, every text at its own angle, then the line work and the
// end of the job. With nothing selected any more it prints nothing and says so in the entry
// line.
void PrintDrawing(Program& p);

// The page mapping for the selection extents held in the view window: prnScale fits the
// selection into the printable area less half an inch each way (times prnFactor), and the
// offsets centre it. A selection without width or height prints at 120 x prnFactor twips per
// drawing unit (full size at factor 1).
void FitSelectionToPage(Program& p);

}  // namespace tav
