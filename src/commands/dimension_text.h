#pragma once
#include <string>

#include "render/dimension_segments.h"

namespace tav {

struct Program;

// The text of a dimension or leader being made is written at the arrow size, in the current
// text font, through the command kit.

// Sets the drawing surface's font for that text (SetSurfaceTextFont): the current text font,
// at the size in points that equals the pixels the arrow size spans at the current zoom, so the
// text keeps its size in drawing units. The store routines of dimensions and leaders take the
// surface's font name.
void SetupDimensionTextFont(Program& p);

// Writes `text` with its upper-left corner at (x, y), turned by `angleDegrees` (rounded half to
// even to whole degrees), never underlined, in the pen colour in force. The transform and the
// font are taken afresh from the surface first, so a zoom since the last text changes nothing.
// The pen is left as it was.
void WriteDimensionText(Program& p, const std::string& text, float x, float y, double angleDegrees);

// The same, with the pen solid while the text is written and dotted afterwards, as rubber bands
// and typed leader text leave it. An empty text writes nothing.
void DrawNewDimensionText(Program& p, const std::string& text, float x, float y, double angleDegrees);

// The length rotated dimension text is taken to have along its baseline: 0.75 times its
// measured width in the current text font at the arrow size, in drawing units.
float DimensionTextLength(const Program& p, const std::string& text);
// The same length for a stored dimension's text, measured in its own font at its own height.
float DimensionTextLength(const Program& p, const std::string& text, const std::string& font, float height);

// True when a formatted value shows some digit other than 0. A length that formats with only
// zeros ("0", ".00'", ".000\"", "0.000cm") is not worth a dimension.
bool ShowsNonZeroValue(const std::string& text);

// Radial dimensions and leaders end in a level shoulder one arrow size to the right of their
// shoulder point; their text starts 1.2 arrow sizes right of that point and 0.625 arrow sizes
// above it.
DrawPt ShoulderEnd(DrawPt shoulder, float arrow);
DrawPt ShoulderTextPosition(DrawPt shoulder, float arrow);
// Writes a dimension's value or a leader's note level at the text position of that shoulder point.
void WriteShoulderText(Program& p, DrawPt shoulder, const std::string& text);

}  // namespace tav
