#pragma once
#include "database/entity_status.h"

namespace tav {

struct Program;

// Records that an entity became live (On) or was removed (Out) in the current group.
void AppendJournalRecord(Program& p, int entity, Status state);
// Ends the current group: the next Undo inverts it.
void CloseJournalGroup(Program& p);
// A new drawing: no old record can be reached any more.
void EmptyJournal(Program& p);

namespace frmMain {
void undu_Click(Program& p);
void redu_Click(Program& p);
}  // namespace frmMain

}  // namespace tav
