#pragma once

namespace tav {

// The face the program draws its default font "Garamond" in (DejaVu Serif, installed with the
// program), in ems: its character cell (ascent and descent), its ascent (from the top of the
// cell to the baseline) and the height of its flat capitals.
inline constexpr double kTextFaceCell = 2384.0 / 2048;
inline constexpr double kTextFaceAscent = 1901.0 / 2048;
inline constexpr double kTextFaceCapitals = 1493.0 / 2048;

// The surface draws a text of size s (drawing units) in a cell of s x 96 / 72 (at 96 pixels to
// the inch), so with an em of that over the face's cell, while the text metrics measure it at an
// em of s x 96 / 72: a text is drawn this share of the width the metrics give it (about 0.859),
// times its width factor.
inline constexpr double kDrawnLengthPerMeasured = 1 / kTextFaceCell;

// How long a text is drawn that the text metrics measure `measured` long, at width factor f.
inline double DrawnTextLength(double measured, double f) { return measured * kDrawnLengthPerMeasured * f; }

// A text's baseline lies the face's ascent below its draw position, the top of its cell: in
// sizes, 96 / 72 x ascent / cell (about 1.063).
inline constexpr double kTextAscentPerSize = 96.0 / 72 * kTextFaceAscent / kTextFaceCell;

// A DXF text's height is the height of its capitals. The surface draws a text of size s in a cell
// of s x 96 / 72, so a text of size 12 x cell / (capitals x 96 / 72) times its height in inches
// shows capitals of that height (about 14.37 times it). Open DXF sizes a text by it and Save DXF
// writes the height back by it.
inline constexpr float kDxfSizePerFileHeight = float(12 * kTextFaceCell / (kTextFaceCapitals * 96 / 72));

// The height of a text's capitals in sizes (about 0.835): the file's height over the size.
inline constexpr double kDxfCapHeight = 12 / double(kDxfSizePerFileHeight);

}  // namespace tav
