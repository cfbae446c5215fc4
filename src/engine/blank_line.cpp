// Placeholder until Blank Line lands.
#include "engine/blank_line.h"

namespace tav {

void BlankLineStep(Program&) {}
void BlankLinePreview(Program&) {}

}  // namespace tav
