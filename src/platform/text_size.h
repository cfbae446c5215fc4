#pragma once

namespace tav {

// How large a text is drawn, in whatever face the machine draws its font in: one rule for the
// screen, the paper, the text metrics and the DXF exchange.
//
// A text's size s (the Text box, a dimension's arrow size) is in the units of the drawing. It is
// drawn at the em at which the face's flat capitals stand kCapitalsPerSize x s high, with its
// baseline kBaselinePerSize x s below its draw position (the top-left corner of the text). Both
// figures are those of the reference face, DejaVu Serif (the face of the default font "Garamond"
// with the fonts the program installs), drawn in a character cell of kCellPerSize x s: so a text
// in DejaVu Serif stands as it always has, and a text in any other face is as tall in capitals
// and stands on the same baseline, wherever it is drawn. The em never follows a face's cell
// (ascent and descent), which differs from face to face by up to a third.

// The reference face's figures, in ems: its character cell, its ascent (from the top of the cell
// to the baseline) and the height of its flat capitals.
inline constexpr double kReferenceCell = 2384.0 / 2048;
inline constexpr double kReferenceAscent = 1901.0 / 2048;
inline constexpr double kReferenceCapitals = 1493.0 / 2048;

// A device font's height (DeviceFont::height, when positive) is a text's size in device pixels
// times this: the cell of the reference face at 96 pixels to the inch, a font of s points.
inline constexpr double kCellPerSize = 96.0 / 72;

// The height of a text's capitals in sizes (about 0.835).
inline constexpr double kCapitalsPerSize = kCellPerSize * kReferenceCapitals / kReferenceCell;
// How far below its draw position a text's baseline lies, in sizes (about 1.063).
inline constexpr double kBaselinePerSize = kCellPerSize * kReferenceAscent / kReferenceCell;

// Capitals a face may have, in ems, for its em to follow them: outside these (a face that draws
// some symbol for "H"), or none at all (a face without Latin capitals), the face is drawn at the
// reference face's em.
inline constexpr double kFewestCapitals = 0.4, kMostCapitals = 1.0;

// The em a text is drawn at, in sizes, in a face whose capitals stand `capitals` em high (0 for a
// face without them): the em at which they stand kCapitalsPerSize.
inline double TextEmPerSize(double capitals) {
  const bool usable = capitals >= kFewestCapitals && capitals <= kMostCapitals;
  return kCapitalsPerSize / (usable ? capitals : kReferenceCapitals);
}

// The em and the baseline of a device font `height` pixels high (a positive DeviceFont::height),
// in device pixels.
inline double DeviceTextEm(double height, double capitals) { return height / kCellPerSize * TextEmPerSize(capitals); }
inline double DeviceTextAscent(double height) { return height / kCellPerSize * kBaselinePerSize; }

// The placing rules measure a text at this many times the em it is drawn at, the reference face's
// cell, so that in every face a text is drawn 1 / kMeasuredPerDrawn (about 0.859) of the length
// they measure, as it is in the reference face (where they measure it at an em of kCellPerSize
// sizes).
inline constexpr double kMeasuredPerDrawn = kReferenceCell;

// The em at which the text metrics measure a text of size `size`, in the units of the size.
inline double MeasuredTextEm(double size, double capitals) { return size * TextEmPerSize(capitals) * kMeasuredPerDrawn; }

}  // namespace tav
