#include "dxf/format/name_index.h"

namespace tav {

int DxfNameIndex::add(std::string_view name, int number) {
  return numbers_.try_emplace(std::string(page_->nameKey(name, key_)), number).first->second;
}

int DxfNameIndex::find(std::string_view name) const {
  if (page_->namesByCharacters())
    if (const auto spelled = bySpelling_.find(name); spelled != bySpelling_.end()) return spelled->second;
  const auto found = numbers_.find(page_->nameKey(name, key_));
  if (found == numbers_.end()) return -1;
  // A name once found keeps its number: add() never changes it.
  if (page_->namesByCharacters()) bySpelling_.emplace(std::string(name), found->second);
  return found->second;
}

}  // namespace tav
