#include "qt/program_windows.h"

#include <QApplication>
#include <QScreen>

#include "program/focus.h"
#include "program/forms.h"
#include "program/program.h"

namespace tav {

ProgramWindows::ProgramWindows(Program& p, QtCanvas& canvas) : p_(p), canvas_(canvas) {
  const auto afterEvent = [this] { refresh(); };
  surface_ = new DrawingSurface(p_, canvas_, afterEvent, nullptr);
  const auto forms = ProgramForms();
  main_ = std::make_unique<FormView>(p_, forms.front(), afterEvent, std::map<std::string, QWidget*>{{"pic1", surface_}},
                                     nullptr);
  views_.push_back(main_.get());
  // A word begun on the drawing goes on in a control of the main window, which takes the
  // keyboard focus only once the word is done.
  surface_->findControlsWith([this](const std::string& name) { return main_->control(name); });
  main_->holdFocusWhile([this] { return surface_->handingOver(); });
  for (const FormBinding& form : forms.subspan(1))
    views_.push_back(new FormView(p_, form, afterEvent, {}, main_.get()));
  connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) { focusMoved(now); });
}

ProgramWindows::~ProgramWindows() { disconnect(qApp, nullptr, this, nullptr); }

FormView* ProgramWindows::view(std::string_view form) const {
  for (FormView* v : views_)
    if (v->name() == form) return v;
  return nullptr;
}

void ProgramWindows::start() {
  FormView& window = *main_;
  const QRect free = window.screen()->availableGeometry();
  canvas_.setLogicalDpi(window.logicalDpiX(), window.logicalDpiY());
  const std::string mainForm(window.name());
  RaiseEvent(p_, mainForm + ".Form", Event::Load);
  window.form().loaded = true;
  window.resize(free.width() * 9 / 10, free.height() * 9 / 10);
  window.show();  // the first show lays the window out
  refresh();
}

void ProgramWindows::refresh() {
  // A refresh that shows or sizes a window raises events of its own: their refresh follows.
  if (refreshing_) {
    again_ = true;
    return;
  }
  refreshing_ = true;
  surface_->settleComposition();
  for (int pass = 0; pass < 3; ++pass) {
    again_ = false;
    for (FormView* v : views_) v->refresh();
    if (!again_) break;
  }
  surface_->update();
  // The focus is where the core put it: the input method hears what changed on the surface.
  surface_->followInputMethod();
  refreshing_ = false;
}

// The user moved the focus: the form learns where it went, and the control it left hears so.
void ProgramWindows::focusMoved(QWidget* now) {
  if (refreshing_ || !now) return;
  for (FormView* v : views_) {
    const std::string control = v->controlOf(now);
    if (control.empty()) continue;
    if (v->form().focus != control) {
      SetFocus(p_, v->name() + "." + control);
      refresh();
    }
    return;
  }
}

}  // namespace tav
