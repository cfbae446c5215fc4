#include "form_events.h"

#include <algorithm>

#include "program/program.h"

namespace tav::test {

void TypeKeys(Program& p, std::string_view target, const std::string& keys) {
  for (const char c : keys) {
    int key = static_cast<unsigned char>(c);
    RaiseEvent(p, target, Event::KeyPress, key);
    const ControlRow* row = FindControl(p, target);
    TextBox* box = row ? row->as<TextBox>() : nullptr;
    if (!box || key == 0 || key == '\r' || key == 27) continue;
    const std::size_t caret = std::clamp<std::size_t>(std::size_t(std::max(box->selStart, 0)), 0, box->text.size());
    if (key == 8) {
      if (caret == 0) continue;
      box->text.erase(caret - 1, 1);
      box->selStart = int(caret - 1);
    } else {
      box->text.insert(caret, 1, char(key));
      box->selStart = int(caret + 1);
    }
    RaiseEvent(p, target, Event::Change);
  }
}

}  // namespace tav::test
