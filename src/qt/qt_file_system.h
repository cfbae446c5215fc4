#pragma once
#include "platform/file_system.h"

namespace tav {

// The real file system: std::filesystem for folders and files, QStorageInfo for volumes and
// QSaveFile for atomic writes. Paths are UTF-8.
class QtFileSystem : public FileSystem {
 public:
  std::vector<std::string> volumes() const override;
  std::string volumeOf(const std::string& path) const override;
  std::vector<std::string> folders(const std::string& folder) const override;
  std::vector<std::string> files(const std::string& folder, const std::string& pattern) const override;
  bool isFolder(const std::string& path) const override;
  bool exists(const std::string& path) const override;
  std::optional<std::string> readFile(const std::string& path) const override;
  bool writeFileAtomic(const std::string& path, const std::string& bytes) override;
  bool removeFile(const std::string& path) override;
  std::string programFolder() const override;
  std::string documentsFolder() const override;
  std::string homeFolder() const override;
};

}  // namespace tav
