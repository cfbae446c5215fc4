#pragma once
#include <cmath>
#include <cstdint>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "database/entity_table.h"
#include "database/hatch_table.h"
#include "database/multiline_table.h"
#include "files/byte_codec.h"
#include "files/file_result.h"

namespace tav {

// One record of a native file: the columns of one table row, in file order. Each layout below
// lists a record's fields once, in the order and width they have on disk, each paired with the
// table column it comes from and goes to.

// An entity's record, its texts held (EntityRecord) or looked at where they are (EntityView: a
// row read and written without copying its texts).
template <typename Text>
struct BasicEntityRecord {
  float x1 = 0, y1 = 0, x2 = 0, y2 = 0, x3 = 0, y3 = 0, x4 = 0, y4 = 0, x5 = 0, y5 = 0;
  float termStyle = 0, arrowSize = 0, radius = 0;
  double angle1 = 0, angle2 = 0, angle3 = 0;
  Rgb colour = 0;
  std::int16_t layer = 0, style = 0;
  EntityType type = EntityType::Empty;
  Text text, font;
};
using EntityRecord = BasicEntityRecord<std::string>;
using EntityView = BasicEntityRecord<std::string_view>;

// The most bytes an entity record takes in a file: its numbers and two texts of the most bytes a
// count holds.
inline constexpr std::size_t kMostEntityRecordBytes = 13 * 4 + 3 * 8 + 4 + 3 * 2 + 2 * (2 + kMaxFileStringBytes);

struct HatchElementRecord {
  float x1 = 0, y1 = 0, x2 = 0, y2 = 0, x3 = 0, y3 = 0, x4 = 0, y4 = 0;
  float cellW = 0, cellH = 0, radius = 0;
  double angle1 = 0, angle2 = 0;
  Rgb colour = 0;
  std::int16_t style = 0;
  EntityType type = EntityType::Empty;
  std::string name;
};

struct MultiLineMemberRecord {
  float offset = 0, startX = 0, startY = 0, endX = 0, endY = 0;
  Rgb colour = 0;
  std::int16_t style = 0;
  std::string name;
};

template <typename Record, typename Table, typename V, typename C>
struct Column {
  V Record::*field;
  C Table::*column;
};

template <typename Record, typename Table, typename V, typename C>
constexpr Column<Record, Table, V, C> Col(V Record::*field, C Table::*column) {
  return {field, column};
}

namespace file_layout {
using ET = EntityTable;
// Offsets 0..85 are numbers; the text starts at 86, the font after it.
template <typename E>
inline constexpr auto kEntityOf = std::make_tuple(
    Col(&E::x1, &ET::entX1), Col(&E::y1, &ET::entY1), Col(&E::x2, &ET::entX2), Col(&E::y2, &ET::entY2),
    Col(&E::x3, &ET::entX3), Col(&E::y3, &ET::entY3), Col(&E::x4, &ET::entX4), Col(&E::y4, &ET::entY4),
    Col(&E::x5, &ET::entX5), Col(&E::y5, &ET::entY5), Col(&E::termStyle, &ET::entTermStyle),
    Col(&E::arrowSize, &ET::entArrowSize), Col(&E::radius, &ET::entRadius), Col(&E::angle1, &ET::entAngle1),
    Col(&E::angle2, &ET::entAngle2), Col(&E::angle3, &ET::entAngle3), Col(&E::colour, &ET::entColour),
    Col(&E::layer, &ET::entLayer), Col(&E::style, &ET::entStyle), Col(&E::type, &ET::entType),
    Col(&E::text, &ET::entText), Col(&E::font, &ET::entFont));
inline constexpr const auto& kEntity = kEntityOf<EntityRecord>;
inline constexpr const auto& kEntityView = kEntityOf<EntityView>;

using H = HatchElementRecord;
using HT = HatchTable;
inline constexpr auto kHatch = std::make_tuple(
    Col(&H::x1, &HT::htX1), Col(&H::y1, &HT::htY1), Col(&H::x2, &HT::htX2), Col(&H::y2, &HT::htY2),
    Col(&H::x3, &HT::htX3), Col(&H::y3, &HT::htY3), Col(&H::x4, &HT::htX4), Col(&H::y4, &HT::htY4),
    Col(&H::cellW, &HT::htCellW), Col(&H::cellH, &HT::htCellH), Col(&H::radius, &HT::htRadius),
    Col(&H::angle1, &HT::htAngle1), Col(&H::angle2, &HT::htAngle2), Col(&H::colour, &HT::htColour),
    Col(&H::style, &HT::htStyle), Col(&H::type, &HT::htType), Col(&H::name, &HT::htName));

using M = MultiLineMemberRecord;
using MT = MultiLineTable;
inline constexpr auto kMultiLine = std::make_tuple(
    Col(&M::offset, &MT::mlOffset), Col(&M::startX, &MT::mlStartX), Col(&M::startY, &MT::mlStartY),
    Col(&M::endX, &MT::mlEndX), Col(&M::endY, &MT::mlEndY), Col(&M::colour, &MT::mlColour),
    Col(&M::style, &MT::mlStyle), Col(&M::name, &MT::mlName));
}  // namespace file_layout

inline constexpr const auto& kEntityLayout = file_layout::kEntity;
inline constexpr const auto& kEntityViewLayout = file_layout::kEntityView;
inline constexpr const auto& kHatchLayout = file_layout::kHatch;
inline constexpr const auto& kMultiLineLayout = file_layout::kMultiLine;

// Appends a record's fields to `out`; true when a text was cut to what its count holds. Nothing
// here allocates while `out` has room for the record.
template <typename Record, typename Layout>
bool EncodeRecord(std::string& out, const Record& r, const Layout& layout) {
  bool cut = false;
  std::apply(
      [&](const auto&... c) {
        auto put = [&](const auto& v) {
          if constexpr (std::is_convertible_v<const std::decay_t<decltype(v)>&, std::string_view>)
            cut |= PutString(out, v);
          else
            PutNumber(out, v);
        };
        (put(r.*(c.field)), ...);
      },
      layout);
  return cut;
}

// Reads the next record; false when the bytes end before it is whole.
template <typename Record, typename Layout>
bool DecodeRecord(ByteReader& in, Record& r, const Layout& layout) {
  return std::apply([&](const auto&... c) { return (in.get(r.*(c.field)) && ...); }, layout);
}

// Every float and double of a record is a finite number.
template <typename Record, typename Layout>
bool RecordIsFinite(const Record& r, const Layout& layout) {
  return std::apply(
      [&](const auto&... c) {
        auto finite = [](const auto& v) {
          if constexpr (std::is_floating_point_v<std::decay_t<decltype(v)>>)
            return std::isfinite(v);
          else
            return true;
        };
        return (finite(r.*(c.field)) && ...);
      },
      layout);
}

// Copies a table row into a record, and a record into a table row (its strings moved).
template <typename Record, typename Table, typename Layout>
void LoadRecord(const Table& t, int row, Record& r, const Layout& layout) {
  std::apply([&](const auto&... c) { ((r.*(c.field) = (t.*(c.column))[row]), ...); }, layout);
}
template <typename Record, typename Table, typename Layout>
void StoreRecord(Table& t, int row, Record& r, const Layout& layout) {
  std::apply([&](const auto&... c) { (((t.*(c.column))[row] = std::move(r.*(c.field))), ...); }, layout);
}

// Appends the records of the table rows first..end-1 that `keep` takes, in row order; true when
// a text was cut to what its count holds.
template <typename Record, typename Table, typename Layout, typename Keep>
bool EncodeRows(std::string& out, const Table& t, const Layout& layout, int first, int end, Keep keep) {
  Record r;
  bool cut = false;
  for (int row = first; row < end; ++row) {
    if (!keep(row)) continue;
    LoadRecord(t, row, r, layout);
    cut |= EncodeRecord(out, r, layout);
  }
  return cut;
}

// Reads a whole file of records: each complete record goes to `take`, which returns Done to go
// on or another result to stop. No record at all, or bytes left over that make no whole record,
// is Damaged; so is a record with a number that is not finite once `tidyFirst` has seen the first
// record (it may put numbers into fields the file's format leaves free).
template <typename Record, typename Layout, typename Take, typename TidyFirst = void (*)(Record&)>
FileResult ParseRecords(std::string_view bytes, const Layout& layout, Take take,
                        TidyFirst tidyFirst = [](Record&) {}) {
  ByteReader in(bytes);
  Record r;
  bool any = false;
  while (!in.atEnd()) {
    if (!DecodeRecord(in, r, layout)) return FileResult::Damaged;
    if (!any) tidyFirst(r);
    if (!RecordIsFinite(r, layout)) return FileResult::Damaged;
    any = true;
    if (FileResult result = take(r); result != FileResult::Done) return result;
  }
  return any ? FileResult::Done : FileResult::Damaged;
}

}  // namespace tav
