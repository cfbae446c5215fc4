#include "engine/typed_number.h"

#include <cmath>
#include <limits>
#include <string>

#include "database/number_text.h"
#include "database/units.h"

namespace tav {

namespace {

// The number rounded half to even, when it fits the integer type T.
template <typename T>
std::optional<T> readWhole(std::string_view text) {
  double v = 0;
  if (!parseNumber(text, v)) return std::nullopt;
  const double whole = roundHalfEven(v);
  if (whole < double(std::numeric_limits<T>::min()) || whole > double(std::numeric_limits<T>::max()))
    return std::nullopt;
  return T(whole);
}

// One part of a typed distance as a 32-bit float: 0 when it is empty or does not read; none
// when it reads but lies beyond the float range.
std::optional<double> distancePart(const std::string& digits) {
  double v = 0;
  if (!parseNumber(digits, v)) return 0.0;
  if (std::fabs(v) > double(std::numeric_limits<float>::max())) return std::nullopt;
  return double(float(v));
}

}  // namespace

std::optional<double> ReadTypedDouble(std::string_view text) {
  double v = 0;
  if (!parseNumber(text, v)) return std::nullopt;
  return v;
}

std::optional<float> ReadTypedFloat(std::string_view text) {
  const auto v = ReadTypedDouble(text);
  if (!v || std::fabs(*v) > double(std::numeric_limits<float>::max())) return std::nullopt;
  return float(*v);
}

std::optional<std::int16_t> ReadTypedInt16(std::string_view text) { return readWhole<std::int16_t>(text); }

std::optional<std::int32_t> ReadTypedInt32(std::string_view text) { return readWhole<std::int32_t>(text); }

std::optional<float> ReadTypedDistance(std::string_view text, bool metric) {
  const double partsPerLead = metric ? 100.0 : 12.0;  // centimetres per metre, inches per foot
  double sign = 1;
  std::optional<double> lead = 0.0;  // feet or metres, counted in inches or centimetres
  bool leadSeen = false;
  std::string digits;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (c == '-') {
      if (i == 0) sign = -1;  // elsewhere a separator only
    } else if (c == '\'') {
      if (leadSeen) continue;
      leadSeen = true;
      lead = distancePart(digits);
      if (lead) *lead *= partsPerLead;
      digits.clear();
    } else {
      digits += c;
    }
  }
  const std::optional<double> trail = distancePart(digits);  // inches or centimetres
  if (!lead || !trail) return std::nullopt;
  const double units = sign * (*lead + *trail) * (metric ? kUnitsPerCm : kUnitsPerInch);
  if (!std::isfinite(units) || std::fabs(units) > double(std::numeric_limits<float>::max())) return std::nullopt;
  return float(units);
}

}  // namespace tav
