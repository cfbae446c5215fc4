#pragma once
#include <array>

#include "database/entity_table.h"
#include "engine/geometry.h"
#include "render/primitives.h"

namespace tav {

struct Program;

// The field pairs entX1/entY1 .. entX5/entY5 of an entity: its points, and for some types other
// values held in the same fields (a text's size and justification, an ellipse's ratio).
using EntityPoints = std::array<PointF, 5>;

// What the per-entity draw takes of an entity besides its text, font and terminator, which it
// reads from the entity's slot: its type, field pairs, radius, the height of a dimension's text
// (its arrow size) and angles.
struct DrawnShape {
  EntityType type = EntityType::Empty;
  EntityPoints pt{};
  float radius = 0, arrowSize = 0;
  double angle1 = 0, angle2 = 0, angle3 = 0;
};

// Draws `shape` (a drawn type, line to angular dimension) in the pen in force through the
// primitives of `inst` (Redraw for the full redraw and the edit previews, Associate for the
// associate preview) and that instance's text kit, with the text, font and terminator of the entity
// at `slot`.
void DrawShape(Program& p, DrawInstance inst, int slot, const DrawnShape& shape);

// The field pairs as the table holds them for `slot`.
EntityPoints StoredPoints(const Program& p, int slot);
// Stores `q` as field pair k (0..4, as StoredPoints numbers them) of `slot`.
void SetStoredPoint(Program& p, int slot, int k, PointF q);

// Draws the entity at `slot` (a drawn type, line to angular dimension) in the pen of its status,
// with its field pairs taken from `fields` and every other field its own. The full redraw passes
// the stored pairs; an edit's rubber band passes the pairs its result will have, so that it shows
// what the edit will store.
void DrawEntity(Program& p, int slot, const EntityPoints& fields);

// Clears the surface, repaints every "on" and "sel" entity within the view, takes the backdrop
// and leaves the preview pen (white, dotted) on the surface.
void RedrawAll(Program& p);

}  // namespace tav
