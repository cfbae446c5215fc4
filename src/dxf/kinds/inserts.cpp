// INSERT (MINSERT's columns and rows included) with its ATTRIBs, and the block that pictures a
// table (ACAD_TABLE); how the copies of a block stand.
#include "dxf/kinds/inserts.h"

#include <algorithm>
#include <optional>

#include "dxf/kinds/kinds.h"
#include "dxf/read/interpreter.h"

namespace tav {

namespace {

// An INSERT's groups. Numbers that are none count as their defaults here; the reader marks them.
struct InsertGroups {
  std::string_view name;
  DxfVec point;
  double sx = 1, sy = 1, sz = 1, rotation = 0;
  int columns = 1, rows = 1;
  double columnSpacing = 0, rowSpacing = 0;

  // The columns and rows of distinct places: a spacing of 0 puts every column (row) on the first.
  int placedColumns() const { return columnSpacing == 0 ? 1 : std::max(columns, 1); }
  int placedRows() const { return rowSpacing == 0 ? 1 : std::max(rows, 1); }
};

template <typename Real>
InsertGroups readInsertGroups(std::span<const DxfPair> groups, Real&& real) {
  InsertGroups g;
  for (const DxfPair& pair : groups) {
    switch (pair.code) {
      case 2: g.name = pair.value; break;
      case 10: g.point.x = real(pair.value); break;
      case 20: g.point.y = real(pair.value); break;
      case 30: g.point.z = real(pair.value); break;
      case 41: g.sx = real(pair.value); break;
      case 42: g.sy = real(pair.value); break;
      case 43: g.sz = real(pair.value); break;
      case 50: g.rotation = real(pair.value); break;
      case 70: g.columns = ReadDxfInt(pair.value); break;
      case 71: g.rows = ReadDxfInt(pair.value); break;
      case 44: g.columnSpacing = real(pair.value); break;
      case 45: g.rowSpacing = real(pair.value); break;
      default: break;
    }
  }
  return g;
}

double realOrZero(std::string_view value) { return ReadDxfReal(value).value_or(0); }

// The ATTRIB records of an INSERT's sequence that are not invisible (DxfAttribDrawsNothing).
int visibleAttribs(std::span<const DxfPair> sequence) {
  int visible = 0;
  DxfSequence records(sequence);
  std::string_view kind;
  std::span<const DxfPair> groups;
  while (records.next(kind, groups))
    if (kind == "ATTRIB" && !DxfAttribDrawsNothing(groups)) ++visible;
  return visible;
}

// The block of a table and its place: the group 2 and the point (10, 20, 30) of its block
// reference part, or of the whole record when it has none.
struct TableGroups {
  std::string_view name;
  DxfVec point;
};
template <typename Real>
TableGroups readTableGroups(std::span<const DxfPair> groups, Real&& real) {
  std::size_t from = 0;
  for (std::size_t k = 0; k < groups.size(); ++k)
    if (groups[k].code == 100 && groups[k].value == "AcDbBlockReference") {
      from = k + 1;
      break;
    }
  TableGroups t;
  bool named = false, x = false, y = false, z = false;
  for (std::size_t k = from; k < groups.size(); ++k) {
    const DxfPair& pair = groups[k];
    if (pair.code == 2 && !named) t.name = pair.value, named = true;
    if (pair.code == 10 && !x) t.point.x = real(pair.value), x = true;
    if (pair.code == 20 && !y) t.point.y = real(pair.value), y = true;
    if (pair.code == 30 && !z) t.point.z = real(pair.value), z = true;
  }
  return t;
}

}  // namespace

DxfPlacement DxfPlacementInside(const DxfReading& r, const DxfMatrix& local) {
  DxfPlacement child;
  child.toWorld = r.at.toWorld.after(local);
  child.layer = r.out.look.layer;
  child.colour = r.out.look.colour;
  child.style = r.out.look.style;
  child.hidden = r.out.look.hidden || r.interpreter.layer(r.out.look.layer).hidden;
  child.depth = r.at.depth + 1;
  return child;
}

std::optional<int> DxfBlockToCopy(DxfReading& r, std::string_view name) {
  const DxfBlocks& blocks = r.interpreter.blocks();
  const int b = blocks.named(name);
  if (b < 0 || blocks.cut(r.blockRecord)) return std::nullopt;
  if (blocks.external(b)) {
    r.passedOverAs = "XREF";
    return std::nullopt;
  }
  if (r.at.depth + 1 + blocks.height(b) > kDxfMaxNesting) return std::nullopt;
  return b;
}

std::optional<DxfBlockUse> DxfInsertUse(const DxfFile& f, const DxfRecord& r) {
  const InsertGroups g = readInsertGroups(f.groupsOf(r), realOrZero);
  DxfBlockUse use{g.name, std::int64_t(g.placedColumns()) * g.placedRows(), visibleAttribs(f.sequenceOf(r))};
  use.onlyCopies = true;
  return use;
}

std::optional<DxfBlockUse> DxfTableUse(const DxfFile& f, const DxfRecord& r) {
  return DxfBlockUse{readTableGroups(f.groupsOf(r), realOrZero).name};
}

// Each copy is placed in the insert's own axes: the block's base point to the insertion point
// (10, 20, 30), the X, Y and Z scales (41, 42, 43), then the rotation (50) about it. A MINSERT's
// columns (70) and rows (71) repeat it at the column and row spacings (44, 45) along its turned
// axes, unscaled. Its ATTRIBs stand where they are, each repeated with the copies. An insert of a
// block that draws nothing as it is meant to (DxfBlocks::drawsNothing), without visible ATTRIBs,
// draws nothing and is no loss; one of a block that draws nothing because the reading passes over
// what it holds is.
bool ReadDxfInsert(DxfReading& r) {
  const InsertGroups g = readInsertGroups(r.groups, [&](std::string_view v) { return r.real(v); });
  const std::optional<DxfAxes> axes = r.axes();
  if (r.bad || g.sx == 0 || g.sy == 0) return false;
  const std::optional<int> b = DxfBlockToCopy(r, g.name);
  if (!b) return false;
  const DxfBlocks& blocks = r.interpreter.blocks();
  const bool attribs = visibleAttribs(r.sequence) > 0;
  if (blocks.drawsNothing(*b) && !attribs) return true;
  if (blocks.records(*b) == 0 && !attribs) return false;

  const DxfCosSin turn = CosSinOfDegrees(g.rotation);
  const DxfVec along = turn.cos * axes->x + turn.sin * axes->y, across = (-turn.sin) * axes->x + turn.cos * axes->y;
  DxfMatrix local{g.sx * along, g.sy * across, g.sz * axes->z, {}};
  const DxfVec base = local.direction(blocks[*b].base);
  const std::size_t mark = r.out.size();
  for (int row = 0; row < g.placedRows(); ++row) {
    for (int column = 0; column < g.placedColumns(); ++column) {
      if (r.out.full() || r.interpreter.spend()) return r.out.size() > mark;
      const DxfVec cell = (column * g.columnSpacing) * along + (row * g.rowSpacing) * across;
      local.origin = g.point.x * axes->x + g.point.y * axes->y + g.point.z * axes->z + cell - base;
      if (blocks.records(*b) > 0) r.interpreter.expand(*b, DxfPlacementInside(r, local));
      if (!attribs) continue;
      DxfPlacement at = r.at;
      at.toWorld = r.at.toWorld.after(DxfMatrix::Translation(cell));
      DxfSequence records(r.sequence);
      std::string_view kind;
      std::span<const DxfPair> groups;
      while (records.next(kind, groups))
        if (kind == "ATTRIB") r.interpreter.read(kind, groups, {}, -1, at, false);
    }
  }
  return r.out.size() > mark;
}

// The block of its cells and lines, moved to its insertion point.
bool ReadDxfTable(DxfReading& r) {
  const TableGroups t = readTableGroups(r.groups, [&](std::string_view v) { return r.real(v); });
  if (r.bad) return false;
  const std::optional<int> b = DxfBlockToCopy(r, t.name);
  if (!b || r.interpreter.blocks().records(*b) == 0) return false;
  return r.interpreter.expand(*b, DxfPlacementInside(r, DxfMatrix::Translation(t.point)));
}

}  // namespace tav
