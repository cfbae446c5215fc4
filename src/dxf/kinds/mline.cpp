// MLINE, in the world's coordinates: the lines of its elements.
#include <algorithm>
#include <optional>
#include <vector>

#include "dxf/kinds/kinds.h"

namespace tav {

namespace {

// One vertex of an MLINE: its point (11, 21, 31), its miter direction (13, 23, 33) and, for each
// element (each group 74 and the 41s after it), how far along that direction the element passes:
// the first of its 41s, 0 when it has none.
struct MLineVertex {
  DxfVec at, miter;
  std::optional<std::string_view> z, miterZ;
  std::vector<double> offsets;
  bool offsetTaken = true;  // the element's first 41 is read
};

}  // namespace

// Element k runs from vertex to vertex through the points each vertex's miter direction gives at
// its k-th offset, and from the last vertex back to the first when it is closed (71, flag 2): the
// vertices already carry the style's elements, the MLINE's scale and its justification. The style
// gives only how many elements there are, as the MLINE repeats it (73); one whose vertices do not
// give that many, or that has fewer than two vertices, is passed over.
bool ReadDxfMLine(DxfReading& r) {
  int flags = 0;
  std::size_t elements = 2;
  std::vector<MLineVertex> vertices;
  for (const DxfPair& pair : r.groups) {
    MLineVertex* v = vertices.empty() ? nullptr : &vertices.back();
    switch (pair.code) {
      case 71: flags = ReadDxfInt(pair.value); break;
      case 73: elements = std::size_t(std::max(ReadDxfInt(pair.value), 0)); break;
      case 11: vertices.emplace_back().at.x = r.real(pair.value); break;
      case 21: if (v) v->at.y = r.real(pair.value); break;
      case 31: if (v) v->z = pair.value; break;
      case 13: if (v) v->miter.x = r.real(pair.value); break;
      case 23: if (v) v->miter.y = r.real(pair.value); break;
      case 33: if (v) v->miterZ = pair.value; break;
      case 74:
        if (v) v->offsets.push_back(0), v->offsetTaken = false;
        break;
      case 41:
        if (v && !v->offsetTaken) v->offsets.back() = r.real(pair.value), v->offsetTaken = true;
        break;
      default: break;
    }
  }
  const DxfVec up = r.at.toWorld.z;
  for (MLineVertex& v : vertices) {
    v.at.z = r.realAlong(v.z, up);
    v.miter.z = r.realAlong(v.miterZ, up);
  }
  if (r.bad || vertices.size() < 2 || elements == 0) return false;
  for (const MLineVertex& v : vertices)
    if (v.offsets.size() != elements) return false;
  const std::size_t segments = (flags & 2) != 0 ? vertices.size() : vertices.size() - 1;
  for (std::size_t k = 0; k < segments && !r.out.full(); ++k) {
    const MLineVertex &a = vertices[k], &b = vertices[(k + 1) % vertices.size()];
    for (std::size_t e = 0; e < elements; ++e)
      r.out.line(r.at.toWorld, a.at + a.offsets[e] * a.miter, b.at + b.offsets[e] * b.miter);
  }
  return true;
}

}  // namespace tav
