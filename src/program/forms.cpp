#include "program/forms.h"

#include "mainwindow/help.h"
#include "mainwindow/main_events.h"
#include "program/program.h"
#include "settingsui/filter_form.h"

namespace tav {

std::span<const FormBinding> ProgramForms() {
  static const FormBinding forms[] = {
      {"frmMain", [](Program& p) -> Form& { return p.frmMain; }, frmMain::Events},
      {"frmhelp", [](Program& p) -> Form& { return p.frmhelp; }, frmhelp::Events},
      {"frmfilter", [](Program& p) -> Form& { return p.frmfilter; }, frmfilter::Events},
  };
  return forms;
}

}  // namespace tav
