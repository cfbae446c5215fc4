#pragma once
#include <cstdint>
#include <optional>
#include <string_view>

namespace tav {

// Readers of whole values from text: the entry line's and the DXF file's. Each reads the whole
// text as a decimal number ("." as the decimal point, an optional leading sign) and converts it
// to its target's type; none when the text is not a number or the number does not fit the type.

std::optional<double> ReadTypedDouble(std::string_view text);
// A 32-bit float; a number beyond the float range does not fit.
std::optional<float> ReadTypedFloat(std::string_view text);
std::optional<std::int16_t> ReadTypedInt16(std::string_view text);
// Rounded to the nearest whole number, a half to the even neighbour.
std::optional<std::int32_t> ReadTypedInt32(std::string_view text);

// A typed distance in drawing units (1/12 inch). The text before the first "'" is feet (metres
// when metric), the rest inches (centimetres); a "-" at the start makes the distance negative,
// elsewhere it only separates the parts (5'-6); a second "'" is ignored; a part that does not
// read counts as 0. So 5'6, 5'-6 and 66 are all 792 units. Metric uses the exact inch: units =
// centimetres x 12 / 2.54. None when a part or the result lies beyond the float range.
std::optional<float> ReadTypedDistance(std::string_view text, bool metric);

}  // namespace tav
