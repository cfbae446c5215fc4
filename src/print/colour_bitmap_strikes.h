#pragma once
#include <string_view>

namespace tav {

// The height in pixels of the tallest line of a font's colour bitmaps, from its tables as the
// font file holds them: the CBLC table's largest strike (its ascender less its descender) or, in
// a font without one, the sbix table's largest size to the em; 0 for none. A record or offset
// that runs past its table's end is passed over.
int LargestColourBitmapLine(std::string_view cblc, std::string_view sbix);

}  // namespace tav
