/*
 * Turns the selected entities into hidden members of the named associate, measured from the
 * clicked reference point, then sets the Selection List back to choosing an associate.
 */
#include "libraries/associate_create.h"

#include "database/entity_store.h"
#include "database/no_name.h"
#include "engine/leave_function.h"
#include "engine/selection.h"
#include "libraries/associate_members.h"
#include "program/entry_message.h"
#include "program/focus.h"
#include "program/program.h"
#include "settingsui/name_lists.h"

namespace tav {

void CreateAssociateStep(Program& p) {
  if (p.assocCurrent == kNoName) {
    p.stepNo = 1;
    return;
  }
  const PointF reference{p.ptCurX, p.ptCurY};
  std::vector<EntityRecord> members;
  const int end = p.liveEnd();
  for (int i = 1; i < end; ++i) {
    if (p.entStatus[i] != Status::Sel) continue;
    if (auto member = MemberOf(SlotRecord(p, i), reference)) members.push_back(std::move(*member));
  }
  // Room is checked for every member before any is appended, so a refusal leaves the table as it
  // was.
  if (!RoomForAppends(p, (long long)members.size(), 0)) {
    p.stepNo = 1;  // still waiting for the reference point
    ShowMessageOverTypedValue(p, kOutOfMemoryMessage);
    return;
  }
  for (EntityRecord& member : members) {
    // Members go on the working layer, not on the layer of the entity they were copied from.
    member.layer = p.workLayer;
    AppendAssociateMember(p, member, p.assocCurrent);
  }

  DeselectAll(p);
  ReturnToLastFunction(p);
  BuildNameList(p, NameLibrary::Associate, "Select Associate");
  p.assocCurrent = kNoName;  // none is chosen until the list is clicked
  SetFocus(p, "pic1");
}

}  // namespace tav
