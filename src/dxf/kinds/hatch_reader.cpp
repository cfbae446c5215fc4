// HATCH.
#include <algorithm>
#include <optional>

#include "dxf/curves/hatch_geometry.h"
#include "dxf/kinds/kinds.h"
#include "dxf/read/interpreter.h"

namespace tav {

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
