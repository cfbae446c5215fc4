#pragma once

namespace tav {

struct Program;

// Concentric Copy, with the offset typed into the entry line (measValue, drawing units): every
// selected circle and arc gets a copy on the same centre whose radius is larger by the offset
// (smaller when it is negative); the selection is released. A radius that would fall below 0
// gives no copy. Other selected entities are only released.
void ConcentricCopyStep(Program& p);

}  // namespace tav
