#pragma once
#include <QColor>

#include "platform/colour.h"

namespace tav {

// The program's 0x00BBGGRR colour as a Qt colour.
inline QColor toQColor(Rgb c) { return QColor(redOf(c), greenOf(c), blueOf(c)); }

}  // namespace tav
