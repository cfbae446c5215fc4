#pragma once
#include <string>
#include <vector>

#include "files/records.h"

namespace tav::test {

// The header record of a small drawing file: text size and arrow size 48, closed arrows, an
// eighth-inch tolerance, feet and inches, working layer 1.
inline EntityRecord DrawingHeader() {
  EntityRecord h;
  h.x1 = 48, h.y1 = 48, h.x2 = 1, h.x3 = 0.125f, h.layer = 1, h.type = EntityType::Header, h.text = "us", h.font = "Garamond";
  return h;
}

// The bytes of a drawing file holding these records, in this order.
inline std::string DrawingFileOf(const std::vector<EntityRecord>& records) {
  std::string bytes;
  for (const EntityRecord& r : records) EncodeRecord(bytes, r, kEntityLayout);
  return bytes;
}

}  // namespace tav::test
