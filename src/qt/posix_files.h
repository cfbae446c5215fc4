#pragma once
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <sys/types.h>

#include "platform/file_system.h"

namespace tav::posix {

// Files written through the system's own calls, the path's bytes taken as they are (no text
// conversion on the way: a name that is not UTF-8 is still the name written). Every write of a
// file goes to a temporary file in the target's folder first, is flushed to the disc, and only
// then takes the name, so that a failure or a power cut never leaves a file half written under it.

// When the file was last written, nanoseconds since 1970.
std::optional<std::int64_t> ModifiedTime(const std::string& path);

// Writes `bytes` to `path` by what `path` is, looked at link by link first (no name is opened
// before it is known): a regular file, or none, is replaced by a temporary file renamed over it
// (a symbolic link is followed link by link, and the file it ends at replaced from its own
// folder), the file replaced keeping its mode, and its owner as far as the user may keep it; a
// fifo or a character device is written into directly, never replaced (a fifo waits for its
// reader); "-", or any name of the program's own descriptor 1 (/dev/stdout, /dev/fd/1,
// /proc/self/fd/1, or a link that ends at one), is written into that descriptor as it stands,
// never opened by name; a folder or anything else is refused, with nothing changed. In a folder
// every user may write in and only an entry's owner may remove it from (sticky and
// world-writable, as /tmp), a symbolic link is followed, and a fifo or a file written, only when
// it is the user's or the folder owner's. False when nothing was written whole, errno saying why
// (a system error, or one of FileRefusal).
bool WriteAtomic(const std::string& path, std::string_view bytes);
// Whether WriteAtomic would write `path` into the program's own standard output.
bool WritesStandardOutput(const std::string& path);
// The first `bytes` bytes of a regular file, read no further, a symbolic link followed; empty
// when it is no regular file or cannot be read, errno saying why (a system error, kRefusedFolder
// or kRefusedNotAFile).
std::optional<std::string> ReadStart(const std::string& path, std::size_t bytes);
// Removes the temporary file of a write under way, if there is one: for a signal handler of a
// program with no event loop, which may call it.
void RemoveUnfinishedTemporary();
// Links the written bytes to `path` only when no file has that name: link(2), or rename with
// RENAME_NOREPLACE where the file system has no links, or, where it has neither, a file created
// with O_EXCL and written in place.
FileSystem::NewFile WriteNew(const std::string& path, std::string_view bytes, FileIdentity& written);
// Renames the written bytes over `path` while `path` is still the file `expected`.
std::optional<FileIdentity> ReplaceSame(const std::string& path, std::string_view bytes, const FileIdentity& expected);

// The exclusive flock(2) of `path` (made, empty and private, when missing), taken without
// waiting; null when another open file holds it.
std::unique_ptr<FileLock> Lock(const std::string& path);

// Makes `path` and every missing folder above it with mode 0700; true when it is a folder.
// False with errno saying why the last folder could not be made.
bool MakePrivateFolder(const std::string& path);

// On failure, each of these leaves errno as the call that failed set it.

// Writes every byte, waiting where the descriptor cannot take more yet (a descriptor made
// non-blocking by whoever handed it over).
bool WriteAll(int fd, std::string_view bytes);

// What fills a new file: `fill(fd, context)` writes its bytes; false when they could not be
// written, errno saying why.
struct FileFiller {
  bool (*fill)(int fd, const void* context);
  const void* context;
};
// `path` created with O_EXCL and O_NOFOLLOW (mode `mode` less the umask), filled, flushed to the
// disc and closed; a file that could not be filled whole is removed. Taken when the name exists.
// It calls nothing that allocates or takes a lock, so a signal handler may use it.
FileSystem::NewFile WriteExclusiveBy(const char* path, mode_t mode, FileFiller fill, FileIdentity& written);

// `path` created with mode 0600, O_EXCL and O_NOFOLLOW, and written in place: a file in a folder
// other users may write in is never one of theirs, nor reached through their link. A file that
// cannot be written whole is removed. Taken when the name exists.
FileSystem::NewFile WritePrivateNew(const std::string& path, std::string_view bytes, FileIdentity& written);
// A regular file the process's user owns, a link not followed.
std::optional<OwnFile> Own(const std::string& path);
// The exclusive flock(2) of a file that exists, opened without following a link; null when
// there is none or another open file holds it.
std::unique_ptr<FileLock> LockExisting(const std::string& path);

}  // namespace tav::posix
