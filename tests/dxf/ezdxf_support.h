#pragma once
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include <unistd.h>

namespace tav::test {

// The bytes of a file on disk, as written.
inline std::string ReadBytes(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}

// A file in the temp folder that belongs to this test process alone: test runs of other
// checkouts at the same time never write over it.
inline std::filesystem::path ScratchPath(const std::string& name) {
  return std::filesystem::temp_directory_path() / ("tavolin-" + std::to_string(::getpid()) + "-" + name);
}

// Whether the ezdxf package of Debian's python3 can be run.
inline bool EzdxfAvailable() { return std::system("/usr/bin/python3 -c 'import ezdxf' >/dev/null 2>&1") == 0; }

}  // namespace tav::test
