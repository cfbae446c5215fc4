#pragma once
#include <cmath>
#include <vector>

#include "program/program.h"

namespace tav::test {

// The first fault of the entity table, for the fuzz targets: entCount outside 1..60001, or an
// entity still in the drawing (shown, selected or on a hidden layer) with a coordinate or radius
// that is not finite. Null when the table is sound; `slot` then says where the fault is.
inline const char* TableFault(const Program& p, long long& slot) {
  slot = p.entCount;
  if (p.entCount < 1 || p.entCount > kEntitySlots) return "entCount out of range";
  for (int i = 1; i < p.entCount; ++i) {
    const Status s = p.entStatus[i];
    if (s != Status::On && s != Status::Sel && s != Status::Off) continue;
    slot = i;
    for (const ZeroedColumn<float>* field : {&p.entX1, &p.entY1, &p.entX2, &p.entY2, &p.entX3, &p.entY3, &p.entX4,
                                            &p.entY4, &p.entX5, &p.entY5, &p.entRadius})
      if (!std::isfinite((*field)[i])) return "non-finite coordinate";
  }
  return nullptr;
}

}  // namespace tav::test
