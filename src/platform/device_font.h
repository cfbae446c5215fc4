#pragma once
#include <string>

namespace tav {

// A font as a device draws it: face name, height in device pixels, escapement in tenths of a
// degree counter-clockwise, underline, and width factor: how many times as wide as the face
// draws them the letters are drawn along the baseline (the height stays). A positive height is a
// text's size by the rule of platform/text_size.h, which gives its em in the face drawn and its
// baseline; a negative one is the em itself (a font of so many points, as the page's banner);
// 0 keeps the face's default size.
struct DeviceFont {
  std::string face;
  int height = 0;
  int escapement = 0;
  bool underline = false;
  float widthFactor = 1.0f;
  bool operator==(const DeviceFont&) const = default;
};

}  // namespace tav
