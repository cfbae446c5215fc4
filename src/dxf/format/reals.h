#pragma once
#include <string>

namespace tav {

// How the program's reading takes a number of a DXF file back into a 32-bit field of the
// drawing: times `scale`, less `offset`, in 64-bit values, rounded to a float once. A file's x
// coordinate comes back times 12 less the drawing's offset x, a y coordinate times -12 less its
// offset y (DxfReadBackX, DxfReadBackY), a length times 12, a text height times 14.37.
struct DxfReadBack {
  double scale = 12, offset = 0;
  // The number in the drawing's units, before it is rounded.
  double exact(double v) const { return v * scale - offset; }
  float operator()(double v) const { return float(exact(v)); }
};
inline DxfReadBack DxfReadBackX(double offsetX) { return {12, offsetX}; }
inline DxfReadBack DxfReadBackY(double offsetY) { return {-12, offsetY}; }

// Computed reals of a DXF file: the shortest text of at most 7 significant digits for a 32-bit
// value and 15 for a 64-bit one, trailing zeros and a bare decimal point dropped ("12", "-0.5",
// "2.666667"), "." as the decimal point whatever the locale, the exponent form with a capital E
// from 1E+07 (1E+15) up and below 1E-04 ("1.5E+07"), and "0" for a negative zero.
void AppendDxfReal(std::string& out, float v);
void AppendDxfReal(std::string& out, double v);

// A number that the drawing holds in a 32-bit field, worked out in 64 bits as the file gives it
// (a coordinate with the drawing's offset added back, a length, a text height): written with the
// fewest significant digits, from `fewest` up to 17, whose text the program's reading
// (ReadDxfReal, then `back`) takes back to the float that `v` itself comes back to; with 17 when
// none does. Every try rounds v itself, so that 7 digits are the nearest 7-digit number to v (815.984
// for a float 9791.808 divided by 12, where the float nearest to v would give 815.9839), laid out
// as AppendDxfReal writes a float. From 15 on (a value worked out in 64 bits) the digits are those
// of v, as AppendDxfReal writes a double.
void AppendDxfReal(std::string& out, double v, DxfReadBack back, int fewest = 7);

}  // namespace tav
