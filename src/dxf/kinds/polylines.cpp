// POLYLINE and LWPOLYLINE.
#include <optional>

#include "dxf/kinds/kinds.h"
#include "dxf/read/interpreter.h"

namespace tav {

// A 2D POLYLINE lies in its own plane at its elevation (the z of its group 30), a 3D one (flag 8)
// in the world's coordinates. One segment from each VERTEX to the next, and, when the header's
// flags close it (1), one from the last back to the first; a vertex's bulge (42) bends the segment
// that starts at it. Every segment takes the header's layer, line type and colour, those a VERTEX
// gives applying to the segment that ends at it; the closing segment takes the last one's. Face
// records and spline frame points are no vertices, and a VERTEX without both coordinates ends the
// segments. A polyline of no segment is passed over. Polyface and polygon meshes (flags 64, 16)
// are read as meshes (meshes.cpp).
bool ReadDxfPolyline(DxfReading& r) {
  int flags = 0;
  std::optional<std::string_view> elevation;
  for (const DxfPair& pair : r.groups) {
    if (pair.code == 70) flags = ReadDxfInt(pair.value);
    if (pair.code == 30) elevation = pair.value;
  }
  if ((flags & (16 | 64)) != 0) return ReadDxfPolylineMesh(r, flags);
  const bool world = (flags & 8) != 0;
  const std::optional<DxfPlaneMap> plane = world ? std::nullopt : r.plane(elevation);
  if (r.bad) return false;
  const auto segment = [&](DxfVec a, DxfVec b, double bulge) {
    if (world)
      r.out.line(r.at.toWorld, a, b);
    else
      r.out.segment(*plane, a.x, a.y, b.x, b.y, bulge);
  };

  const DxfLook header = r.out.look;
  DxfLook last = header;
  std::optional<DxfVec> first, previous;
  double bulge = 0;
  bool stopped = false;
  int segments = 0;
  DxfSequence sequence(r.sequence);
  std::string_view kind;
  std::span<const DxfPair> groups;
  while (sequence.next(kind, groups)) {
    if (kind != "VERTEX") continue;
    DxfVec p;
    std::optional<std::string_view> z;
    bool hasX = false, hasY = false, ownLook = false;
    int vertexFlags = 0;
    double vertexBulge = 0;
    DxfCommon common = r.common;
    for (const DxfPair& pair : groups) {
      switch (pair.code) {
        case 10: p.x = r.real(pair.value), hasX = true; break;
        case 20: p.y = r.real(pair.value), hasY = true; break;
        case 30: z = pair.value; break;
        case 42: vertexBulge = r.real(pair.value); break;
        case 70: vertexFlags = ReadDxfInt(pair.value); break;
        case 8: case 6: case 62: ownLook = common.take(pair); break;
        default: break;
      }
    }
    if ((vertexFlags & 128) != 0 && (vertexFlags & 64) == 0) continue;  // a face record
    if ((vertexFlags & 16) != 0 || stopped) continue;                    // a spline frame point
    if (!hasX || !hasY) {
      stopped = first.has_value();
      continue;
    }
    if (world) p.z = r.realAlong(z, r.at.toWorld.z);
    if (!first) {
      first = p;
    } else {
      r.out.look = ownLook ? r.interpreter.look(common, r.at) : header;
      segment(*previous, p, bulge);
      last = r.out.look;
      ++segments;
    }
    previous = p;
    bulge = vertexBulge;
  }
  if ((flags & 1) != 0 && segments > 0) {
    r.out.look = last;
    segment(*previous, *first, bulge);
  }
  return segments > 0;
}

// In its own plane at its elevation (38): one segment from each vertex (10, 20, its bulge 42) to
// the next, and from the last back to the first when it is closed (70, flag 1). Widths are not
// drawn: a wide segment is its centre line. One of fewer than two vertices is passed over.
bool ReadDxfLwPolyline(DxfReading& r) {
  int flags = 0;
  std::optional<std::string_view> elevation;
  for (const DxfPair& pair : r.groups) {
    if (pair.code == 70) flags = ReadDxfInt(pair.value);
    if (pair.code == 38) elevation = pair.value;
  }
  const std::optional<DxfPlaneMap> plane = r.plane(elevation);
  if (r.bad) return false;
  struct Vertex {
    double x = 0, y = 0, bulge = 0;
  };
  std::optional<Vertex> first, previous, current;
  int vertices = 0;
  const auto endVertex = [&] {
    if (!current) return;
    ++vertices;
    if (previous)
      r.out.segment(*plane, previous->x, previous->y, current->x, current->y, previous->bulge);
    else
      first = current;
    previous = current;
    current.reset();
  };
  for (const DxfPair& pair : r.groups) {
    switch (pair.code) {
      case 10:
        endVertex();
        current = Vertex{r.real(pair.value)};
        break;
      case 20:
        if (current) current->y = r.real(pair.value);
        break;
      case 42:
        if (current) current->bulge = r.real(pair.value);
        break;
      default:
        break;
    }
  }
  endVertex();
  if ((flags & 1) != 0 && vertices > 1)
    r.out.segment(*plane, previous->x, previous->y, first->x, first->y, previous->bulge);
  return vertices > 1;
}

}  // namespace tav
