/*
 * Turns a header's $INSUNITS code into inches per unit; unmatched codes and a missing value give
 * 1.
 */
#include "dxf/read/units.h"

#include "dxf/format/values.h"

namespace tav {

double DxfInchesPerUnit(std::optional<std::string_view> insUnits) {
  if (!insUnits) return 1;
  switch (ReadDxfInt(*insUnits)) {
    case 2: return 12;
    case 4: return 1 / 25.4;
    case 5: return 1 / 2.54;
    case 6: return 1 / 0.0254;
    default: return 1;
  }
}

}  // namespace tav
