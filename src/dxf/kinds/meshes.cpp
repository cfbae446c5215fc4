// Polyface and polygon meshes (POLYLINE flags 64 and 16) and MESH, in the world's coordinates: the
// edges of their faces.
#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <unordered_set>
#include <vector>

#include "dxf/kinds/kinds.h"

namespace tav {

namespace {

// A corner of a face: the index of its vertex among the mesh's, and whether the edge from it to
// the next corner is drawn.
struct MeshCorner {
  std::size_t vertex = 0;
  bool edgeShown = true;
};

// Draws the edges of a mesh's faces one face after another, each edge once: one that two faces
// share (by their vertices' coordinates, whichever way round) is drawn where it is first shown,
// and one that no face shows is not drawn.
class MeshEdgeDrawer {
 public:
  MeshEdgeDrawer(DxfReading& r, const std::vector<DxfVec>& vertices) : r_(r), vertices_(vertices) {}

  // The faces in order; false when a corner of one names no vertex of the mesh.
  bool faces(const std::vector<std::vector<MeshCorner>>& all) {
    for (const std::vector<MeshCorner>& corners : all)
      if (!face(corners)) return false;
    return true;
  }

  // A face by its corners in order, the last joined to the first. False when a corner names no
  // vertex of the mesh.
  bool face(const std::vector<MeshCorner>& corners) {
    for (const MeshCorner& c : corners)
      if (c.vertex >= vertices_.size()) return false;
    for (std::size_t k = 0; k < corners.size() && !r_.out.full(); ++k) {
      if (!corners[k].edgeShown) continue;
      const DxfVec a = vertices_[corners[k].vertex], b = vertices_[corners[(k + 1) % corners.size()].vertex];
      if (a == b || !drawn_.insert(before(a, b) ? Edge{a, b} : Edge{b, a}).second) continue;
      r_.out.line(r_.at.toWorld, a, b);
    }
    return true;
  }

 private:
  struct Edge {
    DxfVec a, b;
    bool operator==(const Edge&) const = default;
  };
  struct EdgeHash {
    std::size_t operator()(const Edge& e) const {
      std::size_t h = 0;
      // v + 0.0 hashes -0 as 0, which it equals.
      for (const double v : {e.a.x, e.a.y, e.a.z, e.b.x, e.b.y, e.b.z}) h = h * 1000003 ^ std::hash<double>()(v + 0.0);
      return h;
    }
  };
  static bool before(DxfVec a, DxfVec b) {
    if (a.x != b.x) return a.x < b.x;
    if (a.y != b.y) return a.y < b.y;
    return a.z < b.z;
  }

