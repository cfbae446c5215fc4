#pragma once
#include <string>

namespace tav {

// Measures text. The width is in the same units as the size (a text of height `size` drawing
// units is `width` drawing units wide), so it does not depend on the zoom.
class TextMetrics {
 public:
  virtual ~TextMetrics() = default;
  virtual float textWidth(const std::string& utf8, const std::string& font, float size, bool underline) const = 0;
};

}  // namespace tav
