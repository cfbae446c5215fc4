#pragma once
#include <QColor>
#include <QFont>
#include <string>

#include "database/text_width_factor.h"
#include "platform/device_font.h"

class QPainter;
class QPaintDevice;

namespace tav {

// Device font heights beyond this many pixels are taken at it, so that a wild size cannot make
// the font engine allocate enormous glyph caches.
constexpr int kMostFontPixels = 20000;

// The QFont of a device font on a paint device: face, underline, and the em of its height
// (DeviceFontEm, device_text_size.h: for a positive height the em at which the face's capitals
// stand as the size rule has them, for a negative one the height itself, for 0 the face's default
// size), in whole pixels.
QFont toQFont(const DeviceFont& font, const QPaintDevice* device);

// The factor a device draws a font's letters at along the baseline: the font's width factor,
// read as a text's stored factor is (1 for one that is no number above 0).
inline qreal DrawnWidthFactor(const DeviceFont& font) { return TextWidthFactorOf(font.widthFactor); }

// Draws a text with its top-left corner on the device point, its baseline DeviceFontAscent below
// it, rotated about that point by the font's escapement (tenths of a degree, counter-clockwise on
// the screen) and drawn at its width factor along the baseline.
void drawDeviceText(QPainter& painter, int deviceX, int deviceY, const std::string& utf8,
                    const DeviceFont& font, const QColor& colour);

}  // namespace tav
