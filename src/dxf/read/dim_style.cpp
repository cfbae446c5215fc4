/*
 * Starts from the first DIMSTYLE entry whose name matches the record's group 3, or from an empty
 * entry when none matches. It then lays the record's overrides, read from its extended data, over
 * that entry.
 */
#include "dxf/read/dim_style.h"

#include <string_view>

#include "dxf/format/values.h"

namespace tav {

DxfDimStyleEntry DxfDimStyleOf(const DxfFile& f, std::span<const DxfPair> groups) {
  std::string_view name = "Standard";
  for (const DxfPair& pair : groups)
    if (pair.code == 3) name = pair.value;
  DxfDimStyleEntry style;
  for (const DxfDimStyleEntry& entry : f.dimStyles) {
    if (!f.codePage.sameName(entry.name, name)) continue;
    style = entry;
    break;
  }
  bool acad = false, dstyle = false, inside = false;
  int code = -1;  // the code of the value that comes next, -1 for none
  for (const DxfPair& pair : groups) {
    // Each new 1001 application clears the state, so only overrides under ACAD are read. A 1002
    // other than "{" ends the braces.
    if (pair.code == 1001) {
      acad = pair.value == "ACAD", dstyle = inside = false;
    } else if (!acad) {
      continue;
    } else if (pair.code == 1000) {
      dstyle = pair.value == "DSTYLE";
    } else if (pair.code == 1002) {
      inside = dstyle && pair.value == "{";
    } else if (inside && pair.code == 1070 && code < 0) {
      code = ReadDxfInt(pair.value);
    } else if (inside && code >= 0) {
      style.take(code, pair.value);
      code = -1;
    }
  }
  return style;
}

}  // namespace tav
