#include "libraries/associate_place.h"

#include "database/entity_store.h"
#include "database/journal.h"
#include "database/no_name.h"
#include "engine/prompts.h"
#include "engine/text_anchor.h"
#include "libraries/associate_members.h"
#include "platform/canvas.h"
#include "program/entry_message.h"
#include "program/focus.h"
#include "program/program.h"
#include "render/redraw.h"

namespace tav {

namespace {

// The store routine of a placed entity: the record, shown; a text with the width allowance every
// stored text has.
void storePlacedEntity(Program& p, EntityRecord r) {
  const int slot = p.entCount;
  if (!validEntitySlot(slot)) return;
  StoreRecord(p, slot, r, kEntityLayout);
  if (p.entType[slot] == EntityType::Text) RenewTextWidth(p, slot);
  p.entStatus[slot] = Status::On;
}

// What a click places: the entity of every member, in slot order.
std::vector<EntityRecord> PlacedEntities(Program& p, const std::vector<int>& members, const AssociatePlacement& how) {
  std::vector<EntityRecord> placed;
  for (int i : members) {
    const EntityRecord member = SlotRecord(p, i);
    std::optional<EntityRecord> n = PlacedEntity(member, how);
    if (!n) continue;
    if (n->type == EntityType::Text) {
      const PointF anchor = PlacedTextAnchor(p, i, *n);
      n->x4 = anchor.x;
      n->y4 = anchor.y;
    }
    n->layer = p.workLayer;
    placed.push_back(std::move(*n));
  }
  return placed;
}

void endPlacement(Program& p) {
  p.stepNo = 0;
  ShowFunctionPrompt(p);
  SetFocus(p, "pic1");
}

// The placing click: every member of the current associate (`members`, its slots) becomes an
// entity.
void placeCurrentAssociate(Program& p, const std::vector<int>& members) {
  p.stepNo = 0;
  p.canvas().restoreBackdrop();  // wipes the preview

  const std::vector<EntityRecord> placed = PlacedEntities(p, members, CurrentPlacement(p, {p.ptCurX, p.ptCurY}));
  const long long count = (long long)placed.size();
  if (!RoomForAppends(p, count, count)) {
    endPlacement(p);
    ShowMessageOverTypedValue(p, kOutOfMemoryMessage);
    return;
  }
  for (const EntityRecord& r : placed)
    AppendEntity(p, [&r](Program& q) { storePlacedEntity(q, r); }, GroupClose::KeepOpen);
  CloseJournalGroup(p);
  RedrawAll(p);
  endPlacement(p);
}

}  // namespace

PointF PlacedTextAnchor(const Program& p, int member, const EntityRecord& placed) {
  const PointF start{placed.x1, placed.y1};
  const PointF anchor = TextAnchorOfStart(p, member, start, placed.angle1, placed.x2);
  return IsFinite(anchor) ? anchor : start;
}

void PlaceAssociateStep(Program& p) {
  if (p.assocCurrent == kNoName) return ShowMessageOverTypedValue(p, kSelectAssociateFirst);
  // Placing stores entities that are no members, so the members found here are those after it.
  const std::vector<int> members = AssociateMemberSlots(p, p.assocCurrent);
  if (p.stepNo == 2) placeCurrentAssociate(p, members);
  if (members.empty()) ShowMessageOverTypedValue(p, kSelectAssociateFirst);
}

}  // namespace tav
