#include "files/drawing_offset.h"

#include <algorithm>
#include <cmath>

#include "dxf/dxf.h"
#include "files/records.h"

namespace tav {

namespace {

// 10^k, exact for |k| <= 22.
double powerOfTen(int k) {
  double v = 1;
  for (int n = 0; n < std::abs(k); ++n) v *= 10;
  return k < 0 ? 1 / v : v;
}

// The largest power of ten (its exponent) that is not larger than `side`, within 10^-22 .. 10^22.
int powerNotAbove(double side) {
  int k = std::clamp(int(std::floor(std::log10(side))), -22, 22);
  if (k > -22 && powerOfTen(k) > side) --k;
  if (k < 22 && powerOfTen(k + 1) <= side) ++k;
  return k;
}

// v rounded down to a multiple of 10^k, computed with the exact power so that a whole multiple
// stays whole. A v within a billionth of a multiple above it counts as that multiple: a corner a
// file gives in metres comes back from inches with the rounding of the unit's conversion.
double roundDown(double v, int k) {
  const double step = powerOfTen(std::abs(k));
  double multiples = k >= 0 ? v / step : v * step;
  const double whole = std::round(multiples);
  if (std::fabs(multiples - whole) <= 1e-9 * std::max(1.0, std::fabs(whole))) multiples = whole;
  return k >= 0 ? std::floor(multiples) * step : std::floor(multiples) / step;
}

}  // namespace

std::optional<PointD> FarMoveOrigin(const ExtentBox& box, double unit) {
  if (!box.any) return std::nullopt;
  const double larger = std::max(box.xmax - box.xmin, box.ymax - box.ymin);
  const double side = larger > 0 ? larger : unit;
  const double farthest = std::max({std::fabs(box.xmin), std::fabs(box.xmax), std::fabs(box.ymin), std::fabs(box.ymax)});
  if (!(farthest > 100 * side) || !std::isfinite(farthest) || !std::isfinite(side)) return std::nullopt;
  const int k = powerNotAbove(side);
  return PointD{roundDown(box.xmin, k), roundDown(box.ymin, k)};
}

double FarthestOffset() { return 12 * kDxfFarthest; }

DrawingOffset OffsetOfHeader(const EntityRecord& first) {
  if (first.type != kHeaderType || first.angle3 != kOffsetMarker) return {};
  const auto within = [](double v) { return std::fabs(v) <= FarthestOffset(); };  // false for NaN
  if (!within(first.angle1) || !within(first.angle2)) return {};
  return {first.angle1, first.angle2};
}

}  // namespace tav
