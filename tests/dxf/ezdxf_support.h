#pragma once
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <optional>
#include <string>
#include <vector>

#include "support/scratch_file.h"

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

}  // namespace tav::test
