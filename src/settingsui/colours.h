#pragma once
#include <array>
#include <cstdint>
#include <string_view>

#include "platform/colour.h"

namespace tav {

// The eight colours an entity can be given, in the order of their numbers: the Line Width
// menu, the filter dialog's Color menu, the printer's pen widths and the DXF colour numbers
// all read them here. The number before the colon of a name is the colour's number.
struct ColourRow {
  int number;
  std::string_view name;
  Rgb value;
};
inline constexpr std::array<ColourRow, 8> kColourTable = {{
    {1, "1:Blue", makeRgb(0, 0, 255)},
    {2, "2:Green", makeRgb(0, 255, 0)},
    {3, "3:Aqua", makeRgb(0, 255, 255)},
    {4, "4:Red", makeRgb(255, 0, 0)},
    {5, "5:Purple", makeRgb(255, 0, 255)},
    {6, "6:Brown", makeRgb(255, 128, 0)},
    {7, "7:Yellow", makeRgb(255, 255, 0)},
    {8, "8:White", makeRgb(255, 255, 255)},
}};

// The light grey white is read as from outside: a DXF file's colour 8 becomes it (and it is
// written back as 8), and a drawing file's entity of this colour is read as "8:White".
inline constexpr Rgb kLightGrey = makeRgb(224, 224, 224);

// The five line styles by code (the pen dash styles of the drawing surface); the caption is
// also what the line-settings box shows.
struct LineStyleRow {
  std::int16_t code;
  std::string_view caption;
};
inline constexpr std::array<LineStyleRow, 5> kLineStyleTable = {{
    {0, "Solid"},
    {1, "Dash"},
    {2, "Dot"},
    {3, "Dash-Dot"},
    {4, "Dash-Dot-Dot"},
}};

// The row of a colour value, or null for a value that is none of the eight.
const ColourRow* ColourOfValue(Rgb value);
// The row of a line-style code, or null for a code outside 0..4.
const LineStyleRow* LineStyleOfCode(int code);

}  // namespace tav
