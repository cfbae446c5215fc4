#include "qt/device_text.h"

#include <QFontMetricsF>
#include <QPainter>
#include <algorithm>
#include <cmath>

#include "qt/device_text_size.h"
#include "qt/text_line.h"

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
  painter.setPen(colour);
  painter.translate(deviceX, deviceY);
  painter.rotate(-font.escapement / 10.0);
  if (const qreal factor = DrawnWidthFactor(font); factor != 1) painter.scale(factor, 1);
  // A line is drawn from the start of its base line: down by the ascent puts its top on the point.
  const qreal ascent = DeviceFontAscent(font, QFontMetricsF(f, painter.device()).ascent());
  DrawLine(painter, QPointF(0, ascent), QString::fromUtf8(utf8), f);
  painter.restore();
}

}  // namespace tav
