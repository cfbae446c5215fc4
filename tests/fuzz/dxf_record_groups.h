#pragma once
// What the fuzz targets of the DXF entity readers share: their input read as the groups of DXF
// entities, one record from each group 0 to the next (and the groups before the first).
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

#include "dxf/format/pairs.h"

namespace tav::fuzz {

// Hands `each` the groups of every record of the input in turn.
template <class Each>
void ForEachDxfRecord(const std::uint8_t* data, std::size_t size, Each each) {
  DxfPairs pairs(std::string_view(reinterpret_cast<const char*>(data), size));
  std::vector<DxfPair> groups;
  for (DxfPair g; pairs.next(g) == DxfPairs::State::Pair;) {
    if (g.code == 0) {
      each(groups);
      groups.clear();
    } else {
      groups.push_back(g);
    }
  }
  each(groups);
}

}  // namespace tav::fuzz
