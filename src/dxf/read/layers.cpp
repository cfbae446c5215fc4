#include "dxf/read/layers.h"

#include <cstdlib>

#include "database/layer_table.h"
#include "dxf/format/colour_index.h"
#include "dxf/format/text_codes.h"
#include "dxf/format/vocabulary.h"

namespace tav {

DxfLineTypes::DxfLineTypes(const DxfFile& f) {
  for (const DxfLineTypeEntry& entry : f.lineTypes)
    byPattern_.try_emplace(entry.name,
                           DxfLineTypeStyleOfPattern(std::span<const double>(entry.elements.data(), std::size_t(entry.count))));
}

std::int16_t DxfLineTypes::styleOf(std::string_view name) const {
  if (const auto style = DxfLineTypeStyle(name)) return *style;
  const auto found = byPattern_.find(name);
  return found != byPattern_.end() ? found->second : 0;
}

DxfLayerRows::DxfLayerRows(const DxfFile& f, const DxfLineTypes& lineTypes) : utf8_(f.utf8) {
  for (const DxfLayerEntry& entry : f.layers) {
    if (rows_.size() >= std::size_t(kLibraryRows)) break;
    DxfLayer layer;
    layer.name = DecodeDxfText(entry.name, utf8_);
    if (entry.colour && *entry.colour != 0 && std::abs(*entry.colour) != 256)
      layer.colour = ColourOfDxfIndex(std::abs(*entry.colour));
    layer.hidden = (entry.colour && *entry.colour < 0) || (entry.flags & 1) != 0;
    if (!entry.lineType.empty()) layer.style = lineTypes.styleOf(entry.lineType);
    index_.try_emplace(entry.name, int(rows_.size()));
    rows_.push_back(std::move(layer));
  }
}

int DxfLayerRows::rowOf(std::string_view name) {
  if (lastRow_ >= 0 && name == lastName_) return lastRow_;
  lastName_ = name;
  const auto found = index_.find(name);
  if (found != index_.end()) return lastRow_ = found->second;
  if (rows_.size() >= std::size_t(kLibraryRows)) return lastRow_ = 0;
  DxfLayer layer;
  layer.name = DecodeDxfText(name, utf8_);
  const int row = int(rows_.size());
  index_.emplace(name, row);
  rows_.push_back(std::move(layer));
  return lastRow_ = row;
}

std::vector<DxfLayer> DxfLayerRows::finish(std::optional<std::string_view> current, int& workLayer) {
  if (rows_.empty()) rows_.push_back(DxfLayer{"0"});
  workLayer = -1;
  if (current) {
    const auto found = index_.find(*current);
    if (found != index_.end() && !rows_[std::size_t(found->second)].hidden) workLayer = found->second;
  }
  for (std::size_t r = 0; workLayer < 0 && r < rows_.size(); ++r)
    if (!rows_[r].hidden) workLayer = int(r);
  if (workLayer < 0) {
    workLayer = 0;
    rows_[0].hidden = false;
  }
  return std::move(rows_);
}

}  // namespace tav
