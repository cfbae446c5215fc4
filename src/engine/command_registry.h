#pragma once
#include <span>
#include <string_view>
#include <vector>

namespace tav {

struct Program;

using CommandProc = void (*)(Program&);

// What the engine calls for one function name: the step procedure a click (or a typed point)
// is handed to, and the rubber band a mouse move draws. Either may be null: functions that
// take their values from the entry line have no step, functions without a rubber band no
// preview.
struct CommandProcs {
  std::string_view funcName;
  CommandProc step = nullptr;
  CommandProc preview = nullptr;
};

// Every command's row; the commands keep the table, one line per function name.
std::span<const CommandProcs> CommandTable();

// The rows the engine dispatches clicks and mouse moves through, by funcName.
class CommandRegistry {
 public:
  CommandRegistry() : rows_(CommandTable().begin(), CommandTable().end()) {}
  // Adds a row, or replaces the row of the same name.
  void add(const CommandProcs& row);
  // The row of funcName, or null when no command is registered under that name.
  const CommandProcs* find(std::string_view funcName) const;

 private:
  std::vector<CommandProcs> rows_;
};

}  // namespace tav
