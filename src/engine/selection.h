#pragma once

namespace tav {

struct Program;

// Every selected entity becomes shown again (the surface is not repainted).
void DeselectAll(Program& p);
// The number of selected entities.
int CountSelected(const Program& p);

}  // namespace tav
