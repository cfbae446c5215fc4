#include "qt/posix_files.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <stdio.h>
#include <stdlib.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <utility>

namespace tav::posix {

namespace {

constexpr mode_t kNewFileMode = 0666;  // less the umask, as any program's new file
constexpr mode_t kPrivateMode = 0600;

std::string FolderOf(const std::string& path) {
  const std::size_t slash = path.rfind('/');
  if (slash == std::string::npos) return ".";
  return slash == 0 ? "/" : path.substr(0, slash);
}

FileIdentity IdentityOfStat(const struct stat& st) {
  return FileIdentity{std::uint64_t(st.st_dev), std::uint64_t(st.st_ino)};
}

// The file the name itself is, a symbolic link not followed.
std::optional<FileIdentity> NameIdentity(const std::string& path) {
  struct stat st {};
  if (lstat(path.c_str(), &st) != 0) return std::nullopt;
  return IdentityOfStat(st);
}

// A name for a temporary file no other writer picks: this process, a count and the clock.
std::string TemporaryName(const std::string& target) {
  static std::atomic<unsigned> count{0};
  const std::size_t slash = target.rfind('/');
  const std::string name = target.substr(slash == std::string::npos ? 0 : slash + 1);
  timespec now{};
  clock_gettime(CLOCK_REALTIME, &now);
  // The target's name, shortened so that the temporary one stays within a name's length limit.
  return "." + name.substr(0, 64) + "." + std::to_string(getpid()) + "-" + std::to_string(count++) + "-" +
         std::to_string(now.tv_nsec) + ".part";
}

}  // namespace

bool WriteAll(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t n = write(fd, bytes.data(), bytes.size());
    if (n < 0 && errno == EINTR) continue;
    if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) {
      pollfd ready{fd, POLLOUT, 0};
      if (poll(&ready, 1, -1) < 0 && errno != EINTR) return false;
      continue;
    }
    if (n <= 0) return false;
    bytes.remove_prefix(std::size_t(n));
  }
  return true;
}

namespace {

// The owner and mode of the file a write replaces, given to the new one before it takes the
// name: the owner as far as the user may give it (root any, others a group of their own; else
// the file is theirs), then the mode, which a change of owner may have narrowed.
void TakeOwnerAndMode(int fd, const struct stat& replaced) {
  if (fchown(fd, replaced.st_uid, replaced.st_gid) != 0) {
    [[maybe_unused]] const int group = fchown(fd, uid_t(-1), replaced.st_gid);
  }
  fchmod(fd, replaced.st_mode & 07777);
}

// Fills an open file, flushes it to the disc and closes it; the file's identity, or empty on any
// failure. A file that will replace `replaced` takes its owner and mode once it is filled.
std::optional<FileIdentity> FillAndClose(int fd, FileFiller fill, const struct stat* replaced) {
  struct stat st {};
  const bool filled = fill.fill(fd, fill.context);
  if (filled && replaced) TakeOwnerAndMode(fd, *replaced);
  const bool ok = filled && fsync(fd) == 0 && fstat(fd, &st) == 0;
  const bool closed = close(fd) == 0;
  if (!ok || !closed) return std::nullopt;
  return IdentityOfStat(st);
}

// WriteExclusiveBy; a file made to replace `replaced` is private until it takes that file's owner
// and mode.
FileSystem::NewFile CreateAndFill(const char* path, mode_t mode, FileFiller fill, FileIdentity& written,
                                  const struct stat* replaced) {
  const int fd = open(path, O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, replaced ? kPrivateMode : mode);
  if (fd < 0) return errno == EEXIST ? FileSystem::NewFile::Taken : FileSystem::NewFile::Failed;
  const std::optional<FileIdentity> identity = FillAndClose(fd, fill, replaced);
  if (!identity) {
    const int error = errno;  // the reason the write failed, not the removal's
    unlink(path);
    errno = error;
    return FileSystem::NewFile::Failed;
  }
  written = *identity;
  return FileSystem::NewFile::Written;
}

// `path` created with O_EXCL and written in place with `bytes`: see CreateAndFill.
FileSystem::NewFile WriteExclusive(const std::string& path, std::string_view bytes, mode_t mode,
                                   FileIdentity& written, const struct stat* replaced = nullptr) {
  const auto writeBytes = [](int fd, const void* bytes) { return WriteAll(fd, *static_cast<const std::string_view*>(bytes)); };
  return CreateAndFill(path.c_str(), mode, {writeBytes, &bytes}, written, replaced);
}

// The temporary file a write has made and not yet renamed or removed, where a signal handler can
// read it (RemoveUnfinishedTemporary): one slot, held by one write at a time, a write that finds
// it held going without. Its name is whole before it is marked filled.
struct UnfinishedSlot {
  std::atomic_flag held = ATOMIC_FLAG_INIT;
  std::atomic<bool> filled{false};
  char path[PATH_MAX + 1] = {};
};
UnfinishedSlot unfinished;

// The slot held for one write's temporary file, from before the file is made until it is renamed
// or removed.
class UnfinishedMark {
 public:
  UnfinishedMark() : held_(!unfinished.held.test_and_set()) {}
  UnfinishedMark(UnfinishedMark&& other) noexcept : held_(std::exchange(other.held_, false)) {}
  UnfinishedMark& operator=(UnfinishedMark&&) = delete;
  ~UnfinishedMark() {
    if (!held_) return;
    unfinished.filled = false;
    unfinished.held.clear();
  }
  // The file about to be made, or none.
  void name(const std::string& path) {
    if (!held_) return;
    unfinished.filled = false;
    if (path.size() >= sizeof unfinished.path) return;
    std::memcpy(unfinished.path, path.c_str(), path.size() + 1);
    unfinished.filled = true;
  }
  void none() {
    if (held_) unfinished.filled = false;
  }

