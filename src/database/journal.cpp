// Placeholder until the journal lands.
#include "database/journal.h"

#include "program/program.h"
#include "render/redraw.h"

namespace tav {

void AppendJournalRecord(Program&, int, Status) {}
void CloseJournalGroup(Program&) {}
void EmptyJournal(Program&) {}
namespace frmMain {
void undu_Click(Program& p) { RedrawAll(p); }
void redu_Click(Program& p) { RedrawAll(p); }
}  // namespace frmMain

}  // namespace tav
