#pragma once
#include <QColor>
#include <QFont>
#include <string>

#include "platform/device_font.h"

class QPainter;

namespace tav {

// The QFont of a device font: face, pixel height (0 keeps the face's default size) and
// underline. A negative height is taken by its size, as device fonts do.
QFont toQFont(const DeviceFont& font);

// Draws a text with its top-left corner on the device point, rotated about that point by the
// font's escapement (tenths of a degree, counter-clockwise on the screen).
void drawDeviceText(QPainter& painter, int deviceX, int deviceY, const std::string& utf8,
                    const DeviceFont& font, const QColor& colour);

}  // namespace tav
