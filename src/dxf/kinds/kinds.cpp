#include "dxf/kinds/kinds.h"

#include <unordered_map>

#include "dxf/format/colour_index.h"
#include "dxf/read/interpreter.h"

namespace tav {

namespace {

// The kinds the reader draws. A new kind is one reader function and one row here.
constexpr DxfKind kKinds[] = {
    {"LINE", ReadDxfLine},
    {"POINT", ReadDxfPoint},
    {"POLYLINE", ReadDxfPolyline},
    {"LWPOLYLINE", ReadDxfLwPolyline},
    {"CIRCLE", ReadDxfCircle},
    {"ARC", ReadDxfArc},
    {"ELLIPSE", ReadDxfEllipse},
    {"SPLINE", ReadDxfSplineChain},
    {"HATCH", ReadDxfHatchLines},
    {"TEXT", ReadDxfText},
    {"ATTRIB", ReadDxfAttrib},
    {"ATTDEF", ReadDxfAttdef, nullptr, false},
    {"MTEXT", ReadDxfMTextLines},
    {"INSERT", ReadDxfInsert, DxfInsertUse},
    {"DIMENSION", ReadDxfDimension, DxfDimensionUse},
    {"ARC_DIMENSION", ReadDxfDimensionPicture, DxfDimensionPictureUse},
    {"LARGE_RADIAL_DIMENSION", ReadDxfDimensionPicture, DxfDimensionPictureUse},
    {"ACAD_TABLE", ReadDxfTable, DxfTableUse},
    {"LEADER", ReadDxfLeader},
    {"MULTILEADER", ReadDxfMultiLeader},
    {"MLEADER", ReadDxfMultiLeader},
    {"MLINE", ReadDxfMLine},
    {"SOLID", ReadDxfSolid},
    {"TRACE", ReadDxfSolid},
    {"3DFACE", ReadDxf3dFace},
    {"MESH", ReadDxfMesh},
};

const std::unordered_map<std::string_view, const DxfKind*>& kindsByName() {
  static const std::unordered_map<std::string_view, const DxfKind*> byName = [] {
    std::unordered_map<std::string_view, const DxfKind*> out;
    for (const DxfKind& kind : kKinds) out.emplace(kind.name, &kind);
    return out;
  }();
  return byName;
}

}  // namespace

const DxfKind* FindDxfKind(std::string_view name) {
  const auto& byName = kindsByName();
  const auto found = byName.find(name);
  return found != byName.end() ? found->second : nullptr;
}

bool IsDxfDrawingKind(std::string_view name) { return FindDxfKind(name) != nullptr; }

bool DxfCommon::take(const DxfPair& pair) {
  const auto coordinate = [&](double& into) {
    if (const std::optional<double> v = ReadDxfReal(pair.value)) into = *v;
    else bad = true;
  };
  switch (pair.code) {
    case 8: layer = pair.value.empty() ? "0" : pair.value; return true;
    case 6: lineType = pair.value; return true;
    case 62: colour = ReadDxfColourIndex(pair.value); return true;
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
  return PlaneMapOf(at.toWorld, *a, realAlong(elevation, at.toWorld.direction(a->z)));
}

std::string DxfReading::text(std::string_view raw) const { return interpreter.decode(raw); }

}  // namespace tav
