#include "program/controls.h"

namespace tav {

void Form::setMenuBar(const std::vector<MenuEntry>& bar) {
  menuBar = &bar;
  const auto addEntries = [this](auto& self, const std::vector<MenuEntry>& entries) -> void {
    for (const MenuEntry& e : entries) {
      if (!e.name.empty()) menus[e.name].caption = e.caption;
      self(self, e.children);
    }
  };
  addEntries(addEntries, bar);
}

}  // namespace tav
