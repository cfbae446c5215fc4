#pragma once
#include <string>
#include <string_view>

namespace tav {

// Locale-free number text. None of these depends on the process locale.

// Rounds half to even to a whole number.
double roundHalfEven(double v);
// "000.000": at least three integer digits (zero-padded), exactly three decimals; a negative
// value gets a leading '-'. decimalComma 1 writes ',' for '.'.
std::string formatBox000(double v, int decimalComma = 0);
// "#.00" and "#.000": no leading zero for |v| < 1 (".50", ".500"), exactly two or
// three decimals.
std::string formatHash00(double v);
std::string formatHash000(double v);
// "0.000": at least one integer digit, exactly three decimals.
std::string formatZero000(double v);
// A float as text with at most seven significant digits and no trailing zeros ("12.5", "3"),
// always without an exponent ("0.00001234", "123456800").
std::string formatFloat7(float v);
// A float as the shortest text that reads back as the very same float (at most nine significant
// digits), without an exponent ("123.45678", "0.125", "48").
std::string formatFloatExact(float v);
// Decimal digits of a whole number ("-12").
std::string formatInteger(long long v);
// A whole number (rounded half to even) as decimal digits, for values beyond the integer types.
std::string formatWhole(double v);
// Reads a number written with '.' or ',' as the decimal separator; false when the whole text
// is not a number. Spaces around the number are allowed; infinities and NaN are refused.
bool parseNumber(std::string_view text, double& out);

}  // namespace tav
