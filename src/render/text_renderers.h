#pragma once
#include <string>

namespace tav {

struct Program;
class TextKit;

// Draws the text of the entity at slot `entity`, in its font, with its upper-left corner at
// (x, y), `size` drawing units high at the current zoom, turned by `angleDegrees` to the nearest
// whole degree, through `kit`, solid in the pen colour in force; the pen is left dotted.
// `dimensionText` is set for the text of a dimension or leader.
void DrawEntityText(Program& p, TextKit& kit, int entity, float x, float y, float size, double angleDegrees,
                    bool dimensionText);

// Draws the text of the dimension or leader at slot `entity` (types 7 to 10) at (x, y), turned
// by `angleDegrees`, at the height of its arrow size, never underlined.
void DrawDimensionText(Program& p, int entity, float x, float y, double angleDegrees);

// The surface font size in points that shows a text of `size` drawing units at the current
// zoom: points equal to pixels of the text's height.
float SurfaceFontPoints(const Program& p, float size);

// Sets the drawing surface's font and the command kit's to `font` at the size in points that
// shows text `size` drawing units high at the current zoom. A size that cannot be formed (a
// view of no width) leaves the size as it was.
void SetSurfaceTextFont(Program& p, const std::string& font, float size);

}  // namespace tav