  DxfReading& r_;
  const std::vector<DxfVec>& vertices_;
  std::unordered_set<Edge, EdgeHash> drawn_;
};

// A VERTEX's point in the world's coordinates and its face groups: flags (70) and the vertex
// indices of a face record (71 to 74).
struct MeshVertexGroups {
  DxfVec p;
  int flags = 0;
  std::array<int, 4> indices{};
};

MeshVertexGroups readMeshVertex(DxfReading& r, std::span<const DxfPair> groups) {
  MeshVertexGroups v;
  std::optional<std::string_view> z;
  for (const DxfPair& pair : groups) {
    switch (pair.code) {
      case 10: v.p.x = r.real(pair.value); break;
      case 20: v.p.y = r.real(pair.value); break;
      case 30: z = pair.value; break;
      case 70: v.flags = ReadDxfInt(pair.value); break;
      case 71: case 72: case 73: case 74:
        v.indices[std::size_t(pair.code - 71)] = ReadDxfInt(pair.value);
        break;
      default: break;
    }
  }
  v.p.z = r.realAlong(z, r.at.toWorld.z);
  return v;
}

// Every VERTEX record of a POLYLINE's sequence.
std::vector<MeshVertexGroups> meshVertices(DxfReading& r) {
  std::vector<MeshVertexGroups> out;
  DxfSequence sequence(r.sequence);
  std::string_view kind;
  std::span<const DxfPair> groups;
  while (sequence.next(kind, groups))
    if (kind == "VERTEX") out.push_back(readMeshVertex(r, groups));
  return out;
}

// A polyface mesh: its vertices (VERTEX flags 128 and 64) and its faces (face records, flag 128
// alone), each face by up to four vertex numbers from 1 (71 to 74; 0 for none), a negative one
// starting an edge that is not drawn.
bool readPolyface(DxfReading& r) {
  std::vector<DxfVec> vertices;
  std::vector<std::vector<MeshCorner>> faces;
  for (const MeshVertexGroups& v : meshVertices(r)) {
    if ((v.flags & 128) == 0) continue;
    if ((v.flags & 64) != 0) {
      vertices.push_back(v.p);
      continue;
    }
    std::vector<MeshCorner>& face = faces.emplace_back();
    for (const int index : v.indices)
      if (index != 0) face.push_back({std::size_t(index > 0 ? index : -std::int64_t(index)) - 1, index > 0});
  }
  if (r.bad) return false;
  return MeshEdgeDrawer(r, vertices).faces(faces) && !faces.empty();
}

// A polygon mesh of m x n vertices (71, 72), row after row: each four neighbours a face, the last
// row joined to the first when it is closed in m (flag 1), the last column to the first when it is
// closed in n (flag 32). A smoothed mesh (flag 4) shows its surface: the vertices fitted to it
// (VERTEX flag 8), as many rows and columns as its densities say (73, 74), when the file gives
// them all; the others are its control vertices.
bool readPolygonMesh(DxfReading& r, int flags) {
  std::int64_t m = 0, n = 0, surfaceM = 0, surfaceN = 0;
  for (const DxfPair& pair : r.groups) {
    if (pair.code == 71) m = ReadDxfInt(pair.value);
    if (pair.code == 72) n = ReadDxfInt(pair.value);
    if (pair.code == 73) surfaceM = ReadDxfInt(pair.value);
    if (pair.code == 74) surfaceN = ReadDxfInt(pair.value);
  }
  std::vector<DxfVec> control, surface;
  for (const MeshVertexGroups& v : meshVertices(r)) ((v.flags & 8) != 0 ? surface : control).push_back(v.p);
  const bool smooth = (flags & 4) != 0 && surfaceM > 1 && surfaceN > 1 &&
                      std::int64_t(surface.size()) >= surfaceM * surfaceN;
  if (smooth) m = surfaceM, n = surfaceN;
  const std::vector<DxfVec>& vertices = smooth ? surface : control;
  // A mesh of one row or one column has no face.
  if (r.bad || m < 2 || n < 2 || std::int64_t(vertices.size()) < m * n) return false;
  const std::int64_t rows = (flags & 1) != 0 ? m : m - 1, columns = (flags & 32) != 0 ? n : n - 1;
  const auto at = [n](std::int64_t i, std::int64_t j) { return MeshCorner{std::size_t(i * n + j)}; };
  MeshEdgeDrawer edges(r, vertices);
  for (std::int64_t i = 0; i < rows && !r.out.full(); ++i) {
    for (std::int64_t j = 0; j < columns; ++j)
      edges.face({at(i, j), at(i, (j + 1) % n), at((i + 1) % m, (j + 1) % n), at((i + 1) % m, j)});
  }
  return true;
}

}  // namespace

bool ReadDxfPolylineMesh(DxfReading& r, int flags) {
  return (flags & 64) != 0 ? readPolyface(r) : readPolygonMesh(r, flags);
}

// Its vertices (the count 92, then the points 10, 20, 30) and its faces (the count of the numbers
// 93, then that many 90s: for each face the number of its corners, then the index from 0 of each
// corner's vertex), in the groups of its own part (from its marker "AcDbSubDMesh" on); the control
// mesh, as its subdivision level does not draw it finer.
bool ReadDxfMesh(DxfReading& r) {
  std::span<const DxfPair> groups = r.groups;
  for (std::size_t k = 0; k < r.groups.size(); ++k)
    if (r.groups[k].code == 100 && r.groups[k].value == "AcDbSubDMesh") groups = r.groups.subspan(k + 1);
  std::vector<DxfVec> vertices;
  std::vector<std::vector<MeshCorner>> faces;
  std::size_t k = 0;
  while (k < groups.size() && groups[k].code != 92) ++k;
  // The points follow the count, each from its group 10.
  for (++k; k < groups.size() && groups[k].code == 10; ++k) {
    DxfVec& v = vertices.emplace_back(DxfVec{r.real(groups[k].value)});
    std::optional<std::string_view> z;
    if (k + 1 < groups.size() && groups[k + 1].code == 20) v.y = r.real(groups[++k].value);
    if (k + 1 < groups.size() && groups[k + 1].code == 30) z = groups[++k].value;
    v.z = r.realAlong(z, r.at.toWorld.z);
  }
  while (k < groups.size() && groups[k].code != 93) ++k;
  if (k < groups.size()) {
    std::int64_t numbers = ReadDxfInt(groups[k].value), corners = 0;
    for (++k; k < groups.size() && groups[k].code == 90 && numbers-- > 0; ++k) {
      const int number = ReadDxfInt(groups[k].value);
      if (corners == 0) {
        if (number < 0) return false;
        corners = number;
        faces.emplace_back();
      } else {
        faces.back().push_back({number >= 0 ? std::size_t(number) : vertices.size()});
        --corners;
      }
    }
  }
  if (r.bad) return false;
  return MeshEdgeDrawer(r, vertices).faces(faces) && !faces.empty();
}

}  // namespace tav
