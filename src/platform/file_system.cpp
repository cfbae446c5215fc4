/*
 * Helpers over FileSystem: a new file written under the first free numbered name, a folder and
 * name joined, a home path shortened for messages, and an error number put into words, the
 * program's own FileRefusal numbers included.
 */
#include "platform/file_system.h"

#include <cstring>

namespace tav {

std::string WriteUnderFirstFreeName(FileSystem& files, const std::function<std::string(int)>& nameOf,
                                    const std::string& bytes, FileIdentity& written, bool privately) {
  for (int n = 1; n <= kMostFreeNameNumbers; ++n) {
    const std::string path = nameOf(n);
    // A name that exists is skipped without a write; one taken between this check and the write
    // comes back as Taken and is skipped too.
    if (files.exists(path)) continue;  // plainly taken: passed over without writing anything
    const FileSystem::NewFile made =
        privately ? files.writePrivateNewFile(path, bytes, written) : files.writeNewFile(path, bytes, written);
    switch (made) {
      case FileSystem::NewFile::Written: return path;
      case FileSystem::NewFile::Taken: continue;
      // A failed write ends the search at once: no later number is tried.
      case FileSystem::NewFile::Failed: return {};
    }
  }
  return {};
}

void AppendJoinedPath(std::string& out, std::string_view folder, std::string_view name) {
  out.append(folder);
  // An empty folder leaves the bare name; "/" and "a" give "/a".
  if (!folder.empty() && folder.back() != '/') out += '/';
  out.append(name);
}

std::string joinPath(const std::string& folder, const std::string& name) {
  std::string out;
  out.reserve(folder.size() + 1 + name.size());
  AppendJoinedPath(out, folder, name);
  return out;
}

std::string homeShortened(const std::string& path, const std::string& home) {
  // With home "/home/u", "/home/u/d.zkd" becomes "~/d.zkd", but "/home/uv/x" and "/home/u" itself
  // stay as they are.
  const std::string inside = home.empty() || home.back() == '/' ? home : home + "/";
  if (home.empty() || !path.starts_with(inside)) return path;
  return "~/" + path.substr(inside.size());
}

std::string SystemReason(int error) {
  switch (error) {
    case kRefusedFolder: return "a folder";
    case kRefusedSocket: return "a socket";
    case kRefusedBlockDevice: return "a block device";
    case kRefusedOthersLink: return "a link in a shared folder that belongs to another user";
    case kRefusedOthersFifo: return "a fifo in a shared folder that belongs to another user";
    case kRefusedOthersFile: return "a file in a shared folder that belongs to another user";
    case kRefusedNotAFile: return "not a regular file";
    // Any other number is taken as the system's own error number.
    default: return std::strerror(error);
  }
}

}  // namespace tav
