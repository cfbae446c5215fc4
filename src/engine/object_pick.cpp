// Placeholder until the object pick lands.
#include "engine/object_pick.h"

#include "program/program.h"

namespace tav {

void PickNearestEntity(Program& p) { p.pickIndex = -1; }

}  // namespace tav
