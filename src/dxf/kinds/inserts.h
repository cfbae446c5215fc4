#pragma once
#include <optional>
#include <string_view>

#include "dxf/read/placement.h"

namespace tav {

struct DxfReading;

// What the copies of a block take from the record that makes them (an INSERT, a table, a
// DIMENSION's picture): its layer for what lies on layer "0", its colour and line type for what
// is drawn "by block", and its hiding; `local` places them in the record's coordinates.
DxfPlacement DxfPlacementInside(const DxfReading& r, const DxfMatrix& local);

// The block a record names, when it can be copied from where the record stands: none for a
// block that is missing, that the record would take back into itself, or that nests too deep
// (kDxfMaxNesting); an external reference is none too, and the record is passed over as "XREF".
std::optional<int> DxfBlockToCopy(DxfReading& r, std::string_view name);

}  // namespace tav
