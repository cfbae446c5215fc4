#pragma once
#include "render/dimension_segments.h"

namespace tav {

struct Program;

// Where a drawing point lands on the printed page: twips from the top-left corner of the
// printable area, x to the right and y downward as in the drawing, through the print job's
// prnScale and offsets.
DrawPt PagePoint(const Program& p, float x, float y);
// A drawing length on the page, in twips.
float PageLength(const Program& p, float length);

// One straight line or one dot on the page in the printer's pen; nothing when a coordinate is
// not a finite number.
void PrintPageLine(Program& p, DrawPt a, DrawPt b);
void PrintPagePoint(Program& p, DrawPt a);

}  // namespace tav
