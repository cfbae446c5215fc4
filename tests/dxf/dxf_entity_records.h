#pragma once
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "dxf/format/pairs.h"

namespace tav::test {

// The records of a DXF file's ENTITIES section in file order, each its kind (the value of its
// group 0) and the groups after it. For a text file only: the values are views into `bytes`.
inline std::vector<std::pair<std::string, std::vector<DxfPair>>> EntityRecords(std::string_view bytes) {
  std::vector<std::pair<std::string, std::vector<DxfPair>>> records;
  DxfPairs pairs(bytes);
  bool inEntities = false;
  for (DxfPair g; pairs.next(g) == DxfPairs::State::Pair;) {
    if (g.code == 2 && g.value == "ENTITIES") inEntities = true;
    else if (g.code == 0 && inEntities && g.value == "ENDSEC") break;
    else if (g.code == 0 && inEntities) records.push_back({std::string(g.value), {}});
    else if (inEntities && !records.empty()) records.back().second.push_back(g);
  }
  return records;
}

}  // namespace tav::test
