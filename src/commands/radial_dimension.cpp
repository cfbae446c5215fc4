#include "commands/radial_dimension.h"

#include "commands/dimension_text.h"
#include "database/entity_store.h"
#include "database/measure_format.h"
#include "engine/commit.h"
#include "engine/geometry.h"
#include "engine/point_registers.h"
#include "engine/prompts.h"
#include "platform/canvas.h"
#include "program/focus.h"
#include "program/program.h"
#include "render/dimension_renderers.h"

namespace tav {

namespace {

constexpr int kCentre = 1, kShoulder = 2, kArrowPoint = 3, kTextPosition = 4, kShoulderEnd = 5;

void drawCommitted(Program& p) {
  WriteShoulderText(p, PointRegister(p, kShoulder), p.frmMain.Text3.text);
  DrawRadialDimensionGeometry(p);
}

bool isCircleOrArc(const Program& p, int i) {
  return i >= 1 && validEntitySlot(i) && (p.entType[i] == EntityType::Circle || p.entType[i] == EntityType::Arc);
}

// Keeps the circle or arc nearest the click, or refuses the click.
void pickCircle(Program& p) {
  ShowFunctionPrompt(p);
  p.pickNearest(p);
  const int i = p.pickIndex;
  if (!isCircleOrArc(p, i)) {
    p.stepNo = 0;
    ShowFunctionPrompt(p);
    SetFocus(p, "pic1");
    return;
  }
  SetupDimensionTextFont(p);
  // The rubber band of this function is solid, in the colour in force.
  p.canvas().setPen(p.canvas().penColour(), kSolid);
  p.measValue = p.entRadius[i];
  FormatMeasurement(p);
  SetPointRegister(p, kCentre, {p.entX1[i], p.entY1[i]});
  p.workRadius = p.entRadius[i];
  p.shoulderTracked = false;
}

void commitDimension(Program& p) {
  // The shoulder is where the rubber band showed it; with no move since the pick, the click.
  if (!p.shoulderTracked) SetPointRegister(p, kShoulder, {p.ptClickX, p.ptClickY});
  const DrawPt c = PointRegister(p, kCentre), e = PointRegister(p, kShoulder);
  SetPointRegister(p, kArrowPoint, PointTowards(c, e, p.workRadius));
  SetPointRegister(p, kTextPosition, ShoulderTextPosition(e, p.arrowSize));
  SetPointRegister(p, kShoulderEnd, ShoulderEnd(e, p.arrowSize));
  SetDimensionPen(p);
  CommitEntity(p, drawCommitted, StoreRadialDimensionEntity);
  p.workRadius = 0;
  p.stepNo = 0;
  ShowFunctionPrompt(p);
  SetPreviewPen(p);
}

}  // namespace

void DrawRadialDimensionGeometry(Program& p) {
  const DrawPt e = PointRegister(p, kShoulder);
  DrawSegments(p, DrawInstance::Command,
               RadialDimensionSegments(PointRegister(p, kCentre), e, ShoulderEnd(e, p.arrowSize), p.workRadius,
                                       p.arrowSize, float(p.dimStyle)));
}

void RadialDimensionStep(Program& p) {
  if (p.stepNo == 2)
    commitDimension(p);
  else
    pickCircle(p);
}

void RadialDimensionPreview(Program& p) {
  if (p.stepNo != 1) return;
  SetPointRegister(p, kShoulder, {p.ptCurX, p.ptCurY});
  p.shoulderTracked = true;
  p.canvas().restoreBackdrop();
  DrawRadialDimensionGeometry(p);
  WriteShoulderText(p, PointRegister(p, kShoulder), p.frmMain.Text3.text);
}

}  // namespace tav
