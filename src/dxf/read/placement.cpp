/*
 * Places an entity's own coordinates in the world and in plan. AxesOfExtrusion turns an extrusion
 * into the entity's axes; PlaneMapOf composes those axes and an elevation with a placement's
 * toWorld. It also sorts the resulting map into similar or not, mirrored or not, scale and turn,
 * which lets emitters draw true circles and arcs or fall back to ellipses. The angle helpers keep
 * whole quarter turns exact.
 */
#include "dxf/read/placement.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace tav {

namespace {

// For example, 1e-13 and 0 count as close through the absolute floor, while 1e-11 and 0 do not.
bool closeInPlacement(double a, double b) { return std::fabs(a - b) <= std::max(1e-9 * std::max(std::fabs(a), std::fabs(b)), 1e-12); }

DxfVec unitAxis(DxfVec v) { return (1 / Length(v)) * v; }

}  // namespace

std::optional<DxfAxes> AxesOfExtrusion(DxfVec extrusion) {
  if (extrusion.x == 0 && extrusion.y == 0 && extrusion.z > 0 && std::isfinite(extrusion.z)) return DxfAxes{};
  const double length = Length(extrusion);
  if (!(length > 0) || !std::isfinite(length)) return std::nullopt;
  const DxfVec z = (1 / length) * extrusion;
  if (closeInPlacement(z.x, 0) && closeInPlacement(z.y, 0) && closeInPlacement(z.z, 1)) return DxfAxes{};
  constexpr double kOneOver64 = 1.0 / 64;
  const DxfVec x = std::fabs(z.x) < kOneOver64 && std::fabs(z.y) < kOneOver64 ? unitAxis(Cross({0, 1, 0}, z))
                                                                             : unitAxis(Cross({0, 0, 1}, z));
  return DxfAxes{x, unitAxis(Cross(z, x)), z};
}

DxfCosSin CosSinOfDegrees(double degrees) {
  const double withinTurn = std::fmod(degrees, 360.0);
  // fmod keeps the sign: -90 gives int(-1) + 4 = 3, which is (0, -1).
  if (std::fmod(withinTurn, 90.0) == 0) {
    static constexpr DxfCosSin kQuarters[] = {{1, 0}, {0, 1}, {-1, 0}, {0, -1}};
    return kQuarters[(int(withinTurn / 90) + 4) % 4];
  }
  const double r = degrees * (std::numbers::pi / 180);
  return {std::cos(r), std::sin(r)};
}

double WrapDegrees(double degrees) {
  const double a = std::fmod(degrees, 360.0);
  return a < 0 ? a + 360 : a;
}

double DegreesOfDirection(double x, double y) {
  if (y == 0) return x < 0 ? 180 : 0;
  if (x == 0) return y > 0 ? 90 : 270;
  return WrapDegrees(std::atan2(y, x) * (180 / std::numbers::pi));
}

DxfPlaneMap PlaneMapOf(const DxfMatrix& toWorld, const DxfAxes& axes, double elevation) {
  DxfPlaneMap m;
  m.x = toWorld.direction(axes.x);
  m.y = toWorld.direction(axes.y);
  m.origin = toWorld.apply(elevation * axes.z);
  const double ax = m.x.x, ay = m.x.y, bx = m.y.x, by = m.y.y;
  const double la = std::sqrt(ax * ax + ay * ay), lb = std::sqrt(bx * bx + by * by);
  // For example, plan axes (2, 0) and (0, -2) give similar, mirrored, scale 2 and turn 0.
  m.similar = la > 0 && closeInPlacement(la, lb) && std::fabs(ax * bx + ay * by) <= 1e-9 * la * lb;
  m.mirrored = ax * by - ay * bx < 0;
  m.scale = la;
  m.turn = DegreesOfDirection(ax, ay);
  return m;
}

}  // namespace tav
