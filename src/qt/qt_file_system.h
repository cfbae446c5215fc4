#pragma once
#include <memory>

#include "platform/file_system.h"
#include "qt/later_writes.h"

namespace tav {

// The real file system: std::filesystem for folders and files, QStorageInfo for volumes, and the
// system's own calls for writes and locks, so that a path's bytes are the name written whatever
// they are. Writes asked for later are made on a thread of their own.
class QtFileSystem : public FileSystem {
 public:
  std::vector<std::string> volumes() const override;
  std::string volumeOf(const std::string& path) const override;
  std::vector<std::string> folders(const std::string& folder) const override;
  std::vector<std::string> files(const std::string& folder, const std::string& pattern) const override;
  bool isFolder(const std::string& path) const override;
  bool exists(const std::string& path) const override;
  std::optional<std::string> readFile(const std::string& path) const override;
  std::optional<std::string> readFileStart(const std::string& path, std::size_t bytes) const override;
  bool writeFileAtomic(const std::string& path, const std::string& bytes) override;
  bool removeFile(const std::string& path) override;
  NewFile writeNewFile(const std::string& path, const std::string& bytes, FileIdentity& written) override;
  std::optional<FileIdentity> replaceSameFile(const std::string& path, const std::string& bytes,
                                              const FileIdentity& expected) override;
  std::optional<std::int64_t> modifiedTime(const std::string& path) const override;
  std::unique_ptr<FileLock> lockFile(const std::string& path) override;
  std::string stateFolder() const override;
  bool makePrivateFolder(const std::string& folder) override;
  void writeFileAtomicLater(const std::string& path, std::string bytes) override;
  bool finishLaterWrites() override;
  std::string programFolder() const override;
  std::string documentsFolder() const override;
  std::string homeFolder() const override;
  int lastError() const override { return lastError_; }
  NewFile writePrivateNewFile(const std::string& path, const std::string& bytes, FileIdentity& written) override;
  std::optional<OwnFile> ownFile(const std::string& path) const override;
  std::unique_ptr<FileLock> lockExistingFile(const std::string& path) override;
  std::vector<std::string> scratchFolders() const override;

  // Called on the writing thread once the writes asked for later are made (see LaterWrites).
  void whenLaterWritten(std::function<void()> written) { later_->whenWritten(std::move(written)); }

 private:
  // Notes why a call failed, from errno as the call left it.
  template <typename Result>
  Result noted(Result result, bool failed) const;

  std::unique_ptr<LaterWrites> later_ = std::make_unique<LaterWrites>();
  mutable int lastError_ = 0;  // a read, which changes nothing, says why it failed too
};

}  // namespace tav
