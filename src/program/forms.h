#pragma once
#include <span>
#include <string_view>

#include "program/event_registry.h"

namespace tav {

struct Program;

// A window of the program: its name, where Program keeps its form, and its handler table.
struct FormBinding {
  std::string_view name;
  Form& (*form)(Program&);
  const EventTable& (*events)();
};

// Every window, the main window first. A new window adds one row (the README's "Layout of the
// code" lists the rest).
std::span<const FormBinding> ProgramForms();

}  // namespace tav
