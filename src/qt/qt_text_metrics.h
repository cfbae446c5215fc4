#pragma once
#include <QFont>
#include <map>
#include <optional>
#include <string>
#include <unordered_map>
#include <utility>

#include "platform/text_metrics.h"

namespace tav {

// Text widths from Qt's text layout. The text is measured once at a fixed reference pixel size and
// scaled to the em it is measured at (MeasuredTextEm of the size in the face's capitals), so the
// result does not depend on the zoom or the screen. The reference size is the largest whose glyph metrics Qt
// keeps (larger sizes load every glyph again for every text), unhinted, so that widths scale
// with the size.
//
// A text is laid out in the faces the screen and the page draw it in (LayOutLine): an emoji
// takes the colour emoji face. The font at the reference size is made once per face and
// underline and kept, not made again for every text; so is each text's width at the reference size (up to a bound,
// past which the widths kept are dropped), since the same texts are measured again and again:
// for their layout, for the extents of a view or a print, for every pick. Widths are measured
// on the thread that owns the metrics (the program's), as Qt's fonts are not shared between
// threads.
class QtTextMetrics : public TextMetrics {
 public:
  static constexpr int kReferencePixels = 64;

  float textWidth(const std::string& utf8, const std::string& font, float size, bool underline) const override;

 private:
  const QFont& font(const std::string& face, bool underline) const;
  // The capitals of a face (FaceCapitals), the last face's kept at hand: texts come face by face.
  double capitals(const std::string& face) const;

  mutable std::map<std::pair<std::string, bool>, QFont, std::less<>> byFace_;
  // Reference widths by face, underline and text, joined with NUL characters.
  mutable std::unordered_map<std::string, double> widths_;
  mutable std::optional<std::string> lastFace_;
  mutable double lastCapitals_ = 0;
};

}  // namespace tav
