#pragma once
#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "database/layer_table.h"
#include "database/no_name.h"
#include "database/string_column.h"
#include "platform/colour.h"

namespace tav {

// The multiple-line styles: one row per member line, at a signed offset from the reference
// line (positive on its right-hand side), with its own colour and line style. A style is
// every row carrying its name, in row order; a removed row's name becomes "??????". The start
// and end columns are working points of the member's last segment while Multiple Lines runs.
struct MultiLineTable {
  template <typename T>
  using Rows = std::vector<T>;
  Rows<float> mlOffset = Rows<float>(kLibraryRows);
  Rows<float> mlStartX = Rows<float>(kLibraryRows), mlStartY = Rows<float>(kLibraryRows);
  Rows<float> mlEndX = Rows<float>(kLibraryRows), mlEndY = Rows<float>(kLibraryRows);
  Rows<Rgb> mlColour = Rows<Rgb>(kLibraryRows);
  Rows<std::int16_t> mlStyle = Rows<std::int16_t>(kLibraryRows);
  StringColumn mlName = StringColumn(kLibraryRows, "");

  std::int32_t mlCount = 0;           // rows in use, removed ones included; never above 1000
  std::string mlCurrent = kNoName;  // the style to draw with, save or remove

  // The rows in use, 0..mlCount-1, as far as the table reaches.
  int mlRowsInUse() const { return std::clamp(mlCount, 0, kLibraryRows); }
};

}  // namespace tav
