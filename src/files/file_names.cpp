#include "files/file_names.h"

#include <algorithm>

namespace tav {

std::string BaseName(std::string_view name) { return std::string(name.substr(0, name.find('.'))); }

std::optional<std::string> ActionFileName(std::string_view name, bool save, std::string_view extension) {
  const bool unsafe = std::any_of(name.begin(), name.end(), [](char c) {
    const unsigned char b = static_cast<unsigned char>(c);
    return c == '/' || c == '\\' || b < 0x20 || b == 0x7F;
  });
  const std::string base = BaseName(name);
  if (unsafe || base.empty()) return std::nullopt;
  if (save) return base + std::string(extension);
  return std::string(name);
}

}  // namespace tav
