// Placeholder until the locale-free number text lands.
#include "database/number_text.h"

#include <cmath>
#include <cstdio>

namespace tav {

double roundHalfEven(double v) { return std::nearbyint(v); }
std::string formatBox000(double v, int decimalComma) {
  char buf[64];
  std::snprintf(buf, sizeof buf, "%07.3f", v);
  std::string s = buf;
  if (decimalComma == 1)
    for (char& c : s)
      if (c == '.') c = ',';
  return s;
}
std::string formatHash00(double v) { return formatBox000(v); }
std::string formatHash000(double v) { return formatBox000(v); }
std::string formatZero000(double v) { return formatBox000(v); }
std::string formatFloat7(float v) { return std::to_string(v); }
bool parseNumber(const std::string&, double&) { return false; }

}  // namespace tav
