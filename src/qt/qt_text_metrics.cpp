/*
 * Measures a text's width once at the reference pixel size, keeping each face's font per underline
 * and each text's width, then scales the kept width to the requested size's em.
 */
#include "qt/qt_text_metrics.h"

#include <cmath>

#include "platform/text_size.h"
#include "qt/device_text_size.h"
#include "qt/text_line.h"

namespace tav {

double QtTextMetrics::capitals(const std::string& face) const {
  if (lastFace_ != face) {
    lastFace_ = face;
    lastCapitals_ = FaceCapitals(QString::fromStdString(face));
  }
  return lastCapitals_;
}

const QFont& QtTextMetrics::font(const std::string& face, bool underline) const {
  const auto key = std::make_pair(face, underline);
  auto it = byFace_.find(key);
  if (it == byFace_.end()) {
    QFont f(QString::fromStdString(face));
    f.setPixelSize(kReferencePixels);
    f.setHintingPreference(QFont::PreferNoHinting);
    f.setUnderline(underline);
    it = byFace_.emplace(key, f).first;
  }
  return it->second;
}

float QtTextMetrics::textWidth(const std::string& utf8, const std::string& font, float size, bool underline) const {
  // Non-finite, zero or negative sizes and empty text measure 0 without filling any cache.
  if (!std::isfinite(size) || size <= 0 || utf8.empty()) return 0;
  constexpr std::size_t kMostWidthsKept = 1 << 18;
  std::string key;
  key.reserve(font.size() + utf8.size() + 3);
  ((key += font) += '\0') += underline ? '1' : '0';
  (key += '\0') += utf8;
  auto it = widths_.find(key);
  if (it == widths_.end()) {
    // Past the bound every kept width is dropped at once, not evicted one by one.
    if (widths_.size() >= kMostWidthsKept) widths_.clear();
    it = widths_.emplace(std::move(key), LineAdvance(QString::fromUtf8(utf8), this->font(font, underline))).first;
  }
  // A reference width of 128 with an em of 16 gives 128 * 16 / 64 = 32.
  return float(it->second * MeasuredTextEm(size, capitals(font)) / kReferencePixels);
}

}  // namespace tav