 private:
  bool held_;
};

struct Temporary {
  std::string path;
  FileIdentity identity;
  UnfinishedMark mark;
};

// The bytes in a new file of the target's folder; one that will replace `replaced` takes its
// owner and mode.
std::optional<Temporary> WriteTemporary(const std::string& target, std::string_view bytes, mode_t mode,
                                        const struct stat* replaced = nullptr) {
  const std::string folder = FolderOf(target);
  UnfinishedMark mark;
  for (int attempt = 0; attempt < 100; ++attempt) {
    const std::string path = folder + "/" + TemporaryName(target);
    mark.name(path);
    FileIdentity identity;
    switch (WriteExclusive(path, bytes, mode, identity, replaced)) {
      case FileSystem::NewFile::Written: return Temporary{path, identity, std::move(mark)};
      case FileSystem::NewFile::Taken: mark.none(); continue;
      case FileSystem::NewFile::Failed: return std::nullopt;
    }
  }
  return std::nullopt;
}

// What a write finds under its target's name, looked at link by link before anything is opened.
struct Target {
  enum class Kind { New, File, Stream, StandardOutput, Refused } kind = Kind::Refused;
  std::string path;  // the name written: the end of the chain of symbolic links
  // The name is a descriptor's link in /proc, whose text names nothing ("pipe:[...]"): opened, it
  // is followed by the system.
  bool descriptorLink = false;
  struct stat found {};
  int refusal = 0;  // why it is refused: the system's error number, or a FileRefusal
};

std::string NameOf(const std::string& path) { return path.substr(path.rfind('/') + 1); }

// The folder that holds a name, every link on the way to it followed; empty when there is none.
std::filesystem::path RealFolderOf(const std::string& path) {
  std::error_code failed;
  std::filesystem::path folder = std::filesystem::canonical(FolderOf(path), failed);
  return failed ? std::filesystem::path() : folder;
}

// Whether a name is this program's own descriptor 1, however it is reached: "1" in the folder
// /proc/self/fd names (/proc/self/fd/1, /dev/fd/1, /proc/PID/fd/1).
bool NamesStandardOutput(const std::string& path) {
  if (NameOf(path) != "1") return false;
  const std::filesystem::path folder = RealFolderOf(path);
  return !folder.empty() && folder == RealFolderOf("/proc/self/fd/1");
}

// In a folder every user may write in, where only an entry's owner may remove it (sticky and
// world-writable, as /tmp), a name is whoever made it: another user's link may lead anywhere
// (their choice of the file written), their fifo or file is theirs to read. Only the user's own
// names and the folder owner's are taken. The system's protected_symlinks, protected_fifos and
// protected_regular say as much, but only where they are set, and the last two only for an open
// that creates. 0, or why the entry is refused.
int SharedFolderRefusal(const std::string& path, const struct stat& entry, int refusal) {
  struct stat folder {};
  if (stat(FolderOf(path).c_str(), &folder) != 0) return errno;
  const bool shared = (folder.st_mode & S_ISVTX) && (folder.st_mode & S_IWOTH);
  if (!shared || entry.st_uid == geteuid() || entry.st_uid == folder.st_uid) return 0;
  return refusal;
}

// The target a name that is no symbolic link gives.
void Classify(Target& target, const std::string& path, const struct stat& st) {
  target.path = path;
  target.found = st;
  if (S_ISREG(st.st_mode)) {
    target.kind = Target::Kind::File;
    target.refusal = SharedFolderRefusal(path, st, kRefusedOthersFile);
  } else if (S_ISFIFO(st.st_mode)) {
    target.kind = Target::Kind::Stream;
    target.refusal = SharedFolderRefusal(path, st, kRefusedOthersFifo);
  } else if (S_ISCHR(st.st_mode)) {
    target.kind = Target::Kind::Stream;
  } else {
    target.refusal = S_ISDIR(st.st_mode) ? kRefusedFolder : S_ISSOCK(st.st_mode) ? kRefusedSocket : kRefusedBlockDevice;
  }
  if (target.refusal != 0) target.kind = Target::Kind::Refused;
}

// Follows `path` link by link to the name it ends at, each link taken only as the shared-folder
// rule allows (SharedFolderRefusal), and looks at what is there: "-", or the program's own
// descriptor 1 by any name, is standard output; a name with nothing there (a link to nothing
// included) is a new file.
Target LookAt(const std::string& given) {
  constexpr int kMostLinks = 40;
  Target target;
  if (given == "-") {
    target.kind = Target::Kind::StandardOutput;
    return target;
  }
  std::string path = given;
  for (int links = 0;; ++links) {
    if (NamesStandardOutput(path)) {
      target.kind = Target::Kind::StandardOutput;
      return target;
    }
    struct stat st {};
    if (lstat(path.c_str(), &st) != 0) {
      if (errno != ENOENT) {
        target.refusal = errno;
        return target;
      }
      target.kind = Target::Kind::New;
      target.path = path;
      return target;
    }
    if (!S_ISLNK(st.st_mode)) {
      Classify(target, path, st);
      return target;
    }
    target.refusal = links == kMostLinks ? ELOOP : SharedFolderRefusal(path, st, kRefusedOthersLink);
    if (target.refusal != 0) return target;
    std::error_code failed;
    const std::string to = std::filesystem::read_symlink(path, failed).string();
    if (failed) {
      target.refusal = failed.value();
      return target;
    }
    const std::string next = to.starts_with('/') ? to : FolderOf(path) + "/" + to;
    struct stat through {};
    if (lstat(next.c_str(), &through) != 0 && errno == ENOENT && RealFolderOf(path).string().starts_with("/proc/") &&
        stat(path.c_str(), &through) == 0) {
      // The text names nothing, yet the system follows the link: a descriptor's link in /proc.
      Classify(target, path, through);
      target.descriptorLink = true;
      return target;
    }
    path = next;
  }
}

// SIGPIPE held back on this thread while it writes into a pipe: a reader gone fails the write
// (EPIPE) instead of ending the program. One it raised is taken back before the mask is restored.
class NoPipeSignal {
 public:
  NoPipeSignal() {
    sigemptyset(&pipe_);
    sigaddset(&pipe_, SIGPIPE);
    sigset_t pending;
    sigpending(&pending);
    pendingBefore_ = sigismember(&pending, SIGPIPE) == 1;
    pthread_sigmask(SIG_BLOCK, &pipe_, &before_);
  }
  ~NoPipeSignal() {
    const int error = errno;  // why the write failed, not the look for a signal raised
    const timespec none{};
    if (!pendingBefore_)
      while (sigtimedwait(&pipe_, nullptr, &none) == SIGPIPE) {
      }
    pthread_sigmask(SIG_SETMASK, &before_, nullptr);
    errno = error;
  }
  NoPipeSignal(const NoPipeSignal&) = delete;
  NoPipeSignal& operator=(const NoPipeSignal&) = delete;

