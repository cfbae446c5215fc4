#pragma once
#include <functional>

#include "database/entity_status.h"

namespace tav {

struct Program;

// Records that an entity became live (On) or was removed (Out) in the current group. A
// command's record ends the reach of Redo.
void AppendJournalRecord(Program& p, int entity, Status state);
// Ends the current group. A group with records becomes the newest step, the one the next Undo
// inverts; a group without records is no step.
void CloseJournalGroup(Program& p);
// A new drawing: no old record can be reached any more. The records written since the journal
// was last emptied are cleared; the cost is theirs, not the ring's.
void EmptyJournal(Program& p);
// Calls `visit` with the entity and state of every record of `group` that this drawing's ring
// still holds, oldest first, including those past the end of the ring before it wrapped.
// `visit` may append records: they never disturb the scan. The entity is the slot number as it
// was recorded; check it against the table before use.
void ForEachJournalRecord(Program& p, int group, const std::function<void(int entity, Status state)>& visit);

// The one measure of unsaved work: the drawing changed (CountDrawingChange) since it was last
// saved whole, opened, imported or made new, or it was marked unsaved since.
bool DrawingChanged(const Program& p);
// A whole save, an open, an import or a new drawing: what is in the table now counts as saved,
// and the recovery file of the unsaved work is removed.
void MarkDrawingSaved(Program& p);
// The drawing counts as unsaved until it is next saved, though nothing changes.
void MarkDrawingUnsaved(Program& p);
// Whether the drawing holds changes that are neither saved nor written to the recovery file.
bool ChangedSinceAutoSave(const Program& p);
// Moves the drawing's change count. Every journal record does (a command's, an Undo's, a
// Redo's); so does every entity appended without one (an associate's members, a loaded layer, a
// layer's name record).
void CountDrawingChange(Program& p);

// Undo: inverts the newest step still in effect (a command's group or a Redo's), as a new group,
// and keeps that group for Redo. What an Undo took back is never a step again until redone.
// False, with nothing changed, when no step is in effect or the ring no longer holds it whole.
bool UndoJournalGroup(Program& p);
// Redo: inverts the group of the newest Undo not yet redone, as a new group, which becomes the
// newest step. False, with nothing changed, when no Undo is left to take back (a command since
// then ends the reach of Redo) or the group it recorded is no longer whole in the ring.
bool RedoJournalGroup(Program& p);

}  // namespace tav
