/*
 * Reads DXF group values as numbers, rejecting reals a float cannot hold and turning unreadable
 * integers into 0.
 */
#include "dxf/format/values.h"

#include <cmath>
#include <cstdint>
#include <limits>

#include "database/number_text.h"
#include "engine/typed_number.h"

namespace tav {

std::optional<double> ReadDxfReal(std::string_view value) {
  double v = 0;
  // 1e39 parses and is finite but exceeds float's maximum, so it gives none.
  if (!parseNumber(value, v) || !std::isfinite(v) || std::fabs(v) > std::numeric_limits<float>::max())
    return std::nullopt;
  return v;
}

int ReadDxfInt(std::string_view value) {
  const std::optional<std::int32_t> v = ReadTypedInt32(value);
  return v ? *v : 0;
}

}  // namespace tav
