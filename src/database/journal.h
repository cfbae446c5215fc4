#pragma once
#include "database/entity_status.h"

namespace tav {

struct Program;

// Records that an entity became live (On) or was removed (Out) in the current group. A
// command's record ends the reach of Redo.
void AppendJournalRecord(Program& p, int entity, Status state);
// Ends the current group: the next Undo inverts it.
void CloseJournalGroup(Program& p);
// A new drawing: no old record can be reached any more.
void EmptyJournal(Program& p);

// The drawing has changes to save: entities were added since the last save, open or new
// drawing, or a record (an edit, a deletion, an undo or a redo) was appended since then.
bool DrawingChanged(const Program& p);
// A save: what is in the table now counts as saved.
void MarkDrawingSaved(Program& p);

namespace frmMain {
void undu_Click(Program& p);
void redu_Click(Program& p);
}  // namespace frmMain

}  // namespace tav
