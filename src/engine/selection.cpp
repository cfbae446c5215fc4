/*
 * Clears and counts the selection over entities 1 up to liveEnd(); index 0 is never touched.
 */
#include "engine/selection.h"

#include <algorithm>

#include "program/program.h"

namespace tav {

void DeselectAll(Program& p) {
  for (int i = 1; i < p.liveEnd(); ++i)
    if (p.entStatus[i] == Status::Sel) p.entStatus[i] = Status::On;
}

int CountSelected(const Program& p) {
  return int(std::count(p.entStatus.begin() + 1, p.entStatus.begin() + p.liveEnd(), Status::Sel));
}

}  // namespace tav
