/*
 * Finds, reads and appends the hidden member entities of associates, which the create, place and
 * preview steps share.
 */
#include "libraries/associate_members.h"

#include "database/journal.h"
#include "program/program.h"

namespace tav {

std::vector<int> AssociateMemberSlots(const Program& p, const std::string& name) {
  std::vector<int> slots;
  const int end = p.liveEnd();
  // The type first: a drawing is mostly ordinary entities, and their names need not be read.
  for (int i = 1; i < end; ++i)
    if (IsAssociateMemberType(p.entType[i]) && p.entAssoc[i] == name) slots.push_back(i);
  return slots;
}

EntityRecord SlotRecord(const Program& p, int slot) {
  EntityRecord r;
  LoadRecord(p, slot, r, kEntityLayout);
  return r;
}

AssociatePlacement CurrentPlacement(Program& p, PointF at) {
  return {at, p.assocRotation, p.frmMain.menuChecked("ass5")};
}

void AppendAssociateMember(Program& p, EntityRecord& member, const std::string& name) {
  const int slot = p.entCount;
  // An entCount outside 1 to kLastEntitySlot appends nothing and leaves the count unchanged.
  if (slot < 1 || slot > kLastEntitySlot) return;
  // The slot is cleared before storing, so nothing from its last use stays in it.
  p.clearSlot(slot);
  StoreRecord(p, slot, member, kEntityLayout);
  // Out keeps a member out of the Status::Sel scan that Create Associate makes.
  p.entStatus[slot] = Status::Out;
  p.entAssoc[slot] = name;
  if (validLibraryRow(p.entLayer[slot])) p.layUsed[p.entLayer[slot]] = "Yes:";
  ++p.entCount;
  CountDrawingChange(p);
}

}  // namespace tav
