#pragma once
#include <string>

namespace tav {

struct DxfDrawing;
struct Program;

// Turns the drawing StoreDxfDrawing left in the table, whose points and sizes are still those of
// `d` (inches, 64-bit values), into an ordinary drawing:
//  0. A drawing far from the origin is moved near it (DxfFarMoveOf): when the farthest coordinate
//     of the extents of `d`'s entities (their points, circles and arcs with their radii) lies
//     beyond 100 times the extents' larger side in the file's units (a side of 0 counting as one
//     unit), the drawing's offset (drawingOffset) becomes the extents' lower-left corner, each
//     coordinate rounded down to a multiple of the largest power of ten not larger than that side
//     (FarMoveOrigin); else, when a point would step by more than 1/10 inch, the same rule on the
//     box of the bulk of the entities, without the outermost hundredth on each side; else it is
//     none. Each point comes into drawing units as x 12 and y x -12 less the offset, in 64-bit
//     values, rounded to a float once.
//  1. Lines, circles and arcs in drawing units, arcs with their start, end and middle points. Texts
//     laid out from their 64-bit points (LayOutDxfText): size = the file's height x 14.37, the
//     inverse of the writer's, and the file's width factor; its draw position lies 1.063 sizes
//     above its baseline, in every face (platform/text_size.h). A left-justified text (group 72 =
//     0, and any value but those below) starts at its insertion point; a centred (1, or middle 4)
//     or right-justified (2) one is drawn half or all of its drawn length back from the file's
//     alignment point, its anchor where Place Text would put it; a fitted (5) one runs between its
//     two points at its height and the width factor that takes, an aligned (3) one at its width
//     factor and the height that takes. A left-, centre- or right-justified text with a vertical
//     alignment (group 73: 1 bottom, 2 middle, 3 top), and a middle one, are placed from the
//     alignment point alone (the insertion point when the file gives none): the baseline lies below
//     it by the file's height (top) or half of it (middle), above it by a third of that height
//     (bottom, the letters' descent), or below it by a third of the height (middle 4: half the
//     height less the descent). Every text is left, centre or right (0, 2, 1), not underlined, in
//     "Garamond", its radius 1.2 times its measured width times its width factor. Polyline segments
//     become lines, or arcs through the middle point their bulge gives (a positive bulge runs
//     counter-clockwise from start to end); a segment whose points give no arc becomes a line.
//     Ellipses and points are moved into drawing units as they are. The dimensions and leaders
//     drawn from a DIMENSION's points (all five of their points moved and rounded as the others)
//     become the program's own (FinishDxfDimensions), sized and styled by the settings the import
//     started with.
//  2. The current colour and line style are those of the last entity (an angular dimension, whose
//     style field holds its terminators, gives no line style), the text settings (text
//     and arrow size, font, justification) those of the last text; an entity that drawing units
//     cannot hold is set "out".
// Then the view is fitted to the drawing, the row whose state is "Wk :" (row 0 when none is)
// becomes the working layer, the settings display follows the settings, every layer gets a
// layer-name record while slots remain, the Selection List shows the layers, the drawing counts
// as saved and the caption shows its name. When the file held more than the table takes
// (`d.tooMany`), or records found no slot, the entry line shows the memory message; otherwise
// the notes (DxfImportNotes): `note` (what the reader passed over), if any, then "Moved by X, Y to
// keep its detail." (the move in the file's units, written as Save DXF writes a 64-bit number)
// when the drawing was moved, then what keeps less detail.
void FinishDxfImport(Program& p, const DxfDrawing& d, const std::string& note = "");

}  // namespace tav
