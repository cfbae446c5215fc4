#pragma once
#include <string>

namespace tav {

// Measures text as the placing rules measure it: the width of a text of size `size`, in the units
// of the size (drawing units for a size in drawing units), at the em MeasuredTextEm gives it in
// the face drawn for `font` (platform/text_size.h): the reference face's cell times the em it is
// drawn at, an em of 96 / 72 of the size in the reference face. So a text is drawn the same share
// of its measured width in every face, and the width does not depend on the zoom or the screen's
// resolution: every width the drawing stores (a text's radius and anchor, a dimension's text
// place) depends on the machine only through the widths of the face drawn.
class TextMetrics {
 public:
  virtual ~TextMetrics() = default;
  virtual float textWidth(const std::string& utf8, const std::string& font, float size, bool underline) const = 0;
};

}  // namespace tav
