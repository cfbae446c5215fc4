/*
 * Finds a record's kind by its exact name in one fixed table, where each row pairs a name with its
 * reader and, on some rows, a block-use function, a flag and a draws-nothing test. The lookup map
 * is built from the table on first use. Its keys view the table's names and its values point at
 * the table's rows, and the table is static storage. A name the table lacks gives null.
 */
#include "dxf/kinds/kinds.h"

#include <unordered_map>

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
    {"ATTRIB", ReadDxfAttrib, nullptr, true, DxfAttribDrawsNothing},
    {"ATTDEF", ReadDxfAttdef, nullptr, false, DxfAttdefDrawsNothingInBlock},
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
  // A function-local static is built by the first call only, even when threads race to it. If a
  // name were in the table twice, emplace would keep its first row.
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

// A name counts exactly when the table has a row for it, so each new row also adds its name here.
bool IsDxfDrawingKind(std::string_view name) { return FindDxfKind(name) != nullptr; }

}  // namespace tav
