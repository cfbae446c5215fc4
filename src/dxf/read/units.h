#pragma once
#include <optional>
#include <string_view>

namespace tav {

// The length in inches of one unit of a file by its header's $INSUNITS: 1 inch, 2 foot (12),
// 4 millimetre (1 / 25.4), 5 centimetre (1 / 2.54), 6 metre (1 / 0.0254). Unitless (0), any other
// value and no $INSUNITS at all count as an inch.
double DxfInchesPerUnit(std::optional<std::string_view> insUnits);

}  // namespace tav
