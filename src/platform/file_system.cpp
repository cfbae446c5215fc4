#include "platform/file_system.h"

#include <cstring>

namespace tav {

std::string joinPath(const std::string& folder, const std::string& name) {
  if (folder.empty()) return name;
  if (folder.back() == '/') return folder + name;
  return folder + "/" + name;
}

std::string homeShortened(const std::string& path, const std::string& home) {
  const std::string inside = home.empty() || home.back() == '/' ? home : home + "/";
  if (home.empty() || !path.starts_with(inside)) return path;
  return "~/" + path.substr(inside.size());
}

std::string SystemReason(int error) { return std::strerror(error); }

}  // namespace tav
