#pragma once
#include <cstddef>
#include <string_view>

namespace tav {

// Names of a DXF file (layers, blocks, line types) compared as other programs compare them:
// without regard to the case of the letters A to Z. The bytes compared are those of the names'
// characters where a byte of a character can be a letter (DxfCodePage::nameKey).
inline char FoldDxfNameByte(char c) { return c >= 'a' && c <= 'z' ? char(c - 'a' + 'A') : c; }

inline bool SameDxfName(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t k = 0; k < a.size(); ++k)
    if (FoldDxfNameByte(a[k]) != FoldDxfNameByte(b[k])) return false;
  return true;
}

// Hash and equality for a map keyed by such names.
struct DxfNameHash {
  using is_transparent = void;
  std::size_t operator()(std::string_view s) const {
    std::size_t h = 14695981039346656037ull;
    for (const char c : s) h = (h ^ std::size_t(static_cast<unsigned char>(FoldDxfNameByte(c)))) * 1099511628211ull;
    return h;
  }
};
struct DxfNameEqual {
  using is_transparent = void;
  bool operator()(std::string_view a, std::string_view b) const { return SameDxfName(a, b); }
};

}  // namespace tav
