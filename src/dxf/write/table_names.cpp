#include "dxf/write/table_names.h"

#include <unordered_set>

#include "files/windows1252.h"

namespace tav {

namespace {

void appendUnderscoreForUnheld(std::string& out, char32_t) { out += '_'; }

// The control characters: C0, DEL, and the C1 controls the code page leaves unassigned.
bool controlByte(unsigned char b) {
  return b < 0x20 || b == 0x7F || b == 0x81 || b == 0x8D || b == 0x8F || b == 0x90 || b == 0x9D;
}

bool forbiddenInName(unsigned char b) {
  static constexpr std::string_view kForbidden = "<>/\\\":;?*|=`";
  return controlByte(b) || kForbidden.find(char(b)) != std::string_view::npos;
}

// A Windows-1252 name in lower case, as readers compare names: A-Z, the accented capitals
// and the capitals of bytes 8A, 8C, 8E and 9F.
std::string foldedName(std::string_view name) {
  std::string out(name);
  for (char& c : out) {
    const unsigned char b = static_cast<unsigned char>(c);
    if ((b >= 'A' && b <= 'Z') || (b >= 0xC0 && b <= 0xDE && b != 0xD7))
      c = char(b + 0x20);
    else if (b == 0x8A || b == 0x8C || b == 0x8E)
      c = char(b + 0x10);
    else if (b == 0x9F)
      c = char(0xFF);
  }
  return out;
}

}  // namespace

std::string DxfName(std::string_view utf8) {
  std::string out;
  out.reserve(utf8.size());
  AppendWindows1252(out, utf8, appendUnderscoreForUnheld);
  for (char& c : out)
    if (forbiddenInName(static_cast<unsigned char>(c))) c = '_';
  if (out.empty()) out.push_back('_');
  return out;
}

std::vector<std::string> DistinctDxfNames(const std::vector<std::string>& names) {
  std::unordered_set<std::string> given, taken;
  for (const std::string& name : names) given.insert(foldedName(name));
  std::vector<std::string> out;
  out.reserve(names.size());
  for (const std::string& name : names) {
    std::string written = name;
    if (taken.count(foldedName(name)) != 0) {
      for (int n = 2;; ++n) {
        written = name + "_" + std::to_string(n);
        const std::string key = foldedName(written);
        if (given.count(key) == 0 && taken.count(key) == 0) break;
      }
    }
    taken.insert(foldedName(written));
    out.push_back(std::move(written));
  }
  return out;
}

}  // namespace tav
