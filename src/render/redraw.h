#pragma once
#include <array>

#include "engine/geometry.h"

namespace tav {

struct Program;

// The field pairs entX1/entY1 .. entX5/entY5 of an entity: its points, and for some types other
// values held in the same fields (a text's size and justification, an ellipse's ratio).
using EntityPoints = std::array<PointF, 5>;

// The field pairs as the table holds them for `slot`.
EntityPoints StoredPoints(const Program& p, int slot);

// Draws the entity at `slot` (types 1 to 10) in the pen of its status, with its field pairs
// taken from `fields` and every other field its own. The full redraw passes the stored pairs;
// an edit's rubber band passes the pairs its result will have, so that it shows what the edit
// will store.
void DrawEntity(Program& p, int slot, const EntityPoints& fields);

// Clears the surface, repaints every "on" and "sel" entity within the view, takes the backdrop
// and leaves the preview pen (white, dotted) on the surface.
void RedrawAll(Program& p);

}  // namespace tav
