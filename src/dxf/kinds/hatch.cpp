// HATCH: its groups read into its boundary loops and pattern lines, then drawn in its own plane.
#include "dxf/kinds/hatch.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "dxf/curves/curves.h"
#include "dxf/curves/hatch_edges.h"
#include "dxf/curves/hatch_geometry.h"
#include "dxf/kinds/kinds.h"
#include "dxf/kinds/spline.h"
#include "dxf/read/interpreter.h"
#include "engine/typed_number.h"

namespace tav {

namespace {

// Numbers beyond this would make squares that are no numbers.
constexpr double kLargestHatchNumber = 1e150;

// Boundary path flags (group 92).
constexpr int kHatchPathExternal = 1, kHatchPathPolyline = 2, kHatchPathTextBox = 8, kHatchPathOutermost = 16;

// The groups that make up the boundary paths after group 91, and the pattern lines after 78.
bool IsHatchPathCode(int code) {
  switch (code) {
    case 10: case 20: case 11: case 21: case 12: case 22: case 13: case 23:
    case 40: case 42: case 50: case 51: case 72: case 73: case 74:
    case 92: case 93: case 94: case 95: case 96: case 97: case 330:
      return true;
    default:
      return false;
  }
}
bool IsHatchPatternCode(int code) {
  switch (code) {
    case 53: case 43: case 44: case 45: case 46: case 79: case 49: return true;
    default: return false;
  }
}

struct HatchPathLoops {
  int flags = 0;
  std::vector<DxfChain> loops;
};

// Reads the groups of one HATCH; `bad` once a group it takes does not read.
class HatchGroupReader {
 public:
  bool bad = false;

  double real(const DxfPair& g) {
    const std::optional<double> v = ReadTypedDouble(g.value);
    if (v && std::fabs(*v) <= kLargestHatchNumber) return *v;
    bad = true;
    return 0;
  }
  int whole(const DxfPair& g) {
    const std::optional<std::int32_t> v = ReadTypedInt32(g.value);
    if (v) return *v;
    bad = true;
    return 0;
  }

  // One boundary path: its groups from its 92 up to the next path's.
  HatchPathLoops path(std::span<const DxfPair> groups) {
    HatchPathLoops out{whole(groups.front()), {}};
    groups = groups.subspan(1);
    if (out.flags & kHatchPathPolyline) {
      out.loops = JoinHatchEdges({polyline(groups)});
      return out;
    }
    std::vector<DxfChain> edges;
    std::size_t i = 0;
    while (i < groups.size() && groups[i].code != 72) ++i;  // the count of edges
    while (i < groups.size()) {
      std::size_t next = i + 1;
      while (next < groups.size() && groups[next].code != 72) ++next;
      edges.push_back(edge(whole(groups[i]), groups.subspan(i + 1, next - i - 1)));
      i = next;
    }
    out.loops = JoinHatchEdges(std::move(edges));
    return out;
  }

  // The pattern lines: the groups after 78, each line from its 53 on.
  std::vector<DxfHatchPatternLine> pattern(std::span<const DxfPair> groups) {
    std::vector<DxfHatchPatternLine> lines;
    for (const DxfPair& g : groups) {
      if (g.code == 53) lines.emplace_back();
      if (lines.empty()) continue;
      DxfHatchPatternLine& line = lines.back();
      switch (g.code) {
        case 53: line.angle = real(g); break;
        case 43: line.base.x = real(g); break;
        case 44: line.base.y = real(g); break;
        case 45: line.offset.x = real(g); break;
        case 46: line.offset.y = real(g); break;
        case 49: line.dashes.push_back(real(g)); break;
        default: break;
      }
    }
    return lines;
  }

