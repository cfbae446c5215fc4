#pragma once
#include <cstdint>

namespace tav {

// A colour as the program stores it: 0x00BBGGRR, red in the low byte.
using Rgb = std::int32_t;

constexpr Rgb makeRgb(int r, int g, int b) { return (b << 16) | (g << 8) | r; }
constexpr int redOf(Rgb c) { return c & 0xFF; }
constexpr int greenOf(Rgb c) { return (c >> 8) & 0xFF; }
constexpr int blueOf(Rgb c) { return (c >> 16) & 0xFF; }

constexpr Rgb kWhite = makeRgb(255, 255, 255);
constexpr Rgb kBlack = 0;

// Dash styles of the pen.
enum DashStyle : int { kSolid = 0, kDash = 1, kDot = 2, kDashDot = 3, kDashDotDot = 4 };

}  // namespace tav
