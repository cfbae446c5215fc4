#include "qt/qt_text_metrics.h"

#include <QFont>
#include <QFontMetricsF>
#include <cmath>

namespace tav {

namespace {
constexpr int kReferencePixels = 1000;
}

float QtTextMetrics::textWidth(const std::string& utf8, const std::string& font, float size, bool underline) const {
  if (!std::isfinite(size) || size <= 0 || utf8.empty()) return 0;
  QFont f(QString::fromStdString(font));
  f.setPixelSize(kReferencePixels);
  f.setUnderline(underline);
  const double width = QFontMetricsF(f).horizontalAdvance(QString::fromUtf8(utf8));
  return float(width * size / kReferencePixels);
}

}  // namespace tav
