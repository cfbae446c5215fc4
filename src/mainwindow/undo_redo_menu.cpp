#include "mainwindow/undo_redo_menu.h"

#include <string>

#include "database/journal.h"
#include "program/focus.h"
#include "program/program.h"
#include "render/redraw.h"

namespace tav {
namespace {

// The focus goes to the drawing surface the way every handler gives it, so a value box left
// half-typed shows its stored value again. A step that was inverted makes an earlier "nothing
// more" untrue, so that message goes; any other stays.
void finishUndoRedo(Program& p) {
  std::string& message = p.frmMain.entry.text;
  if (message == kNothingMoreToUndo || message == kNothingMoreToRedo) message.clear();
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
