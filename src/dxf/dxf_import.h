#pragma once
#include <string>

namespace tav {

struct Program;

// Turns the entities StoreDxfDrawing left in the table (file units) into an ordinary drawing:
//  1. Lines, circles and arcs in drawing units (x 12, y x -12), arcs with their start, end and
//     middle points. Texts laid out: size = the file's height x 18, the inverse of the writer's;
//     a left-justified text (group 72 = 0, and any value but those below) is drawn from its
//     insertion point moved up by its size; a centred (1, or middle 4) or right-justified (2)
//     one keeps the file's alignment point as its anchor, moved up by its size, and is drawn
//     from there back along its baseline as Place Text draws a centred or right-justified line;
//     a fitted (5) or aligned (3) one is centred between its two points. A left-, centre- or
//     right-justified text with a vertical alignment (group 73: 1 bottom, 2 middle, 3 top), and
//     a middle one, are placed from the alignment point alone (the insertion point when the
//     file gives none): the baseline lies below it by the file's height (top) or half of it
//     (middle), above it by a third of that height (bottom, the letters' descent), or below it
//     by a third of the height (middle 4: half the height less the descent). Every text is left,
//     centre or right (0, 2, 1), not underlined, in "Garamond", its radius 0.8 of its width.
//     Polyline segments become lines, or arcs through the middle point their bulge gives (a
//     positive bulge runs counter-clockwise from start to end); a segment whose points give no
//     arc becomes a line. Ellipses and points are moved into drawing units as they are. The
//     dimensions and leaders drawn from a DIMENSION's points become the program's own
//     (FinishDxfDimensions), sized and styled by the settings the import started with.
//  2. The current colour and line style are those of the last entity (an angular dimension, whose
//     style field holds its terminators, gives no line style), the text settings (text
//     and arrow size, font, justification) those of the last text; an entity that drawing units
//     cannot hold is set "out".
// Then the view is fitted to the drawing, the row whose state is "Wk :" (row 0 when none is)
// becomes the working layer, the settings display follows the settings, every layer gets a
// layer-name record while slots remain, the Selection List shows the layers, the drawing counts
// as saved and the caption shows its name. When the file held more than the table takes
// (`leftOut`), or records found no slot, the entry line shows the memory message; otherwise
// `note` (what the reader passed over), if any.
void FinishDxfImport(Program& p, bool leftOut, const std::string& note = "");

}  // namespace tav
