#pragma once
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "dxf/format/name_index.h"
#include "dxf/read/collect.h"
#include "dxf/read/drawing.h"

namespace tav {

// The line styles of a file's line-type names: by the name's look (DxfLineTypeStyle), else by the
// pattern of the file's LTYPE entry of that name (DxfLineTypeStyleOfPattern), else solid.
class DxfLineTypes {
 public:
  explicit DxfLineTypes(const DxfFile& f);
  std::int16_t styleOf(std::string_view name) const;

 private:
  DxfNameIndex byPattern_;
};

// The layer rows of an import: the LAYER table's entries in file order, then a row for each layer
// an entity names that the table lacks (white, shown, solid), at most 1000 rows in all. A layer's
// colour is its group 62 (by the standard index; white for none, 0 or 256), a negative colour or
// the frozen flag (group 70, 1) hides it, and its line style is its group 6's. Names match
// without regard to case (DxfNameIndex); the first entry of a name is its row; a row's name is
// the characters of the file's code page, its codes resolved (DxfCodePage::name).
class DxfLayerRows {
 public:
  DxfLayerRows(const DxfFile& f, const DxfLineTypes& lineTypes);

  // The row of a layer name as the file spells it: a new row when no row has that name and one is
  // left, row 0 when none is.
  int rowOf(std::string_view name);
  const DxfLayer& operator[](int row) const { return rows_[std::size_t(row)]; }

  // The rows (the one row "0" when there is none) and the working layer: the layer `current`
  // names when it is shown, else the first shown row, else row 0, which is then shown.
  std::vector<DxfLayer> finish(std::optional<std::string_view> current, int& workLayer);

 private:
  std::vector<DxfLayer> rows_;
  const DxfCodePage& page_;
  DxfNameIndex index_;
  // The name last asked for as the file spells it, and its row: most records name the layer the
  // one before them named.
  std::string_view lastName_;
  int lastRow_ = -1;
};

}  // namespace tav
