#pragma once
#include <initializer_list>
#include <span>

#include "platform/colour.h"

namespace tav {
struct Program;
}

namespace tav::test {

// Fills slots 1..count with a deterministic mix of shown entities spread over 0..width by
// 0..height drawing units: lines (a third of them dashed), circles, arcs, texts at 0, 30, 60
// and 90 degrees, and ortho dimensions, in four colours. Sets entCount; the view is the
// caller's.
void FillMixedDrawing(Program& p, int count, float width, float height);

// Writes the field pairs of `slot` in the order X1, Y1, X2, Y2 ... Y5; values past the tenth
// are not written.
void SetFieldPairs(Program& p, int slot, std::span<const float> values);

// Appends a shown entity of a type and colour in the "DejaVu Sans" font at entCount, its points
// given in the order X1, Y1, X2, Y2 ... Y5, and returns its slot.
int AddShownEntity(Program& p, int type, Rgb colour, std::initializer_list<float> points);

}  // namespace tav::test
