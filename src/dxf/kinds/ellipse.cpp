// ELLIPSE, in the world's coordinates.
#include <cmath>
#include <numbers>
#include <optional>

#include "dxf/kinds/kinds.h"

namespace tav {

// Its centre (10, 20, 30) and the end of its major axis from there (11, 21, 31) in the world's
// coordinates; its minor axis the ratio (40) of that, turned a quarter counter-clockwise about
// the extrusion. Whole from parameter 0 to a turn (or any two that are a turn apart or meet), an
// elliptical arc from the start parameter (41) counter-clockwise to the end one (42) otherwise.
// One whose major axis has no length is passed over.
bool ReadDxfEllipse(DxfReading& r) {
  DxfVec centre, major;
  double ratio = 1, start = 0, end = 2 * std::numbers::pi;
  for (const DxfPair& pair : r.groups) {
    switch (pair.code) {
      case 10: centre.x = r.real(pair.value); break;
      case 20: centre.y = r.real(pair.value); break;
      case 30: centre.z = r.real(pair.value); break;
      case 11: major.x = r.real(pair.value); break;
      case 21: major.y = r.real(pair.value); break;
      case 31: major.z = r.real(pair.value); break;
      case 40: ratio = r.real(pair.value); break;
      case 41: start = r.real(pair.value); break;
      case 42: end = r.real(pair.value); break;
      default: break;
    }
  }
  const std::optional<DxfAxes> axes = r.axes();
  if (r.bad || !(Length(major) > 0)) return false;
  const DxfVec minor = ratio * Cross(axes->z, major);
  const DxfMatrix& m = r.at.toWorld;
  const DxfVec c = m.apply(centre), u = m.direction(major), v = m.direction(minor);
  constexpr double kTurn = 2 * std::numbers::pi;
  double span = std::fmod(end - start, kTurn);
  if (span < 0) span += kTurn;
  if (span < 1e-9 || span > kTurn - 1e-9)
    r.out.ellipse(c, u, v);
  else
    r.out.ellipticalArc(c, u, v, start, start + span);
  return true;
}

}  // namespace tav
