#include "mainwindow/undo_redo_menu.h"

#include "database/journal.h"
#include "program/focus.h"
#include "program/program.h"
#include "render/redraw.h"

namespace tav {
namespace {

// The focus goes to the drawing surface the way every handler gives it, so a value box left
// half-typed shows its stored value again.
void finishUndoRedo(Program& p) {
  RedrawAll(p);
  SetFocus(p, "pic1");
}

}  // namespace

namespace frmMain {

void undu_Click(Program& p) {
  if (UndoJournalGroup(p))
    finishUndoRedo(p);
  else
    p.frmMain.entry.text = kNothingMoreToUndo;
}

void redu_Click(Program& p) {
  if (RedoJournalGroup(p))
    finishUndoRedo(p);
  else
    p.frmMain.entry.text = kNothingMoreToRedo;
}

}  // namespace frmMain
}  // namespace tav