 private:
  DxfChain polyline(std::span<const DxfPair> groups) {
    std::vector<HatchPathVertex> vertices;
    bool closed = false;
    for (const DxfPair& g : groups) {
      switch (g.code) {
        case 10: vertices.push_back({{real(g), 0, 0}, 0}); break;
        case 20: if (vertices.empty()) bad = true; else vertices.back().point.y = real(g); break;
        case 42: if (vertices.empty()) bad = true; else vertices.back().bulge = real(g); break;
        case 73: closed = whole(g) != 0; break;
        default: break;
      }
    }
    return HatchPolylineChain(vertices, closed);
  }

  DxfChain edge(int kind, std::span<const DxfPair> groups) {
    switch (kind) {
      case 1: {
        DxfVec start, end;
        for (const DxfPair& g : groups) {
          if (g.code == 10) start.x = real(g);
          if (g.code == 20) start.y = real(g);
          if (g.code == 11) end.x = real(g);
          if (g.code == 21) end.y = real(g);
        }
        if (start == end) return {};
        return {{start, end, 0}};
      }
      case 2: {
        HatchArcEdge arc;
        for (const DxfPair& g : groups) {
          if (g.code == 10) arc.centre.x = real(g);
          if (g.code == 20) arc.centre.y = real(g);
          if (g.code == 40) arc.radius = real(g);
          if (g.code == 50) arc.start = real(g);
          if (g.code == 51) arc.end = real(g);
          if (g.code == 73) arc.counterClockwise = whole(g) != 0;
        }
        return bad ? DxfChain{} : HatchArcChain(arc);
      }
      case 3: {
        HatchEllipseEdge ellipse;
        for (const DxfPair& g : groups) {
          if (g.code == 10) ellipse.centre.x = real(g);
          if (g.code == 20) ellipse.centre.y = real(g);
          if (g.code == 11) ellipse.major.x = real(g);
          if (g.code == 21) ellipse.major.y = real(g);
          if (g.code == 40) ellipse.ratio = real(g);
          if (g.code == 50) ellipse.start = real(g);
          if (g.code == 51) ellipse.end = real(g);
          if (g.code == 73) ellipse.counterClockwise = whole(g) != 0;
        }
        if (!(ellipse.ratio > 0)) bad = true;
        return bad ? DxfChain{} : HatchEllipseChain(ellipse);
      }
      case 4: return spline(groups);
      default: bad = true; return {};
    }
  }

