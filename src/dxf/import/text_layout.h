#pragma once
#include <string>

#include "dxf/format/text_height.h"
#include "dxf/read/drawing.h"
#include "dxf/read/text_measure.h"
#include "engine/geometry.h"

namespace tav {

struct Program;
class TextMetrics;

// Lays out the imported text `e` in slot i, which StoreDxfDrawing gave its text, font and angle:
// `first` and `second` are its first and second alignment points in drawing units (the second
// its first when the file gives none), as the drawing holds them once moved (DrawingOffset), in
// 64-bit values. Its size is the file's height x kDxfSizePerFileHeight, the inverse of the
// writer's, and its draw position and anchor follow its justification (group 72) and vertical
// alignment, as FinishDxfImport describes, each worked out in 64-bit values and rounded once. An
// aligned text (group 72 = 3) takes the size at which it is as long as the distance between its
// two points, a fitted one (5) the smaller of that size and its own; both run from the first
// point towards the second, centred between them, their own angle (group 50) set aside; two
// points that coincide leave them at their own size and angle, from the first. A text is taken
// to be 0.8 of the width the text metrics give it in its font. Returns that width, at the size
// the text was given, which the fit to the extents takes again.
float LayOutDxfText(Program& p, int i, const DxfEntity& e, PointD first, PointD second);

// The width of a line of imported text in `font` at a cap height (both in file units), as
// LayOutDxfText takes a text's width: 0.8 of what `metrics` give at the size the text is drawn
// at. `metrics` must outlive the measure.
DxfTextMeasure ImportedTextMeasure(const TextMetrics& metrics, std::string font);

}  // namespace tav
