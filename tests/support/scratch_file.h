#pragma once
#include <filesystem>
#include <string>
#include <system_error>

#include <unistd.h>

namespace tav::test {

// A file or folder in the temporary folder that belongs to this test process alone: test runs of
// other checkouts at the same time never write over it.
inline std::filesystem::path ScratchPath(const std::string& name) {
  return std::filesystem::temp_directory_path() / ("tavolin-" + std::to_string(::getpid()) + "-" + name);
}

// Removes a file, or a folder with all it holds, if it is there. Names are taken by their bytes,
// so a name that is not UTF-8 goes too.
inline void RemoveAll(const std::filesystem::path& path) {
  std::error_code ignored;
  std::filesystem::remove_all(path, ignored);
}

// ScratchPath(name), removed with all it holds when it goes out of scope: also when the test
// fails on the way, as an ASSERT returns and an exception unwinds.
class ScratchFile {
 public:
  explicit ScratchFile(const std::string& name) : path_(ScratchPath(name)) {}
  ~ScratchFile() { RemoveAll(path_); }
  ScratchFile(const ScratchFile&) = delete;
  ScratchFile& operator=(const ScratchFile&) = delete;

  const std::filesystem::path& path() const { return path_; }
  std::string string() const { return path_.string(); }

 private:
  std::filesystem::path path_;
};

}  // namespace tav::test
