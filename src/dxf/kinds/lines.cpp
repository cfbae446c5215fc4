// LINE and POINT, in the world's coordinates.
#include <optional>

#include "dxf/kinds/kinds.h"

namespace tav {

namespace {

// A point of the world's coordinates given by the groups `code`, `code` + 10 and `code` + 20;
// its z is read only when the placement shows it in plan.
struct WorldPoint {
  DxfVec p;
  std::optional<std::string_view> z;

  bool take(DxfReading& r, const DxfPair& pair, int code) {
    if (pair.code == code) p.x = r.real(pair.value);
    else if (pair.code == code + 10) p.y = r.real(pair.value);
    else if (pair.code == code + 20) z = pair.value;
    else return false;
    return true;
  }
  DxfVec at(DxfReading& r) {
    p.z = r.realAlong(z, r.at.toWorld.z);
    return p;
  }
};

}  // namespace

// In the world's coordinates.
bool ReadDxfLine(DxfReading& r) {
  WorldPoint a, b;
  for (const DxfPair& pair : r.groups)
    if (!a.take(r, pair, 10)) b.take(r, pair, 11);
  const DxfVec start = a.at(r), end = b.at(r);
  if (r.bad) return false;
  r.out.line(r.at.toWorld, start, end);
  return true;
}

// In the world's coordinates.
bool ReadDxfPoint(DxfReading& r) {
  WorldPoint a;
  for (const DxfPair& pair : r.groups) a.take(r, pair, 10);
  const DxfVec p = a.at(r);
  if (r.bad) return false;
  r.out.point(r.at.toWorld, p);
  return true;
}

}  // namespace tav
