#pragma once
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>

#include "dxf/format/code_page.h"
#include "dxf/format/names.h"

namespace tav {

// The names of a file's table entries (layers, blocks, line types), each with a number, found by
// the names its records give as the file spells them: compared in the form DxfCodePage::nameKey
// gives, without regard to the case of A to Z. The code page must outlive the index.
class DxfNameIndex {
 public:
  explicit DxfNameIndex(const DxfCodePage& page) : page_(&page) {}

  // Adds a name with its number unless the index has the name already; the number it has.
  int add(std::string_view name, int number);
  // The number of a name, or -1.
  int find(std::string_view name) const;

 private:
  // A name's bytes, hashed and compared as they are.
  struct SpellingHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view s) const { return std::hash<std::string_view>()(s); }
  };

  const DxfCodePage* page_;
  std::unordered_map<std::string, int, DxfNameHash, DxfNameEqual> numbers_;
  mutable std::string key_;  // a name's characters, when they are its key
  // Where names are keyed by their characters, the number each spelling found, so that the
  // records that name one again find it without decoding it again.
  mutable std::unordered_map<std::string, int, SpellingHash, std::equal_to<>> bySpelling_;
};

}  // namespace tav
