/*
 * Turns a file's LTYPE and LAYER tables into line styles and layer rows for an import.
 * DxfLineTypes indexes each LTYPE entry's dash pattern as a style under its name, and DxfLayerRows
 * uses it to give each LAYER entry, in file order, its style. Rows for names the table lacks are
 * added as records ask for them through rowOf, up to kLibraryRows. finish then moves the rows out
 * and picks the working layer, so it comes after every rowOf.
 */
#include "dxf/read/layers.h"

#include <cstdlib>

#include "database/layer_table.h"
#include "dxf/format/colour_index.h"
#include "dxf/format/vocabulary.h"

namespace tav {

DxfLineTypes::DxfLineTypes(const DxfFile& f) : byPattern_(f.codePage) {
  for (const DxfLineTypeEntry& entry : f.lineTypes)
    byPattern_.add(entry.name,
                   DxfLineTypeStyleOfPattern(std::span<const double>(entry.elements.data(), std::size_t(entry.count))));
}

std::int16_t DxfLineTypes::styleOf(std::string_view name) const {
  // A style the name itself gives wins over the file's pattern of that name; a name known to
  // neither is style 0.
  if (const auto style = DxfLineTypeStyle(name)) return *style;
  const int style = byPattern_.find(name);
  return style >= 0 ? std::int16_t(style) : std::int16_t(0);
}

DxfLayerRows::DxfLayerRows(const DxfFile& f, const DxfLineTypes& lineTypes) : page_(f.codePage), index_(f.codePage) {
  for (const DxfLayerEntry& entry : f.layers) {
    if (rows_.size() >= std::size_t(kLibraryRows)) break;
    DxfLayer layer;
    layer.name = page_.name(entry.name);
    // 0 and 256 are the by-block and by-layer codes, not colours, so such a layer keeps its
    // default colour.
    if (entry.colour && *entry.colour != 0 && std::abs(*entry.colour) != 256)
      layer.colour = ColourOfDxfIndex(std::abs(*entry.colour));
    layer.hidden = (entry.colour && *entry.colour < 0) || (entry.flags & 1) != 0;
    if (!entry.lineType.empty()) layer.style = lineTypes.styleOf(entry.lineType);
    index_.add(entry.name, int(rows_.size()));
    rows_.push_back(std::move(layer));
  }
}

int DxfLayerRows::rowOf(std::string_view name) {
  // lastRow_ starts at -1, so the first ask always goes to the index; each later ask for the same
  // spelling skips it.
  if (lastRow_ >= 0 && name == lastName_) return lastRow_;
  lastName_ = name;
  if (const int found = index_.find(name); found >= 0) return lastRow_ = found;
  // Once the rows are full, every new name shares row 0, and that answer is cached like any other.
  if (rows_.size() >= std::size_t(kLibraryRows)) return lastRow_ = 0;
  DxfLayer layer;
  layer.name = page_.name(name);
  const int row = int(rows_.size());
  index_.add(name, row);
  rows_.push_back(std::move(layer));
  return lastRow_ = row;
}

std::vector<DxfLayer> DxfLayerRows::finish(std::optional<std::string_view> current, int& workLayer) {
  if (rows_.empty()) rows_.push_back(DxfLayer{"0"});
  workLayer = -1;
  if (current) {
    const int found = index_.find(*current);
    if (found >= 0 && !rows_[std::size_t(found)].hidden) workLayer = found;
  }
  for (std::size_t r = 0; workLayer < 0 && r < rows_.size(); ++r)
    if (!rows_[r].hidden) workLayer = int(r);
  // With every row hidden, row 0 is shown so that the working layer can be seen.
  if (workLayer < 0) {
    workLayer = 0;
    rows_[0].hidden = false;
  }
  return std::move(rows_);
}

}  // namespace tav
