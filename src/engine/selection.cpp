#include "engine/selection.h"

#include <algorithm>

#include "program/program.h"

namespace tav {

namespace {
int liveEnd(const Program& p) { return std::clamp(p.entCount, 1, kLastEntitySlot + 1); }
}  // namespace

void DeselectAll(Program& p) {
  for (int i = 1; i < liveEnd(p); ++i)
    if (p.entStatus[i] == Status::Sel) p.entStatus[i] = Status::On;
}

int CountSelected(const Program& p) {
  return int(std::count(p.entStatus.begin() + 1, p.entStatus.begin() + liveEnd(p), Status::Sel));
}

}  // namespace tav
