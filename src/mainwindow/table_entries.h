#pragma once

#include <string>
#include <vector>

#include "program/controls.h"

namespace tav {

// A separator, then one entry per row of a table, named `prefix` and a number from `first` on
// and captioned as the row.
template <typename Table, typename Caption>
std::vector<MenuEntry> TableEntries(const char* prefix, int first, const Table& table, Caption caption) {
  std::vector<MenuEntry> entries{MenuEntry{"", "", {}, true}};
  int n = first;
  for (const auto& row : table)
    entries.push_back(MenuEntry{prefix + std::to_string(n++), std::string(caption(row)), {}, false});
  return entries;
}

}  // namespace tav
