#pragma once
#include <cstdint>
#include <deque>
#include <vector>

#include "database/entity_status.h"
#include "database/entity_table.h"
#include "database/zeroed_column.h"

namespace tav {

// Records 0..kJournalRing-1 form the ring; record kJournalRing is never used. Six records per
// table slot: the largest edit the table allows (every live entity replaced by a copy, two
// records a slot), its Undo and its Redo fit whole several times over.
constexpr int kJournalRing = 6 * kEntitySlots;

// The undo journal: which entity went "on" or "out" in which group (one command, one undo,
// one redo). Group numbers grow without bound; only the records wrap. The records are zero-page
// columns: a record never written costs neither time nor memory.
struct UndoJournal {
  ZeroedColumn<std::int32_t> undoEnt = ZeroedColumn<std::int32_t>(kJournalRing + 1);
  ZeroedColumn<Status> undoState = ZeroedColumn<Status>(kJournalRing + 1);  // all Status::Empty
  ZeroedColumn<std::int32_t> undoGroup = ZeroedColumn<std::int32_t>(kJournalRing + 1);
  std::int32_t undoNext = 0;     // ring slot the next record goes to
  std::int32_t undoGroupNo = 0;  // group being recorded

  // True once the ring has wrapped since the journal was last emptied: every ring slot then
  // holds a record of this drawing, the oldest at undoNext. Until then the records of this
  // drawing are those below undoNext, and every record from undoNext on is as built.
  bool undoWrapped = false;
  // The lowest group whose records are all still in the ring and belong to this drawing.
  // Emptying the journal raises it to the open group; overwriting a record of group g raises it
  // past g, so a group the ring has partly overwritten is never half-inverted.
  std::int32_t undoFloor = 0;
  // The steps in effect, which Undo may invert, most recent last: each group a command closed
  // with records, and each group a Redo recorded. Undo pops one; groups below the floor are
  // dropped from the front as new steps come.
  std::deque<std::int32_t> undoGroups;
  // The undo groups Redo may invert, most recent last. Undo pushes the group it records, Redo
  // pops one, and a new command's record empties it.
  std::vector<std::int32_t> redoGroups;
};

}  // namespace tav
