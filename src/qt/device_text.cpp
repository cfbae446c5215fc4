#include "qt/device_text.h"

#include <QFontMetricsF>
#include <QPainter>
#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "qt/text_line.h"

namespace tav {

QFont toQFont(const DeviceFont& font, const QPaintDevice* device) {
  QFont f(QString::fromStdString(font.face));
  f.setUnderline(font.underline);
  const int height = int(std::min<long long>(std::llabs(font.height), kMostFontPixels));  // |INT_MIN| fits a long long
  if (height <= 0) return f;
  f.setPixelSize(height);
  // A negative height is the em itself, Qt's pixel size.
  if (font.height < 0) return f;
  // A positive height is the character cell, ascent and descent together: scale the em so that
  // the cell comes out at the height asked for.
  const QFontMetricsF metrics(f, const_cast<QPaintDevice*>(device));
  const double cell = metrics.ascent() + metrics.descent();
  if (cell > 0) f.setPixelSize(std::max(1, int(std::lround(height * (height / cell)))));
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
  DrawLine(painter, QPointF(0, QFontMetricsF(f, painter.device()).ascent()), QString::fromUtf8(utf8), f);
  painter.restore();
}

}  // namespace tav
