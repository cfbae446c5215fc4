#include "program/event_registry.h"

#include <algorithm>
#include <functional>
#include <unordered_map>

#include "database/utf8_text.h"
#include "program/forms.h"
#include "program/program.h"

namespace tav {

namespace {

constexpr int kEnter = 13, kBackspace = 8, kEscape = 27;

struct Target {
  std::string_view form, control;
};

Target split(std::string_view target) {
  const std::size_t dot = target.find('.');
  if (dot == std::string_view::npos) return {target, {}};
  return {target.substr(0, dot), target.substr(dot + 1)};
}

const FormBinding* bindingOf(std::string_view formName) {
  for (const FormBinding& b : ProgramForms())
    if (b.name == formName) return &b;
  return nullptr;
}

// Where an event of a window's control is handled: the window's name, the control's name
// ("" for the window itself) and the event.
struct RowKey {
  std::string_view form, control;
  Event event;
  bool operator==(const RowKey&) const = default;
};

struct RowKeyHash {
  std::size_t operator()(const RowKey& k) const {
    const std::hash<std::string_view> text;
    return (text(k.form) * 31 + text(k.control)) * 31 + std::size_t(k.event);
  }
};

// Every window's event rows by where they are handled, built once: an event is looked up on
// every mouse move and key. Where a table names one control's event twice, its first row holds.
const EventRow* rowOf(std::string_view target, Event event) {
  static const auto* const rows = [] {
    auto* index = new std::unordered_map<RowKey, const EventRow*, RowKeyHash>;
    for (const FormBinding& b : ProgramForms())
      for (const EventRow& row : b.events()) index->try_emplace(RowKey{b.name, row.control, row.event}, &row);
    return index;
  }();
  const Target t = split(target);
  const auto found = rows->find(RowKey{t.form, t.control, event});
  return found == rows->end() ? nullptr : found->second;
}

// Runs the row's handler when it takes these arguments.
template <class Handler, class... Args>
bool run(std::string_view target, Event event, Program& p, Args&... args) {
  const EventRow* row = rowOf(target, event);
  if (!row) return false;
  const Handler* handler = std::get_if<Handler>(&row->handler);
  if (!handler) return false;
  (*handler)(p, args...);
  return true;
}

// The byte offset of a caret counted in characters, clamped to the text.
std::size_t byteOffset(const std::string& text, int characters) {
  std::size_t i = 0;
  for (int n = 0; n < characters && i < text.size(); ++n) {
    ++i;
    while (i < text.size() && (static_cast<unsigned char>(text[i]) & 0xC0) == 0x80) ++i;
  }
  return i;
}

// Types the pasted text into the box at its caret, character by character, as keys: each goes
// through the box's KeyPress handler, which sees the text typed before it and may replace or drop
// it. Whether anything went in; nothing does, and the box is as it was, when a key moved the focus
// away (it started something else, and the box has let go).
bool typeIn(Program& p, std::string_view target, TextBox& box, const std::u32string& pasted) {
  const Target t = split(target);
  Form* form = FindForm(p, t.form);
  const std::string focus = form ? form->focus : std::string();
  const TextBox before = box;
  bool typed = false;
  for (char32_t c : pasted) {
    int key = int(c);
    RaiseEvent(p, target, Event::KeyPress, key);
    if (form && form->focus != focus) {
      box.text = before.text;
      box.selStart = before.selStart;
      return false;
    }
    if (key <= 0 || key == kEnter || key == kBackspace || key == kEscape) continue;
    box.selStart = std::max(box.selStart, 0);
    const std::string character = Utf8Of(char32_t(key));
    box.text.insert(byteOffset(box.text, box.selStart), character);
    ++box.selStart;
    typed = true;
  }
  return typed;
}

}  // namespace

bool RaiseEvent(Program& p, std::string_view target, Event event) {
  const EventRow* row = rowOf(target, event);
  if (const auto* shared = row ? std::get_if<EventRow::OfControl>(&row->handler) : nullptr) {
    (*shared)(p, row->control);
    return true;
  }
  return run<EventRow::Plain>(target, event, p);
}

bool RaiseEvent(Program& p, std::string_view target, Event event, int& value) {
  return run<EventRow::WithValue>(target, event, p, value);
}

bool RaiseEvent(Program& p, std::string_view target, Event event, std::string& text) {
  return run<EventRow::WithText>(target, event, p, text);
}

bool HasHandler(std::string_view target, Event event) { return rowOf(target, event) != nullptr; }

Form* FindForm(Program& p, std::string_view formName) {
  const FormBinding* binding = bindingOf(formName);
  return binding ? &binding->form(p) : nullptr;
}

const ControlRow* FindControl(Program& p, std::string_view target) {
  const Target t = split(target);
  Form* form = FindForm(p, t.form);
  return form ? form->control(t.control) : nullptr;
}

bool PasteText(Program& p, std::string_view target, std::string text) {
  const ControlRow* row = FindControl(p, target);
  TextBox* box = row ? row->as<TextBox>() : nullptr;
  if (!box || box->locked) return false;
  std::u32string pasted = Utf8Decode(text);
  std::erase_if(pasted, [](char32_t c) { return c < 32 || c == 127; });
  if (HasHandler(target, Event::KeyPress) && !HasHandler(target, Event::Paste)) {
    if (!typeIn(p, target, *box, pasted)) return false;
  } else {
    std::string passed = Utf8Encode(pasted);
    RaiseEvent(p, target, Event::Paste, passed);
    if (passed.empty()) return false;
    box->selStart = std::max(box->selStart, 0);
    box->text.insert(byteOffset(box->text, box->selStart), passed);
    box->selStart += int(Utf8Decode(passed).size());
  }
  RaiseEvent(p, target, Event::Change);
  return true;
}

}  // namespace tav
