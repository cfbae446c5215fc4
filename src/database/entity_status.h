#pragma once
#include <cstdint>
#include <string>
#include <string_view>

namespace tav {

// An entity's status: "" never written, "on" shown, "sel" selected, "off" on a hidden layer,
// "out" removed. Kept as an enum inside and spelled out at the file boundary.
enum class Status : std::uint8_t { Empty, On, Sel, Off, Out };

std::string_view statusText(Status s);
// Unknown text reads as Empty.
Status statusFromText(std::string_view text);

}  // namespace tav
