#pragma once

namespace tav {

// The face the program draws its default font "Garamond" in (DejaVu Serif, installed with the
// program), in ems: its character cell (ascent and descent) and the height of its flat capitals.
inline constexpr double kTextFaceCell = 2384.0 / 2048;
inline constexpr double kTextFaceCapitals = 1493.0 / 2048;

// A DXF text's height is the height of its capitals. The surface draws a text of size s (drawing
// units) in a cell of s x 96 / 72 (at 96 pixels to the inch), so with an em of that over the
// face's cell; a text of size 12 x cell / (capitals x 96 / 72) times its height in inches
// therefore shows capitals of that height (about 14.37 times it). Open DXF sizes a text by it and
// Save DXF writes the height back by it.
inline constexpr float kDxfSizePerFileHeight = float(12 * kTextFaceCell / (kTextFaceCapitals * 96 / 72));

// The height of a text's capitals in sizes (about 0.835): the file's height over the size.
inline constexpr double kDxfCapHeight = 12 / double(kDxfSizePerFileHeight);

}  // namespace tav
