#pragma once
#include <cstdint>
#include <vector>

#include "platform/colour.h"
#include "render/dimension_segments.h"

namespace tav {

struct Program;

// The line work of the selection on the page, then the end of the job: the page goes out,
// the selection is released, the view window is read back from the drawing surface and the
// drawing is repainted. The closing steps run even without a printer. A page that went into a
// file leaves "Printed to <file>" in the entry line, one that could not be written "File not
// saved!".
void PrintLineWork(Program& p);
// The closing steps alone: the selection released, the view window read back from the drawing
// surface, the drawing repainted.
void EndPrintJob(Program& p);

// The pen width, in dots of 1/600 inch, that a colour prints with; 0 for a colour outside the
// eight of the palette (the pen keeps its width).
int PrintPenWidth(Rgb colour);
// Sets the printer's pen to the width of the colour; a colour outside the palette leaves it.
void SetPrintPenWidth(Program& p, Rgb colour);

// Whether piece 1..8 of every eight is left blank in a line style (0 Solid .. 4 Dash-Dot-Dot;
// any other style blanks nothing).
bool BlankPiece(int style, int piece);

// The run lengths of a line style: `piece` long pieces drawn and left blank in turn, beginning
// with one drawn, over a cycle of eight pieces; empty for Solid and any style outside 1..4.
std::vector<float> DashPattern(int style, float piece);

// A line from a to b on the page, solid or in its style's pattern of pieces of about 1/200 of
// the page width, at least 16 of them; the last two pieces always print.
void PrintPatternedLine(Program& p, DrawPt a, DrawPt b, int style);
// An arc on the page, counter-clockwise from `start` to `end` (radians), patterned by `style` in
// pieces of two degrees (at least 8 pieces); the last two pieces always print.
void PrintArc(Program& p, DrawPt centre, float radius, double start, double end, int style);
// An ellipse on the page from the end of its first axis counter-clockwise, patterned by `style`
// in 90 pieces to each half.
void PrintEllipse(Program& p, DrawPt axisEnd, DrawPt centre, float ratio, int style);

}  // namespace tav
