#pragma once
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "program/controls.h"

// The one route of every window event to its handler, keyed by "form.control":
// "frmMain.Command1", "frmhelp.Text1"; the events of a window itself use the control name
// "Form" ("frmMain.Form" Load, Resize, Unload).
//
// A new window's places (its form, handlers and Events() table, Program member, ProgramForms()
// row, what opens it and its test reset) are listed in the README under "Layout of the code".
// Neither this registry nor the Qt form view changes.

namespace tav {

struct Program;

enum class Event {
  Load,       // the window is created (the main window, before it is first shown)
  Resize,     // the window's client area changed; the new size is in the form's geo
  Unload,     // the user closes the window; the handler may set its value (cancel) to keep it
  Click,      // a button, menu entry, text box or list line was clicked (a list: its listIndex is set)
  KeyPress,   // a character typed into a text box; the handler may replace it or cancel it with 0
  Change,     // the user changed a text box's text, or opened a folder / picked a drive
  Paste,      // text pasted into a text box; the handler may change it or empty it
  GotFocus,
  LostFocus,
};

struct EventRow {
  using Plain = void (*)(Program&);
  using WithValue = void (*)(Program&, int& value);
  using WithText = void (*)(Program&, std::string& text);
  // One handler for several controls: it is told which control raised the event.
  using OfControl = void (*)(Program&, std::string_view control);

  EventRow(std::string_view control, Event event, Plain handler) : control(control), event(event), handler(handler) {}
  EventRow(std::string_view control, Event event, WithValue handler)
      : control(control), event(event), handler(handler) {}
  EventRow(std::string_view control, Event event, WithText handler)
      : control(control), event(event), handler(handler) {}
  EventRow(std::string_view control, Event event, OfControl handler)
      : control(control), event(event), handler(handler) {}

  std::string_view control;
  Event event;
  std::variant<Plain, WithValue, WithText, OfControl> handler;
};
using EventTable = std::vector<EventRow>;

// Runs the handler of an event; false when the target has none (of that signature).
bool RaiseEvent(Program& p, std::string_view target, Event event);
bool RaiseEvent(Program& p, std::string_view target, Event event, int& value);
bool RaiseEvent(Program& p, std::string_view target, Event event, std::string& text);
// Whether a handler is registered (a button or menu entry without a Click handler shows
// disabled).
bool HasHandler(std::string_view target, Event event);

// The form of a form name ("frmMain"), and the control row of a target, or null.
Form* FindForm(Program& p, std::string_view formName);
const ControlRow* FindControl(Program& p, std::string_view target);

// Pastes text into a text box at its caret as typing it would: control characters are dropped
// (a paste never presses Enter); the box's Paste handler, where it has one, may change or
// refuse the text; otherwise the characters are typed in one by one, each through the box's
// KeyPress handler, which sees the text typed before it and may replace or drop it, and the
// paste is dropped when that handler moves the focus away. Then Change. The caret counts
// characters. False when nothing went into the box.
bool PasteText(Program& p, std::string_view target, std::string text);

}  // namespace tav
