#pragma once
// The fonts a run of the tests that measure texts draws in. Those tests run under a fontconfig
// file the build writes (FONTCONFIG_FILE; tests/fonts/fonts.conf.in), once with the fonts the
// program installs and once with a desktop's Noto faces; a run whose fonts are not installed names
// them in TAVOLIN_TEST_FONTS (the packages) and TAVOLIN_TEST_FONT_FILES (a file of each, ':' between
// them), and its tests are skipped with that message.
#include <cstdlib>
#include <filesystem>
#include <string>
#include <string_view>

namespace tav::test {

// Why this run's fonts are missing, or empty when they are all there.
inline std::string MissingTestFonts() {
  const char* files = std::getenv("TAVOLIN_TEST_FONT_FILES");
  const char* packages = std::getenv("TAVOLIN_TEST_FONTS");
  if (!files) return "";
  for (std::string_view rest = files; !rest.empty();) {
    const std::size_t end = rest.find(':');
    const std::string file(rest.substr(0, end));
    rest = end == std::string_view::npos ? std::string_view() : rest.substr(end + 1);
    if (!file.empty() && !std::filesystem::exists(file))
      return std::string(packages ? packages : "the fonts of this run") + " not installed (" + file +
             " is missing; scripts/install-deps.sh installs them)";
  }
  return "";
}

}  // namespace tav::test
