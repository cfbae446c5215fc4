/*
 * Keeps the function rows in a vector searched by name from the front. add replaces a row of the
 * same name, so each name has at most one row.
 */
#include "engine/command_registry.h"

#include <algorithm>

namespace tav {

void CommandRegistry::add(const CommandProcs& row) {
  const auto it = std::find_if(rows_.begin(), rows_.end(),
                               [&](const CommandProcs& r) { return r.funcName == row.funcName; });
  if (it == rows_.end())
    rows_.push_back(row);
  else
    *it = row;
}

const CommandProcs* CommandRegistry::find(std::string_view funcName) const {
  const auto it = std::find_if(rows_.begin(), rows_.end(),
                               [&](const CommandProcs& r) { return r.funcName == funcName; });
  return it == rows_.end() ? nullptr : &*it;
}

const CommandProcs& CommandRegistry::row(std::string_view funcName) const {
  // Built once with default members: no procedures and no exemptions. Every unknown name shares
  // this row.
  static const CommandProcs kNoFunction;
  const CommandProcs* found = find(funcName);
  return found ? *found : kNoFunction;
}

}  // namespace tav
