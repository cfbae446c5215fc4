// SOLID and TRACE, in their own plane; 3DFACE, in the world's coordinates: the edges of each.
#include <array>
#include <optional>

#include "dxf/kinds/kinds.h"

namespace tav {

namespace {

// The four corners of a SOLID, TRACE or 3DFACE (groups 10 to 13, with 20 to 23 and 30 to 33), each
// z as the file gives it, if it does. A fourth corner the file leaves out is the third: the
// figure is a triangle.
struct FaceCorners {
  std::array<DxfVec, 4> at;
  std::array<std::optional<std::string_view>, 4> z;
  bool fourth = false;

  // Takes the group when it is a corner's.
  bool take(DxfReading& r, const DxfPair& pair) {
    const int corner = pair.code % 10, axis = pair.code / 10;
    if (pair.code < 10 || pair.code > 33 || corner > 3) return false;
    if (axis == 1) at[corner].x = r.real(pair.value);
    if (axis == 2) at[corner].y = r.real(pair.value);
    if (axis == 3) z[corner] = pair.value;
    fourth = fourth || corner == 3;
    return true;
  }
  // The corners with their z read along `up`, the direction of the world the file's z goes in.
  std::array<DxfVec, 4> read(DxfReading& r, DxfVec up, std::optional<std::string_view> elevation) {
    std::array<DxfVec, 4> p = at;
    for (std::size_t k = 0; k < p.size(); ++k) p[k].z = r.realAlong(z[k] ? z[k] : elevation, up);
    if (!fourth) p[3] = p[2];
    return p;
  }
};

// The edge from a to b, unless they are one point.
void faceEdge(DxfReading& r, const DxfMatrix& m, DxfVec a, DxfVec b) {
  if (!(a == b)) r.out.line(m, a, b);
}

}  // namespace

// Its corners in its own plane (at the elevation of group 38 where a corner gives no z) taken in
// the order 1, 2, 4, 3, as other programs fill it; three of them when the fourth is the third.
bool ReadDxfSolid(DxfReading& r) {
  FaceCorners corners;
  std::optional<std::string_view> elevation;
  for (const DxfPair& pair : r.groups)
    if (!corners.take(r, pair) && pair.code == 38) elevation = pair.value;
  const std::optional<DxfAxes> axes = r.axes();
  if (r.bad) return false;
  const DxfMatrix m = r.at.toWorld.after({axes->x, axes->y, axes->z, {}});
  const std::array<DxfVec, 4> p = corners.read(r, m.z, elevation);
  if (r.bad) return false;
  const bool triangle = p[3] == p[2];
  const std::array<DxfVec, 4> outline = {p[0], p[1], triangle ? p[2] : p[3], p[2]};
  const std::size_t count = triangle ? 3 : 4;
  for (std::size_t k = 0; k < count; ++k) faceEdge(r, m, outline[k], outline[(k + 1) % count]);
  return true;
}

// Its edges from corner to corner, 1 to 2 to 3 to 4 and back to 1, but those its flags (70) make
// invisible: 1 the first, 2 the second, 4 the third, 8 the fourth.
bool ReadDxf3dFace(DxfReading& r) {
  FaceCorners corners;
  int invisible = 0;
  for (const DxfPair& pair : r.groups)
    if (!corners.take(r, pair) && pair.code == 70) invisible = ReadDxfInt(pair.value);
  const std::array<DxfVec, 4> p = corners.read(r, r.at.toWorld.z, std::nullopt);
  if (r.bad) return false;
  for (std::size_t k = 0; k < p.size(); ++k)
    if ((invisible & (1 << k)) == 0) faceEdge(r, r.at.toWorld, p[k], p[(k + 1) % p.size()]);
  return true;
}

}  // namespace tav
