#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tav {

// Which file a path names: its device and inode. A file written afresh through a temporary file
// renamed into place is another file, whatever its bytes.
struct FileIdentity {
  std::uint64_t device = 0, inode = 0;
  bool operator==(const FileIdentity&) const = default;
};

// A regular file this user owns, as it is looked at before unsaved work kept in it is offered back.
struct OwnFile {
  FileIdentity identity;
  bool ownerOnly = false;  // no one else may read or write it
};

// An exclusive lock on a file, held until it is destroyed or the process ends, however it ends.
class FileLock {
 public:
  virtual ~FileLock() = default;
};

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
  // The first `bytes` bytes of a regular file (the whole file when it is shorter), read no
  // further; empty when it is no regular file or cannot be read, lastError() saying why (a system
  // error, or one of FileRefusal).
  virtual std::optional<std::string> readFileStart(const std::string& path, std::size_t bytes) const = 0;
  // Writes a temporary file beside the target and renames it over the target, so a failed
  // write never destroys the old file; what is no file (a fifo, a device, standard output) is
  // written into, and what may not be written is refused (see posix::WriteAtomic).
  // The path's bytes are the file's name as they are: false when that name cannot be written,
  // lastError() saying why (a system error, or one of FileRefusal).
  virtual bool writeFileAtomic(const std::string& path, const std::string& bytes) = 0;
  virtual bool removeFile(const std::string& path) = 0;

  // Creates `path` holding `bytes` without ever replacing a file, even one made at the same
  // moment by another program: the bytes go to a temporary file in the same folder, which is then
  // linked to the name. Taken, with nothing written, when the name exists; `written` is the new
  // file's identity.
  enum class NewFile { Written, Taken, Failed };
  virtual NewFile writeNewFile(const std::string& path, const std::string& bytes, FileIdentity& written) = 0;
  // Replaces `path` with `bytes` through a temporary file renamed over it, only while `path` is
  // still the file `expected`: the new file's identity. Empty, with nothing replaced, when it is
  // another file or none, or the bytes could not be written.
  virtual std::optional<FileIdentity> replaceSameFile(const std::string& path, const std::string& bytes,
                                                      const FileIdentity& expected) = 0;
  // When the file was last written, in nanoseconds since 1970; empty when there is none.
  virtual std::optional<std::int64_t> modifiedTime(const std::string& path) const = 0;
  // Takes the exclusive lock of `path` (an empty file is made there when there is none) without
  // waiting. Null when another holder has it (another program, or another lock of this one) or
  // the file cannot be made.
  virtual std::unique_ptr<FileLock> lockFile(const std::string& path) = 0;
  // The folder for what the program keeps between runs: "tavolin" in $XDG_STATE_HOME when that
  // is an absolute path, else ~/.local/state/tavolin. Looking it up makes nothing.
  virtual std::string stateFolder() const = 0;
  // Makes a folder, and every missing one above it, with mode 0700; true when it is a folder.
  virtual bool makePrivateFolder(const std::string& folder) = 0;
  // writeFileAtomic on another thread: the call returns at once, and the writes are made in the
  // order asked. A write asked while an earlier one of the same file still waits its turn
  // replaces that one.
  virtual void writeFileAtomicLater(const std::string& path, std::string bytes) = 0;
  // Waits until every write asked with writeFileAtomicLater is made. False when one of them
  // failed since the last wait.
  virtual bool finishLaterWrites() = 0;
  // The folder of the executable, the user's documents folder (home when there is none).
  virtual std::string programFolder() const = 0;
  virtual std::string documentsFolder() const = 0;
  virtual std::string homeFolder() const = 0;

  // Unsaved work that finds no room in its own place goes to places any user may write in.
  // Why the last call that failed failed: the system's error number (ENOSPC, EACCES...). A failed
  // write asked with writeFileAtomicLater reports its own through finishLaterWrites.
  virtual int lastError() const = 0;
  // Creates `path` holding `bytes`, readable by this user alone (mode 0600), never following a
  // symbolic link and never replacing a file (O_EXCL, O_NOFOLLOW). Taken when the name exists; a
  // file that cannot be written whole is removed again.
  virtual NewFile writePrivateNewFile(const std::string& path, const std::string& bytes, FileIdentity& written) = 0;
  // A regular file this user owns, the name not followed when it is a symbolic link; empty for
  // anything else.
  virtual std::optional<OwnFile> ownFile(const std::string& path) const = 0;
  // lockFile for a file that exists, never made and never reached through a symbolic link.
  virtual std::unique_ptr<FileLock> lockExistingFile(const std::string& path) = 0;
  // The folders for passing files: /var/tmp, kept across a restart, then $TMPDIR when that is an
  // absolute path, else /tmp.
  virtual std::vector<std::string> scratchFolders() const = 0;
};

// The most numbers a new file's name is tried with.
inline constexpr int kMostFreeNameNumbers = 10000;

// Writes `bytes` as a new file under the first of nameOf(1), nameOf(2) ... that no file has,
// never replacing one: a name another program takes at the same moment is passed over for the
// next. The path written, with the file's identity in `written`; empty when it was not written.
// `privately` makes it as writePrivateNewFile does, for the user alone.
std::string WriteUnderFirstFreeName(FileSystem& files, const std::function<std::string(int)>& nameOf,
                                    const std::string& bytes, FileIdentity& written, bool privately = false);

// Joins a folder and a bare file name.
std::string joinPath(const std::string& folder, const std::string& name);
// The same, appended to `out`; nothing here allocates while `out` has room.
void AppendJoinedPath(std::string& out, std::string_view folder, std::string_view name);
// A path inside the home folder as "~/..." (as a message shows it); any other as it is.
std::string homeShortened(const std::string& path, const std::string& home);
// Why a write or a read was refused by the program itself, where no system call failed: numbers of
// its own, past every error number of the system, which a failed call leaves as lastError() and
// which SystemReason words as it words the system's.
enum FileRefusal : int {
  kRefusedFolder = 1 << 16,
  kRefusedSocket,
  kRefusedBlockDevice,
  kRefusedOthersLink,  // in a folder every user may write in, another user's: see posix::WriteAtomic
  kRefusedOthersFifo,
  kRefusedOthersFile,
  kRefusedNotAFile,  // read: a fifo or a device, which holds no file's bytes
};

// The words for an error number: the system's ("No space left on device"), or the program's own
// for a FileRefusal ("a folder").
std::string SystemReason(int error);

}  // namespace tav