  // A spline edge's groups are a SPLINE's but for its degree (94) and weights (42).
  DxfChain spline(std::span<const DxfPair> groups) {
    std::vector<DxfPair> asSpline;
    for (DxfPair g : groups) {
      switch (g.code) {
        case 94: g.code = 71; break;
        case 42: g.code = 41; break;
        case 40: case 10: case 20: case 11: case 21: case 12: case 22: case 13: case 23: break;
        default: continue;
      }
      if (g.code != 71) real(g);  // within the hatch's range of numbers
      asSpline.push_back(g);
    }
    const std::optional<DxfSpline> s = ReadDxfSpline(asSpline);
    if (!s) {
      bad = true;
      return {};
    }
    return ArcChainOfSpline(*s, ChainTolerance(s->control));
  }
};

// The loops a fill takes by the hatch style: 0 every loop, 1 the external and outermost ones,
// 2 the external ones; an unknown style is 0.
std::vector<DxfHatchLoop> LoopsOfHatchStyle(std::vector<HatchPathLoops>& paths, int style) {
  auto kept = [style](int flags) {
    if (style == 1) return (flags & (kHatchPathExternal | kHatchPathOutermost)) != 0;
    if (style == 2) return (flags & kHatchPathExternal) != 0;
    return true;
  };
  bool any = false;
  for (const HatchPathLoops& p : paths) any = any || (kept(p.flags) && !p.loops.empty());
  std::vector<DxfHatchLoop> loops;
  for (HatchPathLoops& p : paths) {
    if (any && !kept(p.flags)) continue;
    for (DxfChain& chain : p.loops) loops.push_back({std::move(chain), (p.flags & kHatchPathTextBox) != 0});
  }
  return loops;
}

}  // namespace

std::optional<DxfHatch> ReadDxfHatch(std::span<const DxfPair> groups) {
  HatchGroupReader read;
  DxfHatch h;
  std::vector<HatchPathLoops> paths;
  bool pathsRead = false, patternRead = false;
  int style = 0;
  for (std::size_t i = 0; i < groups.size();) {
    const DxfPair& g = groups[i];
    if (g.code == 1001) break;  // extended data
    std::size_t end = i + 1;
    switch (g.code) {
      case 30: if (!pathsRead) h.elevation = read.real(g); break;  // later 10, 20 are seed points
      case 210: h.extrusion.x = read.real(g); break;
      case 220: h.extrusion.y = read.real(g); break;
      case 230: h.extrusion.z = read.real(g); break;
      case 70: h.solid = read.whole(g) != 0; break;
      case 75: style = read.whole(g); break;
      case 91:
        if (pathsRead) break;
        pathsRead = true;
        while (end < groups.size() && IsHatchPathCode(groups[end].code)) ++end;
        for (std::size_t p = i + 1; p < end;) {
          std::size_t next = p + 1;
          while (next < end && groups[next].code != 92) ++next;
          if (groups[p].code == 92) paths.push_back(read.path(groups.subspan(p, next - p)));
          p = next;
        }
        break;
      case 78:
        if (patternRead) break;
        patternRead = true;
        while (end < groups.size() && IsHatchPatternCode(groups[end].code)) ++end;
        h.pattern = read.pattern(groups.subspan(i + 1, end - i - 1));
        break;
      default: break;
    }
    if (read.bad) return std::nullopt;
    i = end;
  }
  if (h.extrusion == DxfVec{}) h.extrusion = {0, 0, 1};
  h.loops = LoopsOfHatchStyle(paths, style);
  if (h.loops.empty()) return std::nullopt;
  return h;
}

namespace {

// A pattern of more lines than this is stored as its boundary alone.
constexpr std::size_t kMostHatchLines = 5000;

// The hatch's elevation: the z of its group 30 before its boundary paths (those after are no
// coordinates of its own).
std::optional<std::string_view> HatchElevationGroup(std::span<const DxfPair> groups) {
  for (const DxfPair& pair : groups) {
    if (pair.code == 91) break;
    if (pair.code == 30) return pair.value;
  }
  return std::nullopt;
}

}  // namespace

// In its own plane at its elevation: each boundary loop as a chain of segments with their bulges,
// and for a pattern fill its lines clipped to the loops, a dot of the pattern a point. A pattern
// of more than kMostHatchLines lines, or one that would take more than the work left for the
// file's patterns, leaves its lines out and is counted as "HATCH pattern". A hatch whose groups do
// not read or that defines no loop is passed over.
bool ReadDxfHatchLines(DxfReading& r) {
  const std::optional<DxfHatch> hatch = ReadDxfHatch(r.groups);
  if (!hatch) return false;
  const std::optional<DxfPlaneMap> plane = r.plane(HatchElevationGroup(r.groups));
  if (r.bad) return false;
  DxfInterpreter& interpreter = r.interpreter;
  const DxfHatchGeometry g = HatchGeometry(*hatch, kMostHatchLines, std::min(kMostHatchWork, interpreter.hatchWork));
  interpreter.hatchWork = std::max(0.0, interpreter.hatchWork - g.work);
  for (const DxfChain& loop : g.boundary)
    for (const DxfChainPiece& piece : loop)
      r.out.segment(*plane, piece.start.x, piece.start.y, piece.end.x, piece.end.y, piece.bulge);
  // The plane's points (x, y, 0) as the world's.
  const DxfMatrix onPlane{plane->x, plane->y, {}, plane->origin};
  for (const auto& [a, b] : g.lines) {
    if (a == b)
      r.out.point(onPlane, a);
    else
      r.out.line(onPlane, a, b);
  }
  if (g.patternTooLarge) r.leftOut = "HATCH pattern";
  return true;
}

}  // namespace tav
