#pragma once
#include <span>

#include "dxf/read/collect.h"

namespace tav {

// The dimension style a LEADER or a DIMENSION names (group 3, "Standard" when it names none) as
// the file's DIMSTYLE table gives it, with what the record overrides of it in its extended data
// ("ACAD", then "DSTYLE", then between "{" and "}" a 1070 group naming each value's code,
// followed by the value). A style the table lacks gives the overrides alone.
DxfDimStyleEntry DxfDimStyleOf(const DxfFile& f, std::span<const DxfPair> groups);

}  // namespace tav
