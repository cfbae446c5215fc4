// LEADER, in the world's coordinates: its path and its arrowhead.
#include <cmath>
#include <numbers>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

#include "dxf/kinds/leader.h"
#include "dxf/kinds/spline.h"
#include "dxf/read/dim_style.h"
#include "dxf/read/interpreter.h"

namespace tav {

namespace {

// What a LEADER's dimension style gives it (DxfDimStyleOf): its arrowhead's size, its overall
// scale, the gap between its text and its line, and whether its text stands above its line. The
// defaults are those of a style that gives none of them, in inches; a scale of 0 counts as 1.
struct LeaderStyle {
  double arrowSize = 0.1875, scale = 1, gap = 0.0625;
  int textAbove = 1;
};

LeaderStyle leaderStyleOf(const DxfFile& f, std::span<const DxfPair> groups) {
  const DxfDimStyleEntry entry = DxfDimStyleOf(f, groups);
  LeaderStyle style;
  style.arrowSize = entry.arrowSize.value_or(style.arrowSize);
  style.scale = entry.scale.value_or(style.scale);
  style.gap = entry.gap.value_or(style.gap);
  style.textAbove = entry.textAbove.value_or(style.textAbove);
  if (style.scale == 0) style.scale = 1;
  return style;
}

DxfVec unitOf(DxfVec v) { return (1 / Length(v)) * v; }

}  // namespace

void EmitDxfArrowhead(DxfReading& r, DxfVec tip, DxfVec towardTip, DxfVec normal, double size) {
  const DxfVec n = unitOf(normal);
  const DxfVec along = towardTip - Dot(towardTip, n) * n;
  if (!(Length(along) > 0) || !(size > 0)) return;
  const DxfVec u = unitOf(along), across = Cross(n, u);
  constexpr double kHalfAngle = 18.924644 / 2 * std::numbers::pi / 180;
  const DxfVec back = tip - size * u, side = (std::sin(kHalfAngle) * size) * across;
  const DxfVec upper = back + side, lower = back - side;
  r.out.line(r.at.toWorld, upper, tip);
  r.out.line(r.at.toWorld, tip, lower);
  r.out.line(r.at.toWorld, lower, upper);
}

bool EmitDxfLeaderPath(DxfReading& r, const std::vector<DxfVec>& points, bool spline, DxfVec startTangent,
                       DxfVec endTangent) {
  if (!spline) {
    for (std::size_t k = 1; k < points.size(); ++k) r.out.line(r.at.toWorld, points[k - 1], points[k]);
    return true;
  }
  std::optional<DxfSpline> s = SplineThroughPoints(points, startTangent, endTangent);
  return !s || EmitDxfSpline(r, std::move(*s));
}

// Its vertices (10, 20, 30, in order) as lines, or as the spline through them when its path type
// (72) is 1, leaving the first vertex toward the second and reaching the last from the one before.
// A leader of text (73 = 0) with a hook line (75, 1 unless it says 0) whose style puts the text
// above the line runs on past its last vertex under the text, as far as the text is wide (41)
// and the gap beside it: along its horizontal direction (211, 221, 231), against it when the hook
// direction (74) is 1, as it is unless it says 0. Its arrowhead (when 71 is 1, as it is unless it
// says otherwise) stands at the first vertex, pointing away from the second, in plan, as large as
// the style's arrowhead size times its scale. A leader of fewer than two vertices is passed over.
bool ReadDxfLeader(DxfReading& r) {
  const DxfVec up = r.at.toWorld.z;
  std::vector<DxfVec> vertices;
  DxfVec horizontal{1, 0, 0};
  int arrowhead = 1, pathType = 0, annotation = 3, hookDirection = 1, hookLine = 1;
  double textWidth = 0;
  for (const DxfPair& pair : r.groups) {
    switch (pair.code) {
      case 10: vertices.push_back({r.real(pair.value)}); break;
      case 20: if (!vertices.empty()) vertices.back().y = r.real(pair.value); break;
      case 30: if (!vertices.empty()) vertices.back().z = r.realAlong(pair.value, up); break;
      case 71: arrowhead = ReadDxfInt(pair.value); break;
      case 72: pathType = ReadDxfInt(pair.value); break;
      case 73: annotation = ReadDxfInt(pair.value); break;
      case 74: hookDirection = ReadDxfInt(pair.value); break;
      case 75: hookLine = ReadDxfInt(pair.value); break;
      case 41: textWidth = r.real(pair.value); break;
      case 211: horizontal.x = r.real(pair.value); break;
      case 221: horizontal.y = r.real(pair.value); break;
      case 231: horizontal.z = r.realAlong(pair.value, up); break;
      default: break;
    }
  }
  if (r.bad || vertices.size() < 2) return false;
  const LeaderStyle style = leaderStyleOf(r.interpreter.file(), r.groups);
  if (annotation == 0 && hookLine != 0 && style.textAbove != 0 && textWidth > 0 && Length(horizontal) > 0) {
    const DxfVec hook = (hookDirection == 1 ? -1.0 : 1.0) * unitOf(horizontal);
    vertices.push_back(vertices.back() + (style.gap * style.scale + textWidth) * hook);
  }
  const std::size_t last = vertices.size() - 1;
  const DxfVec start = vertices[1] - vertices[0], end = vertices[last] - vertices[last - 1];
  if (!EmitDxfLeaderPath(r, vertices, pathType == 1, start, end)) return false;
  if (arrowhead == 1) EmitDxfArrowhead(r, vertices[0], (-1.0) * start, {0, 0, 1}, style.arrowSize * style.scale);
  return true;
}

}  // namespace tav
