/*
 * Looks up a colour row by its RGB value with a linear search of the eight rows, and a line-style
 * row by using the code as a bounds-checked index.
 */
#include "settingsui/colours.h"

#include <algorithm>

namespace tav {

const ColourRow* ColourOfValue(Rgb value) {
  const auto it =
      std::find_if(kColourTable.begin(), kColourTable.end(), [value](const ColourRow& c) { return c.value == value; });
  return it == kColourTable.end() ? nullptr : &*it;
}

const LineStyleRow* LineStyleOfCode(int code) {
  return code >= 0 && code < int(kLineStyleTable.size()) ? &kLineStyleTable[code] : nullptr;
}

}  // namespace tav
