#include "dxf/write/table_names.h"

#include <locale.h>
#include <wctype.h>

#include <unordered_set>

#include "database/utf8_text.h"
#include "files/unicode_code.h"
#include "files/windows1252.h"

namespace tav {

namespace {

// The control characters: C0, DEL and C1.
bool isNameControl(char32_t c) { return c < 0x20 || (c >= 0x7F && c <= 0x9F); }

bool forbiddenInName(char32_t c) {
  static constexpr std::string_view kForbidden = "<>/\\\":;?*|=`";
  return isNameControl(c) || (c < 0x80 && kForbidden.find(char(c)) != std::string_view::npos);
}

// A character of a name the code page cannot hold: its code, or "_" for a control character and
// for one beyond U+FFFF, whose pair of codes readers of names do not agree on.
void appendNameCode(std::string& out, char32_t c) {
  if (c > 0xFFFF || isNameControl(c))
    out += '_';
  else
    AppendUnicodeCode(out, c);
}

// A character with its case folded: both cases of a letter, and the several small forms of one
// capital (σ and ς), give one character. The C library's tables of the locale C.UTF-8 cover
// every script and do not depend on the process's locale; without that locale, A to Z alone.
char32_t foldedCase(char32_t c) {
  static const locale_t unicode = newlocale(LC_CTYPE_MASK, "C.UTF-8", locale_t(0));
  if (unicode == locale_t(0)) return c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c;
  return char32_t(towlower_l(towupper_l(wint_t(c), unicode), unicode));
}

// Calls `f` with each character of a name as written: a \U+ code is its character, any other
// byte the code page's.
template <typename F>
void forEachNameCharacter(std::string_view written, F f) {
  for (std::size_t k = 0; k < written.size();) {
    if (const UnicodeCode code = ReadUnicodeCode(written.substr(k)); code.length != 0) {
      f(code.c);
      k += code.length;
    } else {
      f(Windows1252Character(static_cast<unsigned char>(written[k++])));
    }
  }
}

// The characters of a name as written, each with its case folded.
std::u32string foldedName(std::string_view written) {
  std::u32string out;
  out.reserve(written.size());
  forEachNameCharacter(written, [&](char32_t c) { out += foldedCase(c); });
  return out;
}

constexpr std::size_t kChangesShown = 3;

}  // namespace

std::string DxfName(std::string_view utf8) {
  // The forbidden characters of one byte go first, so that every backslash written after is a
  // code's own.
  std::string allowed(utf8);
  for (char& c : allowed)
    if (static_cast<unsigned char>(c) < 0x80 && forbiddenInName(char32_t(c))) c = '_';
  std::string out;
  out.reserve(utf8.size());
  AppendWindows1252(out, allowed, appendNameCode);
  // What is left: the "?" of a byte that is not UTF-8, and the C1 controls the code page holds.
  for (char& c : out) {
    const unsigned char b = static_cast<unsigned char>(c);
    if (b == '?' || (b >= 0x80 && isNameControl(Windows1252Character(b)))) c = '_';
  }
  if (out.empty()) out.push_back('_');
  return out;
}

std::string DxfNameAsRead(std::string_view written) {
  std::string out;
  out.reserve(written.size());
  forEachNameCharacter(written, [&](char32_t c) { AppendUtf8(out, c); });
  return out;
}

std::vector<std::string> DistinctDxfNames(const std::vector<std::string>& names, const std::vector<bool>& keptFirst) {
  std::unordered_set<std::u32string> given, taken;
  for (const std::string& name : names) given.insert(foldedName(name));
  std::vector<std::string> out(names.size());
  const auto take = [&](std::size_t k) {
    std::string written = names[k];
    if (taken.count(foldedName(written)) != 0) {
      for (int n = 2;; ++n) {
        written = names[k] + (names[k].ends_with('_') ? "" : "_") + std::to_string(n);
        const std::u32string key = foldedName(written);
        if (given.count(key) == 0 && taken.count(key) == 0) break;
      }
    }
    taken.insert(foldedName(written));
    out[k] = std::move(written);
  };
  const auto marked = [&](std::size_t k) { return k < keptFirst.size() && keptFirst[k]; };
  for (std::size_t k = 0; k < names.size(); ++k)
    if (marked(k)) take(k);
  for (std::size_t k = 0; k < names.size(); ++k)
    if (!marked(k)) take(k);
  return out;
}

DxfTableNames DxfTableNamesOf(const std::vector<std::string>& names) {
  std::vector<std::string> written;
  std::vector<bool> asTheyAre;
  written.reserve(names.size());
  for (const std::string& name : names) {
    written.push_back(DxfName(name));
    asTheyAre.push_back(DxfNameAsRead(written.back()) == name);
  }
  DxfTableNames table{DistinctDxfNames(written, asTheyAre), {}};
  for (std::size_t k = 0; k < names.size(); ++k)
    if (std::string read = DxfNameAsRead(table.written[k]); read != names[k])
      table.changed.push_back({names[k], std::move(read)});
  return table;
}

std::string RenamedNamesMessage(const std::vector<DxfNameChange>& changed) {
  if (changed.empty()) return "";
  const std::size_t n = changed.size();
  std::string out = "Renamed " + std::to_string(n) + (n == 1 ? " name: " : " names: ");
  for (std::size_t k = 0; k < n && k < kChangesShown; ++k) {
    if (k > 0) out += ", ";
    out += changed[k].name + " \u2192 " + changed[k].read;
  }
  if (n > kChangesShown) out += ", \u2026";
  return out;
}

}  // namespace tav
