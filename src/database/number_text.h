#pragma once
#include <string>

namespace tav {

// Locale-free number text. None of these depends on the process locale.

// Rounds half to even to a whole number.
double roundHalfEven(double v);
// "000.000": at least three integer digits (zero-padded), exactly three decimals; a negative
// value gets a leading '-'. decimalComma 1 writes ',' for '.'.
std::string formatBox000(double v, int decimalComma = 0);
// "#.00" and "#.000": no leading zero for |v| < 1 (".5"), exactly two or three decimals.
std::string formatHash00(double v);
std::string formatHash000(double v);
// "0.000": at least one integer digit, exactly three decimals.
std::string formatZero000(double v);
// A float as text with at most seven significant digits and no trailing zeros ("12.5", "3").
std::string formatFloat7(float v);
// Reads a number written with '.' or ',' as the decimal separator; false when the whole text
// is not a number.
bool parseNumber(const std::string& text, double& out);

}  // namespace tav
