#pragma once

namespace tav {

struct Program;

// Whether entity i meets the four criteria of the filter (filtLayer, filtType, filtColour,
// filtStyle). Each criterion at its any-value passes everything: -1 for the layer, type and
// style, the drawing surface's background colour for the colour. filtType 7 stands for every
// dimension type, 7 to 10.
bool PassesPropertyFilter(const Program& p, int i);

}  // namespace tav
