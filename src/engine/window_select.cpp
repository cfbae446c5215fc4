// Placeholder until window selection and zoom window land.
#include "engine/window_select.h"

#include "program/program.h"

namespace tav {

void CompleteWindow(Program& p) { p.winCount = 0; }
void WindowRectanglePreview(Program&) {}

}  // namespace tav
