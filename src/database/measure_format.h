#pragma once
#include <string>

namespace tav {

struct Program;

// Formats measValue in the display unit numStyle into Text3: "us" feet, inches and a fraction
// rounded to numTolerance; "2f" feet with two decimals; "3i" inches with three decimals; "br"
// metres and centimetres (',' for '.' when decimalComma is 1). dime1..dime3 receive the parts
// and calc the text while the decimal comma is applied. While funcName is "Measure Distance"
// the entry line receives "Distance = " and the text. measValue is left in the unit shown:
// centimetres after a "br" length, feet after a "2f" length. Areas go through
// FormatAreaMeasurement, which leaves square feet or square metres.
void FormatMeasurement(Program& p);
// The text FormatMeasurement gives a length of `length` drawing units, with the same parts and
// measValue left behind, but never the entry line's message.
std::string FormattedLength(Program& p, float length);
// Formats measValue as an area, given as square drawing units / 144 (so that measValue / 144 is
// square feet), in square feet with two decimals and the foot mark, or in square metres with
// "m" when numStyle is "br".
void FormatAreaMeasurement(Program& p);

}  // namespace tav
