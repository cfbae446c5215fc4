#include "database/journal.h"

#include <algorithm>
#include <cstring>

#include "database/recovery_file.h"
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
  CountDrawingChange(p);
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

// Inverts `group` as a new group and returns that group's number.
int invertAsNewGroup(Program& p, int group) {
  const int recorded = p.undoGroupNo;
  invertGroup(p, group);
  ++p.undoGroupNo;
  return recorded;
}

// Whether the open group holds a record: records go in group order, so if it holds any, the
// newest record is one of them.
bool openGroupHasRecords(const Program& p) {
  if (p.undoNext <= 0 && !p.undoWrapped) return false;
  const int newest = (std::clamp(p.undoNext, 0, kJournalRing) + kJournalRing - 1) % kJournalRing;
  return p.undoGroup[newest] == p.undoGroupNo;
}

// Makes `group` the newest step Undo inverts. Steps the ring no longer holds whole can never be
// inverted again, so they are let go.
void pushUndoStep(Program& p, int group) {
  while (!p.undoGroups.empty() && p.undoGroups.front() < p.undoFloor) p.undoGroups.pop_front();
  p.undoGroups.push_back(group);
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

// A group without records is closed all the same, so that Select Last finds nothing after a
// command that recorded nothing, but it is no step: Undo never spends a click on it.
void CloseJournalGroup(Program& p) {
  if (openGroupHasRecords(p)) pushUndoStep(p, p.undoGroupNo);
  ++p.undoGroupNo;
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
  p.undoGroups.clear();
  p.redoGroups.clear();
}

bool DrawingChanged(const Program& p) { return p.savedAtChange != p.drawingChanges; }

void CountDrawingChange(Program& p) { ++p.drawingChanges; }

void MarkDrawingSaved(Program& p) {
  p.savedAtChange = p.drawingChanges;
  DropRecoveryFile(p);
}

void MarkDrawingUnsaved(Program& p) { p.savedAtChange.reset(); }

bool ChangedSinceAutoSave(const Program& p) { return DrawingChanged(p) && p.autoSavedAtChange != p.drawingChanges; }

bool UndoJournalGroup(Program& p) {
  if (p.entCount <= 1 || p.undoGroups.empty()) return false;
  const int target = p.undoGroups.back();
  if (target < p.undoFloor) return false;  // and every older step with it
  p.undoGroups.pop_back();
  p.redoGroups.push_back(invertAsNewGroup(p, target));
  return true;
}

bool RedoJournalGroup(Program& p) {
  if (p.entCount <= 1 || p.redoGroups.empty()) return false;
  const int target = p.redoGroups.back();
  if (target < p.undoFloor) return false;  // and the groups below it are older still
  p.redoGroups.pop_back();
  pushUndoStep(p, invertAsNewGroup(p, target));
  return true;
}

}  // namespace tav
