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
// writer's, its width factor the file's (held within the factors a text keeps), and its draw
// position and anchor follow its justification (group 72) and vertical alignment, as
// FinishDxfImport describes, each worked out in 64-bit values and rounded once. A text is drawn
// kDrawnLengthPerMeasured of the width the text metrics give it in its font, times its width
// factor: a centred or right-justified text is drawn half or all of that back from the file's
// alignment point, its anchor where Place Text puts it for that draw position. A fitted text
// (group 72 = 5) takes the width factor, an aligned one (3) the size, at which it is drawn as
// long as the distance between its two points; both run from the first point towards the
// second, their own angle (group 50) set aside; two points that coincide leave them at their own
// size, factor and angle, from the first. Its width allowance is 1.2 times its measured width
// times its factor. Returns the measured width, at the size the text was given, which the fit to
// the extents takes again.
float LayOutDxfText(Program& p, int i, const DxfEntity& e, PointD first, PointD second);

// How long a line of imported text in `font` at a cap height (both in file units) is drawn at a
// width factor of 1: kDrawnLengthPerMeasured of what `metrics` give at the size the text is drawn
// at. `metrics` must outlive the measure.
DxfTextMeasure ImportedTextMeasure(const TextMetrics& metrics, std::string font);

}  // namespace tav
