#pragma once

namespace tav {

// How a DXF read or write ended. Every outcome but Done leaves the drawing as it was.
enum class DxfResult {
  Done,
  NotRead,   // the file could not be read
  Damaged,   // the file ends inside an entity, a layer entry or a polyline
  NotSaved,  // the file could not be written; an old file of the name is kept
};

}  // namespace tav
