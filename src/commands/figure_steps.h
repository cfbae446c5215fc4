#pragma once
#include "engine/point_registers.h"
#include "engine/geometry.h"

namespace tav {

struct Program;

// What the shape commands share between their steps.

// The first point of a figure: the prompt for the next one, and P1 and P2 on the base point.
void TakeFirstPoint(Program& p);

// The steps of a figure through three points: the first and second are taken, the last goes
// to `finish`, which stores the figure, or answers false when no circle passes through the
// three points; the last point is then asked for again.
void ThreePointStep(Program& p, bool (*finish)(Program&));

// The rubber band before the second point: the line from the first point P1 to the cursor.
void LineFromFirstPoint(Program& p);

// The end of a figure once it is stored: no radius pending, step 0, the prompt for the next
// figure of the same function, and the preview pen back.
void EndFigure(Program& p);

}  // namespace tav
