// CIRCLE and ARC, in their own plane at the elevation of their centre's z.
#include <cmath>
#include <optional>

#include "dxf/kinds/kinds.h"

namespace tav {

namespace {

// An ARC angle in degrees with its whole turns dropped; what is left of a turn above 359.9999
// degrees counts as 0.
double arcDegrees(double degrees) {
  if (degrees >= 360) degrees = std::fmod(degrees, 360.0);
  return degrees > 359.9999 ? 0 : degrees;
}

struct CircleGroups {
  double x = 0, y = 0, radius = 0, start = 0, end = 0;
  std::optional<std::string_view> z;
};

CircleGroups readCircleGroups(DxfReading& r, bool arc) {
  CircleGroups c;
  for (const DxfPair& pair : r.groups) {
    switch (pair.code) {
      case 10: c.x = r.real(pair.value); break;
      case 20: c.y = r.real(pair.value); break;
      case 30: c.z = pair.value; break;
      case 40: c.radius = r.real(pair.value); break;
      case 50: if (arc) c.start = arcDegrees(r.real(pair.value)); break;
      case 51: if (arc) c.end = arcDegrees(r.real(pair.value)); break;
      default: break;
    }
  }
  return c;
}

}  // namespace

bool ReadDxfCircle(DxfReading& r) {
  const CircleGroups c = readCircleGroups(r, false);
  const std::optional<DxfPlaneMap> plane = r.plane(c.z);
  if (r.bad) return false;
  r.out.circle(*plane, c.x, c.y, c.radius);
  return true;
}

bool ReadDxfArc(DxfReading& r) {
  const CircleGroups c = readCircleGroups(r, true);
  const std::optional<DxfPlaneMap> plane = r.plane(c.z);
  if (r.bad) return false;
  r.out.arc(*plane, c.x, c.y, c.radius, c.start, c.end);
  return true;
}

}  // namespace tav
