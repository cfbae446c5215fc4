#include "mainwindow/file_menu.h"

#include "database/journal.h"
#include "database/recovery_file.h"
#include "database/settings.h"
#include "engine/leave_function.h"
#include "engine/selection.h"
#include "files/file_form.h"
#include "files/new_drawing.h"
#include "platform/desktop_services.h"
#include "program/forms.h"
#include "program/program.h"

namespace tav {

namespace {

// Asks Save Changes with `pending` to follow when the drawing has unsaved work; otherwise
// carries on with `otherwise`.
template <typename Otherwise>
void UnlessChanged(Program& p, PendingAction pending, Otherwise otherwise) {
  if (DrawingChanged(p))
    AskSaveChanges(p, pending);
  else
    otherwise();
}

}  // namespace

void EndProgram(Program& p) {
  LetGoOfRecoveryFile(p);
  CloseProgram(p);
}

void CloseProgram(Program& p) {
  SaveSettings(p);
  // Every window but the main one is closed; the desktop then ends the program.
  for (const FormBinding& window : ProgramForms()) {
    Form& f = window.form(p);
    if (&f != &p.frmMain) f.visible = f.loaded = false;
  }
  p.platform.desktop.quit();
}

namespace frmMain {

void fil4_Click(Program& p) {
  UnlessChanged(p, PendingAction::OpenDrawing, [&] { SetUpFileDialog(p, FileMode::OpenDrawing); });
}

void fil5_Click(Program& p) {
  UnlessChanged(p, PendingAction::Close, [&] { NewDrawing(p); });
}

void fil7_Click(Program& p) { SetUpFileDialog(p, FileMode::SaveFile); }

void fil9_Click(Program& p) {
  if (CountSelected(p) == 0) {
    p.frmMain.entry.text = kNothingSelectedToSave;
    return;
  }
  SetUpFileDialog(p, FileMode::SaveSelected);
}

void fil14_Click(Program& p) {
  RestartFunction(p);
  UnlessChanged(p, PendingAction::Exit, [&] { EndProgram(p); });
}

void dd2_Click(Program& p) {
  UnlessChanged(p, PendingAction::OpenDxf, [&] { SetUpFileDialog(p, FileMode::OpenDxf); });
}

void dd4_Click(Program& p) {
  if (CountSelected(p) == 0) {
    p.frmMain.entry.text = kNothingSelectedToSave;
    return;
  }
  // The drawing's name less its last four characters; a shorter name keeps the last DXF name.
  if (p.drawingName.size() >= 4) p.dxfName = p.drawingName.substr(0, p.drawingName.size() - 4) + ".dxf";
  SetUpFileDialog(p, FileMode::SaveDxf);
}

void ht8_Click(Program& p) { SetUpFileDialog(p, FileMode::OpenHatch); }
void ass10_Click(Program& p) { SetUpFileDialog(p, FileMode::OpenAssociate); }
void ml6_Click(Program& p) { SetUpFileDialog(p, FileMode::OpenMultipleLines); }

void Form_Unload(Program& p, int& cancel) {
  RestartFunction(p);
  p.pendingAction = PendingAction::Exit;
  if (DrawingChanged(p)) {
    cancel = 1;
    AskSaveChanges(p, PendingAction::Exit);
    return;
  }
  EndProgram(p);
}

}  // namespace frmMain

}  // namespace tav
