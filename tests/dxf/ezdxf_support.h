#pragma once
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <optional>
#include <string>
#include <vector>

#include "support/scratch_file.h"
#include "support/test_fonts.h"

namespace tav::test {

// The bytes of a file on disk, as written.
inline std::string ReadBytes(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}

// The bytes of a text in hex (two lower-case digits a byte), as the scripts print texts: their
// UTF-8 bytes.
inline std::string HexOfUtf8(const std::string& text) {
  std::string hex;
  for (const unsigned char c : text) hex += "0123456789abcdef"[c / 16], hex += "0123456789abcdef"[c % 16];
  return hex;
}

// Whether the ezdxf package of Debian's python3 can be run.
inline bool EzdxfAvailable() { return std::system("/usr/bin/python3 -c 'import ezdxf' >/dev/null 2>&1") == 0; }

// Runs a Python script of this folder on the file `bytes` (written to a scratch file first):
// "python3 SCRIPT FILE ARGUMENTS". Gives the lines it printed, or none when it failed.
inline std::optional<std::vector<std::string>> EzdxfScriptLines(const std::string& script, const std::string& bytes,
                                                                const std::string& arguments = "") {
  const ScratchFile file(script + ".input"), listing(script + ".txt");
  std::ofstream(file.path(), std::ios::binary) << bytes;
  const std::filesystem::path path = std::filesystem::path(__FILE__).parent_path() / script;
  const std::string command = "/usr/bin/python3 '" + path.string() + "' '" + file.string() + "' " + arguments + " >'" +
                              listing.string() + "'";
  const bool ran = std::system(command.c_str()) == 0;
  std::vector<std::string> lines;
  std::ifstream in(listing.path());
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  if (!ran) return std::nullopt;
  return lines;
}

// The program of dxf_render_dump.cpp, which opens a DXF file as the program does and prints what
// it shows, and measures texts in the program's face: built beside the test programs.
inline std::filesystem::path RenderDumpProgram() {
  return std::filesystem::read_symlink("/proc/self/exe").parent_path() / "dxf_render_dump";
}

}  // namespace tav::test

// A test that compares with ezdxf texts measured in the program's fonts (RenderDumpProgram) is
// skipped without ezdxf, in the sanitized build, which has not the fonts, and in a run of fonts
// that are not installed (support/test_fonts.h).
#ifdef TAVOLIN_SANITIZED
#define SKIP_WITHOUT_THE_PROGRAMS_FONTS() \
  GTEST_SKIP() << "the dump measures texts in the program's fonts, which the sanitized build has not"
#else
#define SKIP_WITHOUT_THE_PROGRAMS_FONTS()                                                                  \
  if (!test::EzdxfAvailable()) GTEST_SKIP() << "python3-ezdxf is not installed (scripts/install-deps.sh installs it)"; \
  if (const std::string missing = test::MissingTestFonts(); !missing.empty()) GTEST_SKIP() << missing
#endif

