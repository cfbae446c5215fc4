/*
 * Holds the out-of-line members of the control structs: the character before a text box's caret,
 * and a form's menu-bar setup.
 */
#include "program/controls.h"

#include <algorithm>

#include "database/utf8_text.h"

namespace tav {

char32_t TextBox::characterBeforeCaret() const {
  const std::u32string characters = Utf8Decode(text);
  // A negative caret counts as the start of the text, so it gives 0.
  const std::size_t caret = std::size_t(std::max(selStart, 0));
  return caret > 0 && caret <= characters.size() ? characters[caret - 1] : 0;
}

void Form::setMenuBar(const std::vector<MenuEntry>& bar) {
  menuBar = &bar;
  // The lambda takes itself as an argument so that it can recurse into each entry's children.
  const auto addEntries = [this](auto& self, const std::vector<MenuEntry>& entries) -> void {
    for (const MenuEntry& e : entries) {
      // The map's operator[] adds a missing entry; an entry already present keeps its check,
      // enabled and visible state and only takes the new caption.
      if (!e.name.empty()) menus[e.name].caption = e.caption;
      self(self, e.children);
    }
  };
  addEntries(addEntries, bar);
}

}  // namespace tav
