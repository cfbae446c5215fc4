/*
 * Writes a real through std::to_chars in general format, at 7 significant digits for a float and
 * 15 for a double, with either zero written as a bare "0".
 */
#include "dxf/dxf_number.h"

#include <charconv>

namespace tav {

namespace {

template <typename Real>
void appendGeneral(std::string& out, Real v, int digits) {
  if (v == 0) {  // also the -0 that 0 / -12 gives
    out += '0';
    return;
  }
  char buffer[40];
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, v, std::chars_format::general, digits);
  // std::to_chars writes a lowercase exponent letter, the only 'e' it can produce.
  for (char* c = buffer; c != result.ptr; ++c)
    if (*c == 'e') *c = 'E';
  out.append(buffer, result.ptr);
}

}  // namespace

void AppendDxfReal(std::string& out, float v) { appendGeneral(out, v, 7); }
void AppendDxfReal(std::string& out, double v) { appendGeneral(out, v, 15); }

}  // namespace tav
