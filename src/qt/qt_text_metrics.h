#pragma once
#include "platform/text_metrics.h"

namespace tav {

// Text widths from QFontMetricsF. The text is measured once at a fixed reference pixel size and
// scaled to the requested size, so the result does not depend on the zoom or the screen.
class QtTextMetrics : public TextMetrics {
 public:
  float textWidth(const std::string& utf8, const std::string& font, float size, bool underline) const override;
};

}  // namespace tav
