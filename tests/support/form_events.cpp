/*
 * Passes each UTF-8 character of the keys to the target's KeyPress handler, then edits a text
 * box's text and caret by whole characters, not bytes, and raises Change.
 */
#include "form_events.h"

#include <algorithm>

#include "database/utf8_text.h"
#include "program/program.h"

namespace tav::test {

void TypeKeys(Program& p, std::string_view target, const std::string& keys) {
  for (const char32_t c : Utf8Decode(keys)) {
    // Handed to KeyPress, which per the header may replace the key or set it to 0 to cancel it.
    int key = int(c);
    RaiseEvent(p, target, Event::KeyPress, key);
    // Looked up after KeyPress for each key; a target that is not a text box gets only KeyPress.
    const ControlRow* row = FindControl(p, target);
    TextBox* box = row ? row->as<TextBox>() : nullptr;
    if (!box || key == 0 || key == '\r' || key == 27) continue;
    // The caret counts characters, as the box shows them.
    std::vector<std::string> chars = Utf8Characters(box->text);
    // A negative selStart counts as 0 and one past the end as the end: selStart 9 in "héllo" gives
    // 5.
    const std::size_t caret = std::clamp<std::size_t>(std::size_t(std::max(box->selStart, 0)), 0, chars.size());
    if (key == 8) {
      if (caret == 0) continue;
      chars.erase(chars.begin() + std::ptrdiff_t(caret - 1));
      box->selStart = int(caret - 1);
    } else {
      chars.insert(chars.begin() + std::ptrdiff_t(caret), Utf8Of(char32_t(key)));
      box->selStart = int(caret + 1);
    }
    box->text.clear();
    for (const std::string& one : chars) box->text += one;
    RaiseEvent(p, target, Event::Change);
  }
}

}  // namespace tav::test
