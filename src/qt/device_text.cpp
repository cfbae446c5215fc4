#include "qt/device_text.h"

#include <QFontMetricsF>
#include <QPainter>
#include <algorithm>
#include <cmath>

#include "qt/device_text_size.h"

namespace tav {

QFont toQFont(const DeviceFont& font, const QPaintDevice* /*device: the em is in its pixels*/) {
  QFont f(QString::fromStdString(font.face));
  f.setUnderline(font.underline);
  if (const double em = DeviceFontEm(font); em > 0) f.setPixelSize(std::max(1, int(std::lround(em))));
  return f;
}

void drawDeviceText(QPainter& painter, int deviceX, int deviceY, const std::string& utf8,
                    const DeviceFont& font, const QColor& colour) {
  const QFont f = toQFont(font, painter.device());
  painter.save();
  painter.setFont(f);
  painter.setPen(colour);
  painter.translate(deviceX, deviceY);
  painter.rotate(-font.escapement / 10.0);
  if (const qreal factor = DrawnWidthFactor(font); factor != 1) painter.scale(factor, 1);
  // drawText places the base line on the point: move it down to put the top there.
  const qreal ascent = DeviceFontAscent(font, QFontMetricsF(f, painter.device()).ascent());
  painter.drawText(QPointF(0, ascent), QString::fromUtf8(utf8));
  painter.restore();
}

}  // namespace tav