 private:
  sigset_t pipe_, before_;
  bool pendingBefore_ = false;
};

// The bytes written straight into a fifo or a device, in one pass, as any program writes into
// one: opened without making or truncating anything (a fifo waits for its reader), and written
// only while the name is still what was looked at.
bool WriteInto(const Target& target, std::string_view bytes) {
  const NoPipeSignal noPipeSignal;
  const int follow = target.descriptorLink ? 0 : O_NOFOLLOW;
  const int fd = open(target.path.c_str(), O_WRONLY | O_NOCTTY | O_CLOEXEC | follow);
  if (fd < 0) return false;
  struct stat st {};
  const bool same = fstat(fd, &st) == 0 && st.st_dev == target.found.st_dev && st.st_ino == target.found.st_ino;
  if (!same) errno = ESTALE;  // another file took the name since it was looked at
  const bool written = same && WriteAll(fd, bytes);
  const int error = errno;
  const bool closed = close(fd) == 0;
  if (!written) errno = error;
  return closed && written;
}

// The bytes written into the program's own standard output, whatever it is, at its offset (or
// its end, opened for appending): never opened again by name, never replaced. What the C library
// holds for it goes first.
bool WriteStandardOutput(std::string_view bytes) {
  const NoPipeSignal noPipeSignal;
  std::fflush(stdout);
  return WriteAll(STDOUT_FILENO, bytes);
}

// The bytes renamed over the target from a temporary file of its folder.
bool Replace(const Target& target, std::string_view bytes) {
  const bool replacing = target.kind == Target::Kind::File;
  const std::optional<Temporary> temporary =
      WriteTemporary(target.path, bytes, kNewFileMode, replacing ? &target.found : nullptr);
  if (!temporary) return false;
  if (rename(temporary->path.c_str(), target.path.c_str()) != 0) {
    unlink(temporary->path.c_str());
    return false;
  }
  return true;
}

// What a file system without links answers link(2) and renameat2(2) with.
bool Unsupported(int error) {
  return error == EPERM || error == EINVAL || error == ENOSYS || error == ENOTSUP || error == EOPNOTSUPP ||
         error == EMLINK;
}

class FlockLock : public FileLock {
 public:
  explicit FlockLock(int fd) : fd_(fd) {}
  ~FlockLock() override { close(fd_); }

