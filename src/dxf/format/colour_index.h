#pragma once
#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

#include "platform/colour.h"

namespace tav {

// The standard DXF colour index: group 62 holds a number 1..255 that every drafting program
// shows as the same RGB colour; 0 means "by block" and 256 "by layer". Row 0 is unused.
// Values are 0xRRGGBB, as the index is usually published (not the program's 0xBBGGRR).
extern const std::array<std::int32_t, 256> kDxfColourIndexRgb;

// The index written for a colour: each palette colour's nearest standard index, the light grey
// 254, and white (7) for white and for any colour outside the palette.
int DxfColourIndexOf(Rgb colour);

// The colour an index 1..255 stands for: 7 and 255 are white, the greys 8, 9 and 250..254 the
// light grey, every other index the palette colour nearest to its RGB value (least squared
// distance, the lower palette row on ties).
Rgb ColourOfDxfIndex(int index);

// A group-62 value: a whole number from -256 to 256, or none. Blanks around it are allowed.
std::optional<int> ReadDxfColourIndex(std::string_view value);

}  // namespace tav
