#pragma once
#include <string>

namespace tav {

// Computed reals of a DXF file: the shortest text of at most 7 significant digits for a 32-bit
// value and 15 for a 64-bit one, trailing zeros and a bare decimal point dropped ("12", "-0.5",
// "2.666667"), "." as the decimal point whatever the locale, the exponent form with a capital E
// from 1E+07 (1E+15) up and below 1E-04 ("1.5E+07"), and "0" for a negative zero.
void AppendDxfReal(std::string& out, float v);
void AppendDxfReal(std::string& out, double v);

}  // namespace tav
