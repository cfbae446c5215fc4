#pragma once

namespace tav {

struct Program;

// Finds the shown or selected entity nearest the raw click into pickIndex (-1 for none) and,
// outside Radial Dimension, toggles its selection.
void PickNearestEntity(Program& p);

}  // namespace tav
