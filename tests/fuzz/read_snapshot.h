#pragma once
// What a refused read must leave as it was, kept by value so that checking it costs copies and
// comparisons of the rows in use, not the encoding of every row as text.
#include <algorithm>
#include <cstring>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <vector>

#include "database/journal.h"
#include "files/records.h"
#include "program/program.h"
#include "support/no_coverage.h"

namespace tav::fuzz {

// Copies rows first..end-1 of a column (a vector, or a text column built on demand) into `kept`,
// reusing its memory.
template <typename V, typename C>
TAV_NO_COVERAGE void CopyRows(std::vector<V>& kept, const C& column, int first, int end) {
  kept.resize(std::size_t(end - first));
  if constexpr (std::is_trivially_copyable_v<V> && requires { column.data(); }) {
    if (end > first) std::memcpy(kept.data(), column.data() + first, kept.size() * sizeof(V));
  } else {
    for (int row = first; row < end; ++row) kept[std::size_t(row - first)] = column[std::size_t(row)];
  }
}

// Whether rows first.. of a column equal `kept`.
template <typename V, typename C>
TAV_NO_COVERAGE bool SameRows(const std::vector<V>& kept, const C& column, int first) {
  if constexpr (std::is_trivially_copyable_v<V> && requires { column.data(); }) {
    return kept.empty() || std::memcmp(kept.data(), column.data() + first, kept.size() * sizeof(V)) == 0;
  } else {
    for (std::size_t k = 0; k < kept.size(); ++k)
      if (!(kept[k] == column[std::size_t(first) + k])) return false;
    return true;
  }
}

// Rows of a text column as kept by value: one text when every row holds it (the usual case: empty
// slots, or library rows of one name), so that taking and checking them copies no row; each
// row's text otherwise.
struct KeptTexts {
  int count = 0;
  bool uniform = true;
  std::string text;
  std::vector<std::string> rows;
};

// Flattened, so that the column's slot lookups are compiled into it and stay out of the fuzzer's
// coverage too.
[[gnu::flatten]] TAV_NO_COVERAGE inline bool AllHold(const StringColumn& column, int first, int end,
                                                     const std::string& text) {
  end = std::min(end, int(column.size()));
  for (int row = std::max(first, 0); row < end; ++row)
    if (column[std::size_t(row)] != text) return false;
  return true;
}

TAV_NO_COVERAGE inline void CopyRows(KeptTexts& kept, const StringColumn& column, int first, int end) {
  kept.count = std::max(end - first, 0);
  kept.rows.clear();
  if (kept.count > 0) kept.text = column[std::size_t(first)];
  kept.uniform = AllHold(column, first, end, kept.text);
  if (!kept.uniform) CopyRows(kept.rows, column, first, end);
}

TAV_NO_COVERAGE inline bool SameRows(const KeptTexts& kept, const StringColumn& column, int first) {
  return kept.uniform ? AllHold(column, first, first + kept.count, kept.text) : SameRows(kept.rows, column, first);
}

// Rows first..end-1 of the table columns of a layout. Numbers compare bit for bit, so a NaN
// left in place equals itself and a zero that changed its sign counts as a change.
template <const auto& Layout>
class RowsCopy {
  static constexpr std::size_t kColumns = std::tuple_size_v<std::remove_cvref_t<decltype(Layout)>>;
  using Indices = std::make_index_sequence<kColumns>;

 public:
  template <typename Table>
  TAV_NO_COVERAGE void take(const Table& t, int first, int end) {
    first_ = first;
    take(t, first, end, Indices{});
  }
  template <typename Table>
  TAV_NO_COVERAGE bool same(const Table& t) const {
    return same(t, Indices{});
  }

 private:
  template <typename R, typename T, typename V, typename C>
  static std::vector<V> valuesOf(const Column<R, T, V, C>&);
  template <typename R, typename T, typename V>
  static KeptTexts valuesOf(const Column<R, T, V, StringColumn>&);
  template <typename... C>
  static std::tuple<decltype(valuesOf(std::declval<C>()))...> copiesOf(const std::tuple<C...>&);

