#include "database/journal.h"

#include <algorithm>
#include <cstring>

#include "program/program.h"

namespace tav {
namespace {

// Writes one record into the ring. Overwriting a record of this drawing loses part of its
// group, so that group and every older one drop below the floor.
void writeRecord(Program& p, int entity, Status state) {
  int slot = p.undoNext;
  if (slot < 0 || slot >= kJournalRing) slot = 0;
  if (p.undoWrapped) p.undoFloor = std::max(p.undoFloor, p.undoGroup[slot] + 1);
  p.undoEnt[slot] = entity;
  p.undoState[slot] = state;
  p.undoGroup[slot] = p.undoGroupNo;
  p.undoNext = slot + 1;
  if (p.undoNext >= kJournalRing) {
    p.undoNext = 0;
    p.undoWrapped = true;
  }
  p.journalSinceSave = true;
}

// Turns every entity of `group` the other way ("on" <-> "out") and records each change in the
// open group. Records about slots outside the drawing are skipped.
void invertGroup(Program& p, int group) {
  ForEachJournalRecord(p, group, [&p](int entity, Status state) {
    if (entity < 1 || entity >= p.entCount || !validEntitySlot(entity)) return;
    const Status back = state == Status::Out ? Status::On : Status::Out;
    p.entStatus[entity] = back;
    writeRecord(p, entity, back);
  });
}

}  // namespace

// The scan covers the ring once from its oldest record. A record appended during the scan goes
// to undoNext, which never gets ahead of the scan, so it only overwrites a slot already passed
// and every record of `group` is seen exactly once.
void ForEachJournalRecord(Program& p, int group, const std::function<void(int, Status)>& visit) {
  const int next = std::clamp(p.undoNext, 0, kJournalRing - 1);
  const int start = p.undoWrapped ? next : 0;
  const int count = p.undoWrapped ? kJournalRing : next;
  for (int j = 0; j < count; ++j) {
    const int k = (start + j) % kJournalRing;
    if (p.undoGroup[k] == group) visit(p.undoEnt[k], p.undoState[k]);
  }
}

void AppendJournalRecord(Program& p, int entity, Status state) {
  writeRecord(p, entity, state);
  // After a new command, redoing an older undo would bring back entities that the new
  // command has replaced.
  p.redoGroups.clear();
}

void CloseJournalGroup(Program& p) {
  ++p.undoGroupNo;
  p.undoCursor = p.undoGroupNo;
}

// Only the records written since the journal was last emptied hold anything: the rest are as
// built. They alone are cleared, whole, so that a drawing of a few records costs a few records
// to leave, and the rest of the ring is never touched.
void EmptyJournal(Program& p) {
  const std::size_t written = p.undoWrapped ? kJournalRing : std::size_t(std::clamp(p.undoNext, 0, kJournalRing));
  std::memset(p.undoEnt.data(), 0, written * sizeof(p.undoEnt[0]));
  std::memset(p.undoState.data(), 0, written * sizeof(p.undoState[0]));
  std::memset(p.undoGroup.data(), 0, written * sizeof(p.undoGroup[0]));
  p.undoNext = 0;
  p.undoWrapped = false;
  p.undoFloor = p.undoGroupNo;
  p.redoGroups.clear();
  p.journalSinceSave = false;
}

bool DrawingChanged(const Program& p) { return p.savedEntCount < p.entCount || p.journalSinceSave; }

void MarkDrawingSaved(Program& p) {
  p.savedEntCount = p.entCount;
  p.journalSinceSave = false;
}

bool UndoJournalGroup(Program& p) {
  if (p.entCount <= 1) return false;
  const int target = p.undoCursor - 1;
  if (target < p.undoFloor) return false;  // nothing left that can be inverted whole
  p.undoCursor = target;
  const int recorded = p.undoGroupNo;
  invertGroup(p, target);
  ++p.undoGroupNo;
  p.redoGroups.push_back(recorded);
  return true;
}

bool RedoJournalGroup(Program& p) {
  if (p.entCount <= 1 || p.redoGroups.empty()) return false;
  const int target = p.redoGroups.back();
  if (target < p.undoFloor) return false;  // and the groups below it are older still
  p.redoGroups.pop_back();
  invertGroup(p, target);
  ++p.undoGroupNo;
  p.undoCursor = p.undoGroupNo;
  return true;
}

}  // namespace tav
