#pragma once

namespace tav {

struct Program;

// Draws the text entity (type 6) at slot `entity` with its upper-left corner at (x, y), through
// the redraw kit, at its size in drawing units at the current zoom, in the pen colour in force.
void DrawTextEntity(Program& p, int entity, float x, float y);

// Draws the text of the dimension or leader at slot `entity` (types 7 to 10) at (x, y), turned
// by `angleDegrees`, at the height of its arrow size, never underlined.
void DrawDimensionText(Program& p, int entity, float x, float y, double angleDegrees);

// The surface font size in points that shows a text of `size` drawing units at the current
// zoom: points equal to pixels of the text's height.
float SurfaceFontPoints(const Program& p, float size);

}  // namespace tav
