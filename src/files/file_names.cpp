/*
 * Shapes and tests the file names the dialog works with: a case-blind ending test, the part before
 * the last dot, the name a save writes and the name an action hands on. ActionFileName builds on
 * SaveFileName, which drops stray joiners and adds the extension when it is missing. It then
 * refuses a name holding a separator or control byte, or one with an empty stem.
 */
#include "files/file_names.h"

#include <algorithm>
#include <cctype>

#include "files/name_letters.h"

namespace tav {

bool EndsWithIgnoringCase(std::string_view name, std::string_view end) {
  // The size test comes first so that name.end() minus end's size stays inside the name; each byte
  // goes to tolower as unsigned char, so a byte above 0x7F is a valid argument.
  return name.size() >= end.size() &&
         std::equal(end.begin(), end.end(), name.end() - std::ptrdiff_t(end.size()), [](char a, char b) {
           return std::tolower(static_cast<unsigned char>(a)) == std::tolower(static_cast<unsigned char>(b));
         });
}

std::string_view NameStem(std::string_view name) {
  // rfind finds the last dot: "door.v2.zka" cuts at the second dot, and ".zkh" cuts at 0, giving
  // "".
  const std::size_t dot = name.rfind('.');
  return dot == std::string_view::npos ? name : name.substr(0, dot);
}

std::string NameLessExtension(std::string_view name) { return std::string(NameStem(name)); }

std::string SaveFileName(std::string_view typed, std::string_view extension) {
  const std::string name = JoinersBetweenLetters(typed);
  if (EndsWithIgnoringCase(name, extension)) return name;
  return name + std::string(extension);
}

std::optional<std::string> ActionFileName(std::string_view name, bool save, std::string_view extension) {
  const bool unsafe = std::any_of(name.begin(), name.end(), [](char c) {
    const unsigned char b = static_cast<unsigned char>(c);
    return c == '/' || c == '\\' || b < 0x20 || b == 0x7F;
  });
  std::string whole = save ? SaveFileName(name, extension) : std::string(name);
  // The stem is tested on the whole name: a save typed "" becomes ".zkd", whose stem is empty, so
  // it is refused.
  if (unsafe || NameLessExtension(whole).empty()) return std::nullopt;
  return whole;
}

}  // namespace tav
