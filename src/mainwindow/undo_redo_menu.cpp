#include "mainwindow/undo_redo_menu.h"

#include <string>

#include "database/journal.h"
#include "engine/entry_line.h"
#include "program/entry_message.h"
#include "program/focus.h"
#include "program/program.h"
#include "render/redraw.h"

namespace tav {
namespace {

// The function in progress goes on from what the step left shown, and a value typed for its
// step either stays for the step that now waits, for Enter to take, or goes. The focus goes to
// the drawing surface the way every handler gives it, so a value box left half-typed shows its
// stored value again. A step that was inverted makes an earlier "nothing more" untrue, so that
// message goes, and a value it covered shows again; any other stays.
void finishUndoRedo(Program& p) {
  FollowUndoRedoWithTypedValue(p);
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
    ShowMessageOverTypedValue(p, kNothingMoreToUndo);
}

void redu_Click(Program& p) {
  if (RedoJournalGroup(p))
    finishUndoRedo(p);
  else
    ShowMessageOverTypedValue(p, kNothingMoreToRedo);
}

}  // namespace frmMain
}  // namespace tav
