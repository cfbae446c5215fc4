#pragma once
#include <QFont>
#include <QString>

#include "platform/device_font.h"

namespace tav {

// The size rule of platform/text_size.h where a face is known: each device (the screen's glyph
// cache and painter, the printer's page) and the text metrics take a text's em and baseline from
// here, so that a text stands as tall, on the same baseline, wherever it is drawn.

// The height of the flat capitals of the face Qt draws Latin text of `family` in, in ems: the top
// of its "H". 0 when that face has no "H" (it is then drawn at the reference face's em). Measured
// once per family name, unhinted at a size where Qt's rounding does not count, and kept; safe to
// ask from any thread.
double FaceCapitals(const QString& family);

// The em a device font is drawn at, in device pixels: for a positive height the rule's em in the
// face of the font's name, for a negative one the height itself; 0 for a height of 0 (the face's
// default size). Heights beyond kMostFontPixels are taken at it.
double DeviceFontEm(const DeviceFont& font);

// How far below the text's top-left corner a device font draws its baseline, in device pixels:
// for a positive height the rule's, the same in every face; otherwise `faceAscent`, the ascent of
// the face at the em it is drawn at.
double DeviceFontAscent(const DeviceFont& font, double faceAscent);

}  // namespace tav
