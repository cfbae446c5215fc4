// Placeholder until the snaps land: a snap leaves the point as the click gave it.
#include "engine/snaps.h"

namespace tav {

void ApplySnap(Program&, Snap) {}

}  // namespace tav