 private:
  int fd_;
};

}  // namespace

std::optional<std::int64_t> ModifiedTime(const std::string& path) {
  struct stat st {};
  if (stat(path.c_str(), &st) != 0) return std::nullopt;
  return std::int64_t(st.st_mtim.tv_sec) * 1'000'000'000 + st.st_mtim.tv_nsec;
}

bool WriteAtomic(const std::string& path, std::string_view bytes) {
  const Target target = LookAt(path);
  switch (target.kind) {
    case Target::Kind::New: case Target::Kind::File: return Replace(target, bytes);
    case Target::Kind::Stream: return WriteInto(target, bytes);
    case Target::Kind::StandardOutput: return WriteStandardOutput(bytes);
    case Target::Kind::Refused: errno = target.refusal; return false;
  }
  return false;
}

bool WritesStandardOutput(const std::string& path) { return LookAt(path).kind == Target::Kind::StandardOutput; }

std::optional<std::string> ReadStart(const std::string& path, std::size_t bytes) {
  // Opened without waiting, so that a fifo put in the file's place is seen for what it is.
  const int fd = open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
  if (fd < 0) return std::nullopt;
  struct stat st {};
  std::optional<std::string> start;
  const bool looked = fstat(fd, &st) == 0;
  if (looked && S_ISREG(st.st_mode)) {
    start.emplace(std::min<std::size_t>(bytes, std::size_t(st.st_size)), '\0');
    std::size_t got = 0;
    ssize_t n = 1;
    while (got < start->size() && n > 0) {
      n = read(fd, start->data() + got, start->size() - got);
      if (n > 0) got += std::size_t(n);
      if (n < 0 && errno == EINTR) n = 1;
    }
    start->resize(got);  // a file cut short meanwhile gives what it still had
    if (n < 0) start.reset();
  } else if (looked) {
    errno = S_ISDIR(st.st_mode) ? kRefusedFolder : kRefusedNotAFile;
  }
  close(fd);
  return start;
}

