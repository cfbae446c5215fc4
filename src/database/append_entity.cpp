#include "database/entity_store.h"
#include "database/journal.h"
#include "database/undo_journal.h"
#include "program/entry_message.h"
#include "program/program.h"

namespace tav {

bool AppendEntity(Program& p, const StoreProc& store, GroupClose close) {
  const int slot = p.entCount;
  if (slot > kLastEntitySlot) {
    // Refused whole: storing nothing but still journalling and counting the slot would leave
    // records and a count for an entity the table cannot hold.
    UpdateMemoryGauge(p);
    ShowMessageOverTypedValue(p, kOutOfMemoryMessage);
    return false;
  }
  if (slot < 1 || !store) return false;

  // No field of the slot's previous entity may leak into the new one.
  p.clearSlot(slot);
  store(p);
  // A figure beyond the range of the coordinates cannot be drawn, saved or read back: it is
  // not stored, and the slot stays empty.
  if (!p.slotIsFinite(slot)) {
    p.clearSlot(slot);
    return false;
  }
  AppendJournalRecord(p, slot, Status::On);
  if (close == GroupClose::Close) CloseJournalGroup(p);
  const int layer = p.entLayer[slot];
  if (validLibraryRow(layer)) p.layUsed[layer] = "Yes:";
  ++p.entCount;
  return true;
}

// One group records each entity it makes live and each entity it removes once: at most two
// records a table slot, which the ring holds whole. So the journal never refuses what the table
// has room for, and its check here only guards against a caller that counts wrong.
static_assert(kJournalRing >= 2 * kEntitySlots);

bool RoomForAppends(const Program& p, long long appends, long long records) {
  return appends <= p.freeSlots() && records <= kJournalRing;
}

}  // namespace tav
