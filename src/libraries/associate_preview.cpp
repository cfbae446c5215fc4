#include "libraries/associate_members.h"
#include "database/no_name.h"
#include "libraries/associate_place.h"
#include "platform/canvas.h"
#include "program/program.h"
#include "render/dimension_renderers.h"
#include "render/primitives.h"
#include "render/text_kit.h"
#include "render/text_renderers.h"

namespace tav {

namespace {

constexpr DrawInstance kAssociate = DrawInstance::Associate;

// A member's text at the draw point, in the member's font at its size at the current zoom,
// turned to the nearest whole degree. The text is drawn solid; the geometry pen goes back to
// dotted afterwards.
void drawText(Program& p, int member, PointF at, float size, double angleDegrees, bool dimensionText) {
  Canvas& surface = p.canvas();
  TextKit& kit = p.kits.associate;
  kit.setFont(p.entFont[member], SurfaceFontPoints(p, size));
  surface.setPen(surface.penColour(), kSolid);
  kit.SetTextEscapement(TextAngleDegrees(angleDegrees));
  kit.DrawRotatedText(p, p.entText[member], at.x, at.y, {member, dimensionText});
  surface.setPen(surface.penColour(), kDot);
}

// Draws the entity a member places. The dimension renderers read the terminator style and size
// from the member, which its placed copy keeps.
void drawPlaced(Program& p, int member, const EntityRecord& n) {
  const PointF p1{n.x1, n.y1}, p2{n.x2, n.y2}, p3{n.x3, n.y3}, p4{n.x4, n.y4}, p5{n.x5, n.y5};
  switch (n.type) {
    case 1: DrawLineClipped(p, kAssociate, p1.x, p1.y, p2.x, p2.y); break;
    case 2: DrawCircleClipped(p, kAssociate, p1.x, p1.y, n.radius); break;
    case 3: DrawArcClipped(p, kAssociate, p1.x, p1.y, n.radius, n.angle1, n.angle2, p2.x, p2.y); break;
    case 4: DrawEllipse(p, kAssociate, p2.x, p2.y, p1.x, p1.y, n.x3); break;
    case 5: DrawPoint(p, kAssociate, p1.x, p1.y); break;
    case 6: drawText(p, member, p1, n.x2, n.angle1, false); break;
    case 7:
      DrawOrthoDimension(p, kAssociate, member, p1, p2, p3, p4, Distance(p3, p4));
      drawText(p, member, p5, n.arrowSize, n.angle1, true);
      break;
    case 8:
      DrawRadialDimension(p, kAssociate, member, p1, p2, p3, Distance(p1, p4));
      drawText(p, member, p5, n.arrowSize, n.angle1, true);
      break;
    case 9:
      DrawLeader(p, kAssociate, member, p1, p2, p3);
      drawText(p, member, p5, n.arrowSize, n.angle1, true);
      break;
    case 10:
      DrawAngularDimension(p, kAssociate, member, p1, p2, p3);
      DrawArcClipped(p, kAssociate, p1.x, p1.y, n.radius, n.angle1, n.angle2, p4.x, p4.y);
      drawText(p, member, p5, n.arrowSize, n.angle3, true);
      break;
    default: break;
  }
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
