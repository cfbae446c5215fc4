// Placeholder until the persistent settings land.
#include "database/settings.h"

#include "program/program.h"

namespace tav {

void LoadSettings(Program&) {}
void SaveSettings(Program&) {}
void ApplyDecimalSeparator(Program&) {}

}  // namespace tav
