#include "libraries/associate_members.h"
#include "database/no_name.h"
#include "libraries/associate_place.h"
#include "platform/canvas.h"
#include "program/program.h"
#include "render/redraw.h"
#include "render/text_kit.h"

namespace tav {

namespace {

// Draws the entity a member places, with the member's text, font and terminator, which its
// placed copy keeps.
void drawPlaced(Program& p, int member, const EntityRecord& n) {
  DrawShape(p, DrawInstance::Associate, member,
            {n.type, {{{n.x1, n.y1}, {n.x2, n.y2}, {n.x3, n.y3}, {n.x4, n.y4}, {n.x5, n.y5}}}, n.radius, n.arrowSize,
             n.angle1, n.angle2, n.angle3});
}

}  // namespace

void PlaceAssociatePreview(Program& p) {
  if (p.stepNo != 1 || p.assocCurrent == kNoName) return;
  Canvas& surface = p.canvas();
  surface.restoreBackdrop();
  p.kits.associate.SetupDeviceTransform(surface);
  const AssociatePlacement how = CurrentPlacement(p, {p.ptCurX, p.ptCurY});
  for (int i : AssociateMemberSlots(p, p.assocCurrent))
    if (const std::optional<EntityRecord> n = PlacedEntity(SlotRecord(p, i), how)) drawPlaced(p, i, *n);
}

}  // namespace tav
