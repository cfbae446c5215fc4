#pragma once
#include <cstdint>
#include <vector>

#include "database/entity_status.h"

namespace tav {

constexpr int kJournalRing = 40000;  // records 0..39999 form the ring; slot 40000 is never used

// The undo journal: which entity went "on" or "out" in which group (one command, one undo,
// one redo). Group numbers grow without bound; only the records wrap.
struct UndoJournal {
  std::vector<std::int32_t> undoEnt = std::vector<std::int32_t>(kJournalRing + 1);
  std::vector<Status> undoState = std::vector<Status>(kJournalRing + 1, Status::Empty);
  std::vector<std::int32_t> undoGroup = std::vector<std::int32_t>(kJournalRing + 1);
  std::int32_t undoNext = 0;
  std::int32_t undoGroupNo = 0;
  std::int32_t undoCursor = 0;
  std::int32_t redoCursor = 0;
};

}  // namespace tav
