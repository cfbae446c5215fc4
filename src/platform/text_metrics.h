#pragma once
#include <string>

namespace tav {

// The em at which a text is measured, in sizes. The surface measures a text of size s as the
// width it takes in a font of s points with s the size in pixels, at 96 pixels to the inch: an
// em of s x 96 / 72 pixels. The 96 is fixed, not the screen's, so that every width the drawing
// stores (a text's radius and anchor, a dimension's text place) is the same on every machine.
inline constexpr double kMeasuredEmPerSize = 96.0 / 72.0;

// Measures text as the surface measures it: the width of a text of size `size` at an em of
// kMeasuredEmPerSize x size, in the units of the size (drawing units for a size in drawing
// units), so that it does not depend on the zoom.
class TextMetrics {
 public:
  virtual ~TextMetrics() = default;
  virtual float textWidth(const std::string& utf8, const std::string& font, float size, bool underline) const = 0;
};

}  // namespace tav
