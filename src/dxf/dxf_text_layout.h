#pragma once
#include <string>

#include "dxf/dxf_mtext.h"

namespace tav {

struct Program;
class TextMetrics;

// A text's height in the file (its capital letters) is two thirds of the size it is drawn at; in
// drawing units that size is 18 times the height in inches.
inline constexpr double kDxfCapHeight = 2.0 / 3.0;
inline constexpr float kDxfSizePerFileHeight = 18.0f;

// Lays out the imported text of slot i, which StoreDxfDrawing left in file units: its points in
// drawing units (x 12, y x -12), its size the file's height x 18, the inverse of the writer's,
// and its draw position and anchor by its justification (group 72) and vertical alignment, as
// FinishDxfImport describes. An aligned text (group 72 = 3) takes the size at which it is as
// long as the distance between its two points, a fitted one (5) the smaller of that size and its
// own; both run from the first point towards the second, centred between them, their own angle
// (group 50) set aside; two points that coincide leave them at their own size and angle, from the
// first. A text is taken to be 0.8 of the width the text metrics give it in its font. Returns
// that width, at the size the text was given, which the fit to the extents takes again.
float LayOutDxfText(Program& p, int i);

// The width of a line of imported text in `font` at a cap height (both in file units), as
// LayOutDxfText takes a text's width: 0.8 of what `metrics` give at the size the text is drawn
// at. `metrics` must outlive the measure.
DxfTextMeasure ImportedTextMeasure(const TextMetrics& metrics, std::string font);

}  // namespace tav
