#pragma once
#include <string>
#include <string_view>

#include "program/event_registry.h"

namespace tav::test {

// Types keys into a text box as its window does: each key goes through the box's KeyPress
// handler, which may replace or cancel it; a key that survives (not 0, Enter or Escape) goes
// into the text at the caret, Backspace takes the character before it, and Change follows.
// Enter is '\r'. The keys are UTF-8, a character to a key; the caret counts characters.
void TypeKeys(Program& p, std::string_view target, const std::string& keys);

}  // namespace tav::test