void RemoveUnfinishedTemporary() {
  const int saved = errno;
  if (unfinished.filled) unlink(unfinished.path);
  errno = saved;
}

FileSystem::NewFile WriteNew(const std::string& path, std::string_view bytes, FileIdentity& written) {
  using NewFile = FileSystem::NewFile;
  const std::optional<Temporary> temporary = WriteTemporary(path, bytes, kNewFileMode);
  if (!temporary) return NewFile::Failed;
  const char* from = temporary->path.c_str();
  NewFile result = NewFile::Failed;
  if (link(from, path.c_str()) == 0) {
    result = NewFile::Written;
  } else if (errno == EEXIST) {
    result = NewFile::Taken;
  } else if (Unsupported(errno)) {
    if (renameat2(AT_FDCWD, from, AT_FDCWD, path.c_str(), RENAME_NOREPLACE) == 0) {
      written = temporary->identity;
      return NewFile::Written;  // the temporary file is the new one
    }
    if (errno == EEXIST) {
      result = NewFile::Taken;
    } else if (Unsupported(errno)) {
      // Neither links nor a rename that never replaces: the file is written in place.
      unlink(from);
      return WriteExclusive(path, bytes, kNewFileMode, written);
    }
  }
  unlink(from);
  if (result == NewFile::Written) written = temporary->identity;
  return result;
}

std::optional<FileIdentity> ReplaceSame(const std::string& path, std::string_view bytes, const FileIdentity& expected) {
  struct stat st {};
  if (lstat(path.c_str(), &st) != 0 || IdentityOfStat(st) != expected) return std::nullopt;
  const std::optional<Temporary> temporary = WriteTemporary(path, bytes, st.st_mode & 07777);
  if (!temporary) return std::nullopt;
  // Looked at again just before the rename: a file put there while the bytes were written stays.
  if (NameIdentity(path) != expected || rename(temporary->path.c_str(), path.c_str()) != 0) {
    unlink(temporary->path.c_str());
    return std::nullopt;
  }
  return temporary->identity;
}

std::unique_ptr<FileLock> Lock(const std::string& path) {
  const int fd = open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, kPrivateMode);
  if (fd < 0) return nullptr;
  if (flock(fd, LOCK_EX | LOCK_NB) != 0) {
    close(fd);
    return nullptr;
  }
  return std::make_unique<FlockLock>(fd);
}

bool MakePrivateFolder(const std::string& path) {
  for (std::size_t slash = path.find('/', 1); slash != std::string::npos; slash = path.find('/', slash + 1))
    mkdir(path.substr(0, slash).c_str(), 0700);
  const int made = mkdir(path.c_str(), 0700) == 0 ? 0 : errno;
  struct stat st {};
  if (stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode)) return true;
  errno = made == 0 || made == EEXIST ? ENOTDIR : made;
  return false;
}

FileSystem::NewFile WriteExclusiveBy(const char* path, mode_t mode, FileFiller fill, FileIdentity& written) {
  return CreateAndFill(path, mode, fill, written, nullptr);
}

FileSystem::NewFile WritePrivateNew(const std::string& path, std::string_view bytes, FileIdentity& written) {
  return WriteExclusive(path, bytes, kPrivateMode, written);
}

std::optional<OwnFile> Own(const std::string& path) {
  struct stat st {};
  if (lstat(path.c_str(), &st) != 0 || !S_ISREG(st.st_mode) || st.st_uid != geteuid()) return std::nullopt;
  return OwnFile{IdentityOfStat(st), (st.st_mode & 077) == 0};
}

std::unique_ptr<FileLock> LockExisting(const std::string& path) {
  const int fd = open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
  if (fd < 0) return nullptr;
  if (flock(fd, LOCK_EX | LOCK_NB) != 0) {
    close(fd);
    return nullptr;
  }
  return std::make_unique<FlockLock>(fd);
}

}  // namespace tav::posix
