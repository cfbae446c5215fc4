// The step and rubber-band procedures of every command, by function name. A new command adds
// its line here; the click and mouse-move engine finds it by the current funcName.
#include "commands/line.h"
#include "engine/command_registry.h"

namespace tav {

std::span<const CommandProcs> CommandTable() {
  static constexpr CommandProcs kTable[] = {
      {"Line", LineStep, LinePreview},
      {"Measure Distance", LineStep, LinePreview},
  };
  return kTable;
}

}  // namespace tav
