#include "dxf/format/name_index.h"

namespace tav {

int DxfNameIndex::add(std::string_view name, int number) {
  return numbers_.try_emplace(std::string(page_->nameKey(name, key_)), number).first->second;
}

int DxfNameIndex::find(std::string_view name) const {
  const auto found = numbers_.find(page_->nameKey(name, key_));
  return found != numbers_.end() ? found->second : -1;
}

}  // namespace tav
