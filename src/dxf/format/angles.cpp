#include "dxf/format/angles.h"

#include <cmath>
#include <numbers>

#include "engine/geometry.h"

namespace tav {

namespace {

// The axis directions by quarter turns, the whole turn last.
constexpr double kAxisRadians[] = {0, kHalfPi, kPi, kThreeHalfPi, kTwoPi};

}  // namespace

double DxfDegreesToRadians(double degrees) {
  // The direction within one turn: an axis when it is a whole number of quarter turns.
  const double withinTurn = std::fmod(std::fabs(degrees), 360.0);
  if (std::fmod(withinTurn, 90.0) == 0) return std::copysign(kAxisRadians[int(withinTurn / 90)], degrees);
  return degrees * (std::numbers::pi / 180);
}

double RadiansToDxfDegrees(double radians) {
  for (int quarters = 0; quarters < 5; ++quarters)
    if (std::fabs(radians) == kAxisRadians[quarters]) return std::copysign(90.0 * quarters, radians);
  return radians * (180 / std::numbers::pi);
}

}  // namespace tav
