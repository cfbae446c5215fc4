#pragma once
#include <functional>
#include <string_view>

namespace tav {

// How long one line of text at cap height `height` is drawn at a width factor of 1, in file
// units, measured with the program's text metrics.
using DxfTextMeasure = std::function<double(std::string_view text, double height)>;

}  // namespace tav
