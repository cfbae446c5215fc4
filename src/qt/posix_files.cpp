#include "qt/posix_files.h"

#include <fcntl.h>
#include <stdio.h>
#include <stdlib.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <ctime>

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

bool WriteAll(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t n = write(fd, bytes.data(), bytes.size());
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    bytes.remove_prefix(std::size_t(n));
  }
  return true;
}

// Writes the bytes into an open file, flushes them to the disc and closes it; the file's
// identity, or empty on any failure.
std::optional<FileIdentity> FillAndClose(int fd, std::string_view bytes) {
  struct stat st {};
  const bool ok = WriteAll(fd, bytes) && fsync(fd) == 0 && fstat(fd, &st) == 0;
  const bool closed = close(fd) == 0;
  if (!ok || !closed) return std::nullopt;
  return IdentityOfStat(st);
}

// `path` created with O_EXCL and written in place; a file half written is removed. Taken when the
// name exists.
FileSystem::NewFile WriteExclusive(const std::string& path, std::string_view bytes, mode_t mode,
                                   FileIdentity& written) {
  const int fd = open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode);
  if (fd < 0) return errno == EEXIST ? FileSystem::NewFile::Taken : FileSystem::NewFile::Failed;
  const std::optional<FileIdentity> identity = FillAndClose(fd, bytes);
  if (!identity) {
    unlink(path.c_str());
    return FileSystem::NewFile::Failed;
  }
  written = *identity;
  return FileSystem::NewFile::Written;
}

struct Temporary {
  std::string path;
  FileIdentity identity;
};

// The bytes in a new file of the target's folder.
std::optional<Temporary> WriteTemporary(const std::string& target, std::string_view bytes, mode_t mode) {
  const std::string folder = FolderOf(target);
  for (int attempt = 0; attempt < 100; ++attempt) {
    Temporary temporary{folder + "/" + TemporaryName(target), {}};
    switch (WriteExclusive(temporary.path, bytes, mode, temporary.identity)) {
      case FileSystem::NewFile::Written: return temporary;
      case FileSystem::NewFile::Taken: continue;
      case FileSystem::NewFile::Failed: return std::nullopt;
    }
  }
  return std::nullopt;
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
  std::string target = path;
  struct stat st {};
  if (lstat(path.c_str(), &st) == 0 && S_ISLNK(st.st_mode)) {
    if (char* resolved = realpath(path.c_str(), nullptr)) {
      target = resolved;
      free(resolved);
    }
  }
  const bool replacing = stat(target.c_str(), &st) == 0;
  if (replacing && S_ISDIR(st.st_mode)) return false;
  const std::optional<Temporary> temporary = WriteTemporary(target, bytes, kNewFileMode);
  if (!temporary) return false;
  if (replacing) chmod(temporary->path.c_str(), st.st_mode & 07777);
  if (rename(temporary->path.c_str(), target.c_str()) != 0) {
    unlink(temporary->path.c_str());
    return false;
  }
  return true;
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

FileSystem::NewFile WritePrivateNew(const std::string& path, std::string_view bytes, FileIdentity& written) {
  const int fd = open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, kPrivateMode);
  if (fd < 0) return errno == EEXIST ? FileSystem::NewFile::Taken : FileSystem::NewFile::Failed;
  const std::optional<FileIdentity> identity = FillAndClose(fd, bytes);
  if (!identity) {
    const int error = errno;
    unlink(path.c_str());
    errno = error;
    return FileSystem::NewFile::Failed;
  }
  written = *identity;
  return FileSystem::NewFile::Written;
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
