#pragma once
#include <functional>
#include <string_view>

namespace tav {

// The width of one line of text drawn at cap height `height`, in file units, measured with
// the program's text metrics.
using DxfTextMeasure = std::function<double(std::string_view text, double height)>;

}  // namespace tav