  template <typename Table, std::size_t... I>
  TAV_NO_COVERAGE void take(const Table& t, int first, int end, std::index_sequence<I...>) {
    (CopyRows(std::get<I>(kept_), t.*(std::get<I>(Layout).column), first, end), ...);
  }
  template <typename Table, std::size_t... I>
  TAV_NO_COVERAGE bool same(const Table& t, std::index_sequence<I...>) const {
    return (SameRows(std::get<I>(kept_), t.*(std::get<I>(Layout).column), first_) && ...);
  }

  decltype(copiesOf(Layout)) kept_;
  int first_ = 0;
};

// Everything a read may change: the registers, settings and Selection List as text, and by value
// the entity slots around the end of the drawing (where a read writes) with statuses and
// associate names, the library rows in use and the layer rows in use or about to be. Its memory
// is kept from one input to the next.
class ReadSnapshot {
 public:
  TAV_NO_COVERAGE void take(const Program& p) {
    registersOf(p, registers_);
    first_ = std::max(0, p.entCount - 300);
    const int end = std::clamp(p.entCount + 300, first_, kEntitySlots);
    // The slots in use and those past them are kept apart: the slots past the end are empty, so
    // their texts are kept as one.
    const int past = std::clamp<int>(p.entCount, first_, end);
    inUse_.take(p, first_, past);
    past_.take(p, past, end);
    CopyRows(status_, p.entStatus, first_, end);
    CopyRows(assocInUse_, p.entAssoc, first_, past);
    CopyRows(assocPast_, p.entAssoc, past, end);
    hatches_.take(p, 0, std::clamp(p.htCount, 0, kLibraryRows));
    styles_.take(p, 0, std::clamp(p.mlCount, 0, kLibraryRows));
    // The layer rows in use, and the row a layer file goes onto.
    const int layers = std::clamp(std::max<int>(p.layCount, p.pickIndex + 1), 0, kLibraryRows);
    for (int k = 0; k < 3; ++k) CopyRows(layers_[k], p.*kLayerColumns[k], 0, layers);
  }

  TAV_NO_COVERAGE bool same(const Program& p) const {
    registersOf(p, scratch_);
    if (scratch_ != registers_ || !inUse_.same(p) || !past_.same(p) || !hatches_.same(p) || !styles_.same(p))
      return false;
    if (!SameRows(status_, p.entStatus, first_) || !SameRows(assocInUse_, p.entAssoc, first_) ||
        !SameRows(assocPast_, p.entAssoc, first_ + assocInUse_.count))
      return false;
    for (int k = 0; k < 3; ++k)
      if (!SameRows(layers_[k], p.*kLayerColumns[k], 0)) return false;
    return true;
  }

 private:
  static constexpr std::vector<std::string> LayerTable::* kLayerColumns[3] = {&LayerTable::layUsed, &LayerTable::layState,
                                                                               &LayerTable::layName};

  TAV_NO_COVERAGE static void registersOf(const Program& p, std::string& s) {
    s.clear();
    const auto put = [&s](const auto& value) {
      if constexpr (std::is_convertible_v<decltype(value), std::string_view>)
        s += value;
      else
        s += std::to_string(value);
      s += '/';
    };
    put(p.entCount), put(DrawingChanged(p)), put(p.htCount), put(p.mlCount), put(p.layCount), put(p.workLayer);
    put(p.undoNext), put(p.drawingName), put(p.funcName), put(p.stepNo);
    put(p.textSize), put(p.numStyle), put(p.textFont), put(p.dimStyle), put(p.curColour), put(p.viewXMin);
    put(p.viewYMax);
    for (const std::string& line : p.frmMain.List1.items) s += line, s += ';';
  }

  std::string registers_;
  mutable std::string scratch_;
  int first_ = 0;
  RowsCopy<file_layout::kEntity> inUse_, past_;
  std::vector<Status> status_;
  KeptTexts assocInUse_, assocPast_;
  RowsCopy<file_layout::kHatch> hatches_;
  RowsCopy<file_layout::kMultiLine> styles_;
  std::vector<std::string> layers_[3];
};

}  // namespace tav::fuzz
