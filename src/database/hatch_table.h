#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "database/entity_table.h"
#include "database/layer_table.h"
#include "database/no_name.h"
#include "database/string_column.h"
#include "platform/colour.h"

namespace tav {

// The hatch library: one row per pattern element (line, circle, arc or point) in a cell whose
// upper-left corner is the pattern's base point. A pattern is every row carrying its name, in
// row order. Rows only grow while the program runs; a removed row keeps its data and its name
// becomes "??????". The library is independent of the drawing.
struct HatchTable {
  template <typename T>
  using Rows = std::vector<T>;
  Rows<float> htX1 = Rows<float>(kLibraryRows), htY1 = Rows<float>(kLibraryRows);
  Rows<float> htX2 = Rows<float>(kLibraryRows), htY2 = Rows<float>(kLibraryRows);
  Rows<float> htX3 = Rows<float>(kLibraryRows), htY3 = Rows<float>(kLibraryRows);
  Rows<float> htX4 = Rows<float>(kLibraryRows), htY4 = Rows<float>(kLibraryRows);
  Rows<float> htCellW = Rows<float>(kLibraryRows), htCellH = Rows<float>(kLibraryRows);
  Rows<float> htRadius = Rows<float>(kLibraryRows);
  Rows<double> htAngle1 = Rows<double>(kLibraryRows), htAngle2 = Rows<double>(kLibraryRows);
  Rows<Rgb> htColour = Rows<Rgb>(kLibraryRows);
  Rows<std::int16_t> htStyle = Rows<std::int16_t>(kLibraryRows);
  Rows<EntityType> htType = Rows<EntityType>(kLibraryRows);
  StringColumn htName = StringColumn(kLibraryRows, "");

  std::int32_t htCount = 0;           // rows in use, removed ones included; never above 1000
  std::string htCurrent = kNoName;  // the hatch being created, placed, saved or removed
  float hatchScale = 1.0f;
  double hatchRotation = 0.0;  // radians

  // The rows in use, 0..htCount-1, as far as the table reaches.
  int rowsInUse() const { return htCount < 0 ? 0 : (htCount > kLibraryRows ? kLibraryRows : htCount); }
  // Whether row r is in use and belongs to the hatch `name`. "??????" names no hatch, so a
  // removed row never matches.
  bool rowOf(int r, const std::string& name) const {
    return r >= 0 && r < rowsInUse() && name != kNoName && htName[r] == name;
  }
  // The last row of the hatch `name`, whose cell step the hatch is placed with; -1 for none.
  int lastRowOf(const std::string& name) const {
    for (int r = rowsInUse() - 1; r >= 0; --r)
      if (rowOf(r, name)) return r;
    return -1;
  }
  // Whether `rows` more elements fit below row 1000.
  bool hasRoomFor(int rows) const { return rows >= 0 && rows <= kLibraryRows - rowsInUse(); }
};

}  // namespace tav
