/*
 * Copies the type-dependent columns of one entity slot into another, and checks that a batch of
 * replacements fits the entity table and the journal. CopyEntityFields picks by entity type which
 * point pairs and extra columns to copy, and copies them through CopyColumns.
 */
#include "settingsui/entity_copy.h"

#include "database/entity_store.h"
#include "program/program.h"

namespace tav {

namespace {

using T = EntityTable;

// Each argument is a pointer to a column member; the fold expression copies element `from` to
// element `to` in every column, left to right.
template <class... Columns>
void CopyColumns(Program& p, int from, int to, Columns... columns) {
  (((p.*columns)[to] = (p.*columns)[from]), ...);
}

}  // namespace

void CopyEntityFields(Program& p, int from, int to) {
  const auto points = [&](int pairs) {
    CopyColumns(p, from, to, &T::entX1, &T::entY1);
    if (pairs >= 2) CopyColumns(p, from, to, &T::entX2, &T::entY2);
    if (pairs >= 3) CopyColumns(p, from, to, &T::entX3, &T::entY3);
    if (pairs >= 4) CopyColumns(p, from, to, &T::entX4, &T::entY4);
    if (pairs >= 5) CopyColumns(p, from, to, &T::entX5, &T::entY5);
  };
  switch (p.entType[from]) {
    case 1: points(2); break;
    case 2:
      points(1);
      CopyColumns(p, from, to, &T::entRadius);
      break;
    case 3:
      points(4);
      CopyColumns(p, from, to, &T::entRadius, &T::entAngle1, &T::entAngle2);
      break;
    case 4: points(3); break;
    case 5: points(1); break;
    case 6:
      points(2);
      CopyColumns(p, from, to, &T::entX3, &T::entX4, &T::entY4, &T::entRadius, &T::entAngle1, &T::entText,
                  &T::entFont);
      break;
    case 7:
    case 8:
    case 9:
      points(5);
      CopyColumns(p, from, to, &T::entTermStyle, &T::entArrowSize, &T::entAngle1, &T::entAngle2, &T::entText,
                  &T::entFont);
      break;
    case 10:
      points(5);
      CopyColumns(p, from, to, &T::entTermStyle, &T::entArrowSize, &T::entAngle1, &T::entAngle2, &T::entAngle3,
                  &T::entRadius, &T::entText, &T::entFont);
      break;
    default: break;
  }
}

bool RoomToReplace(Program& p, int copies) {
  // Example: entCount 10 with 3 copies passes only when kLastEntitySlot is at least 12 and
  // kJournalRing at least 6. An entCount of 0 is always refused.
  const bool room = p.entCount >= 1 && p.entCount + copies <= kLastEntitySlot + 1 && 2 * copies <= kJournalRing;
  if (!room) p.frmMain.entry.text = kOutOfMemoryMessage;
  return room;
}

}  // namespace tav
