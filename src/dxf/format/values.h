#pragma once
#include <optional>
#include <string_view>

namespace tav {

// A number group of an entity: a finite number that a 32-bit field can hold (either decimal
// separator, blanks around it); none for any other text.
std::optional<double> ReadDxfReal(std::string_view value);

// A whole-number group (flags, counts): the number rounded to the nearest whole one, 0 for a text
// that is none.
int ReadDxfInt(std::string_view value);

// The farthest a coordinate may lie from the origin, and the longest a length may be, in inches:
// the drawing computes in 32-bit numbers, whose squares must stay numbers.
inline constexpr double kDxfFarthest = 1e18;

}  // namespace tav
