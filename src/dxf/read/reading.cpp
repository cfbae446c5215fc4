/*
 * Reads the groups that every kind of record shares, and gives a record's reader its axes, its
 * plane map and its decoded text. DxfCommon::take handles one pair at a time, and ReadDxfCommon
 * folds all of a record's groups into it, so a repeated code keeps its last value. plane goes
 * through axes, so an extrusion with no direction both marks the reading bad and yields no map.
 */
#include "dxf/read/reading.h"

#include "dxf/format/colour_index.h"
#include "dxf/read/interpreter.h"

namespace tav {

bool DxfCommon::take(const DxfPair& pair) {
  // A component that is no number keeps its earlier value, the default 0, 0, 1 at first, and sets
  // bad.
  const auto coordinate = [&](double& into) {
    if (const std::optional<double> v = ReadDxfReal(pair.value)) into = *v;
    else bad = true;
  };
  switch (pair.code) {
    case 8: layer = pair.value.empty() ? "0" : pair.value; return true;
    case 6: lineType = pair.value; return true;
    case 62: colour = ReadDxfColourIndex(pair.value); return true;
    // Only the value 1 sets these flags; any other value, or text that is no number, sets them to
    // false.
    case 60: invisible = ReadDxfInt(pair.value) == 1; return true;
    case 67: paper = ReadDxfInt(pair.value) == 1; return true;
    case 210: coordinate(extrusion.x); return true;
    case 220: coordinate(extrusion.y); return true;
    case 230: coordinate(extrusion.z); return true;
    default: return false;
  }
}

DxfCommon ReadDxfCommon(std::span<const DxfPair> groups) {
  DxfCommon c;
  // The result of take is dropped, so groups of the record's own kind pass by unread here.
  for (const DxfPair& pair : groups) c.take(pair);
  return c;
}

std::optional<DxfAxes> DxfReading::axes() {
  const std::optional<DxfAxes> a = AxesOfExtrusion(common.extrusion);
  if (!a) bad = true;
  return a;
}

std::optional<DxfPlaneMap> DxfReading::plane(std::optional<std::string_view> elevation) {
  const std::optional<DxfAxes> a = axes();
  if (!a) return std::nullopt;
  // The elevation is read only when the plane's normal, taken to the world, has an x or y part;
  // for a plane parallel to the plan it is 0.
  return PlaneMapOf(at.toWorld, *a, realAlong(elevation, at.toWorld.direction(a->z)));
}

std::string DxfReading::text(std::string_view raw) const { return interpreter.decode(raw); }

}  // namespace tav
