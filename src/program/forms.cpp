/*
 * Lists the windows the event registry can reach. Each row pairs a form name with an accessor for
 * that form inside a Program and with its handler table. Both the event lookup and FindForm search
 * only these rows, so a form left out gets no events.
 */
#include "program/forms.h"

#include "edits/edits_palette.h"
#include "files/file_dialog.h"
#include "mainwindow/help.h"
#include "mainwindow/main_events.h"
#include "mainwindow/recovery_question.h"
#include "print/print_scale_form.h"
#include "program/program.h"
#include "settingsui/filter_form.h"

namespace tav {

std::span<const FormBinding> ProgramForms() {
  // A static array, so the returned span stays valid after the call; the main window is first.
  static const FormBinding forms[] = {
      {"frmMain", [](Program& p) -> Form& { return p.frmMain; }, frmMain::Events},
      {"frmhelp", [](Program& p) -> Form& { return p.frmhelp; }, frmhelp::Events},
      {"frmedit", [](Program& p) -> Form& { return p.frmedit; }, frmedit::Events},
      {"frmfilter", [](Program& p) -> Form& { return p.frmfilter; }, frmfilter::Events},
      {"frmfile", [](Program& p) -> Form& { return p.frmfile; }, frmfile::Events},
      {"frmprintset", [](Program& p) -> Form& { return p.frmprintset; }, frmprintset::Events},
      {"frmrecover", [](Program& p) -> Form& { return p.frmrecover; }, frmrecover::Events},
  };
  return forms;
}

}  // namespace tav
