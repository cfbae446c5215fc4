#pragma once

#include "platform/text_size.h"

namespace tav {

// A DXF text's height, length and baseline, by the rule every device draws texts by
// (platform/text_size.h), which holds in every face.

// A text is drawn this share of the width the text metrics give it (about 0.859), times its width
// factor.
inline constexpr double kDrawnLengthPerMeasured = 1 / kMeasuredPerDrawn;

// How long a text is drawn that the text metrics measure `measured` long, at width factor f.
inline double DrawnTextLength(double measured, double f) { return measured * kDrawnLengthPerMeasured * f; }

// A text's baseline lies this many sizes below its draw position (about 1.063).
inline constexpr double kTextAscentPerSize = kBaselinePerSize;

// A DXF text's height is the height of its capitals, which stand kCapitalsPerSize of a text's
// size: a text of size 12 / kCapitalsPerSize times its height in inches (about 14.37 times it)
// shows capitals of that height. Open DXF sizes a text by it and Save DXF writes the height back
// by it.
inline constexpr float kDxfSizePerFileHeight = float(12 * kReferenceCell / (kReferenceCapitals * kCellPerSize));

// The height of a text's capitals in sizes (about 0.835): the file's height over the size.
inline constexpr double kDxfCapHeight = 12 / double(kDxfSizePerFileHeight);

}  // namespace tav
