#include "qt/device_text.h"

#include <QFontMetricsF>
#include <QPainter>
#include <algorithm>
#include <cstdlib>

namespace tav {

QFont toQFont(const DeviceFont& font) {
  QFont f(QString::fromStdString(font.face));
  // The pixel height is capped so that a wild size cannot make the font engine allocate
  // enormous glyph caches.
  const int height = int(std::min<long long>(std::llabs(font.height), 20000));  // |INT_MIN| fits a long long
  if (height > 0) f.setPixelSize(height);
  f.setUnderline(font.underline);
  return f;
}

void drawDeviceText(QPainter& painter, int deviceX, int deviceY, const std::string& utf8,
                    const DeviceFont& font, const QColor& colour) {
  const QFont f = toQFont(font);
  painter.save();
  painter.setFont(f);
  painter.setPen(colour);
  painter.translate(deviceX, deviceY);
  painter.rotate(-font.escapement / 10.0);
  // drawText places the base line on the point: move down by the ascent to put the top there.
  painter.drawText(QPointF(0, QFontMetricsF(f, painter.device()).ascent()), QString::fromUtf8(utf8));
  painter.restore();
}

}  // namespace tav
