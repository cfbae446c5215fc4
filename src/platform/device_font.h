#pragma once
#include <string>

namespace tav {

// A font as a device draws it: face name, height in device pixels, escapement in tenths of a
// degree counter-clockwise, underline.
struct DeviceFont {
  std::string face;
  int height = 0;
  int escapement = 0;
  bool underline = false;
  bool operator==(const DeviceFont&) const = default;
};

}  // namespace tav
