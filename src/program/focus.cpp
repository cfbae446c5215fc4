/*
 * Moves the keyboard focus within one form and raises LostFocus, then GotFocus, adding the main
 * window's name to a bare control name.
 */
#include "program/focus.h"

#include <string>

#include "program/event_registry.h"
#include "program/program.h"

namespace tav {

void SetFocus(Program& p, std::string_view target) {
  const bool bare = target.find('.') == std::string_view::npos;
  const std::string full = bare ? "frmMain." + std::string(target) : std::string(target);
  const std::string_view formName = std::string_view(full).substr(0, full.find('.'));
  const std::string control = full.substr(full.find('.') + 1);
  Form* form = FindForm(p, formName);
  // An unknown form, or a control that already has the focus, raises neither event.
  if (!form || form->focus == control) return;
  const std::string previous = form->focus;
  // The focus changes before either event, so both handlers see the new control as focused.
  form->focus = control;
  if (!previous.empty()) RaiseEvent(p, std::string(formName) + "." + previous, Event::LostFocus);
  RaiseEvent(p, full, Event::GotFocus);
}

}  // namespace tav
