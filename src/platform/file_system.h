#pragma once
#include <optional>
#include <string>
#include <vector>

namespace tav {

// Files and folders. Every path is explicit: nothing depends on a current folder.
class FileSystem {
 public:
  virtual ~FileSystem() = default;
  // Roots of the mounted volumes ("/" first).
  virtual std::vector<std::string> volumes() const = 0;
  // The volume root that holds a path.
  virtual std::string volumeOf(const std::string& path) const = 0;
  virtual std::vector<std::string> folders(const std::string& folder) const = 0;
  // File names (not paths) in a folder matching a pattern such as "*.zkd", sorted.
  virtual std::vector<std::string> files(const std::string& folder, const std::string& pattern) const = 0;
  virtual bool isFolder(const std::string& path) const = 0;
  virtual bool exists(const std::string& path) const = 0;
  virtual std::optional<std::string> readFile(const std::string& path) const = 0;
  // Writes a temporary file beside the target and renames it over the target, so a failed
  // write never destroys the old file.
  virtual bool writeFileAtomic(const std::string& path, const std::string& bytes) = 0;
  virtual bool removeFile(const std::string& path) = 0;
  // The folder of the executable, the user's documents folder (home when there is none).
  virtual std::string programFolder() const = 0;
  virtual std::string documentsFolder() const = 0;
  virtual std::string homeFolder() const = 0;
};

// Joins a folder and a bare file name.
std::string joinPath(const std::string& folder, const std::string& name);
// A path inside the home folder as "~/..." (as a message shows it); any other as it is.
std::string homeShortened(const std::string& path, const std::string& home);

}  // namespace tav
