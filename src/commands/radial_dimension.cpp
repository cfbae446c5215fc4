#include "commands/radial_dimension.h"

#include <optional>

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

bool isCircleOrArc(const Program& p, int i) {
  return i >= 1 && i < p.liveEnd() && (p.entType[i] == EntityType::Circle || p.entType[i] == EntityType::Arc);
}

// The circle or arc the first click picked, as the table holds it now: none once it has left
// the drawing (an Undo took it away), so that nothing is drawn or stored around it.
struct Measured {
  DrawPt centre;
  float radius;
};
std::optional<Measured> measuredCircle(const Program& p) {
  const int i = p.radialCircle;
  if (!isCircleOrArc(p, i) || (p.entStatus[i] != Status::On && p.entStatus[i] != Status::Sel)) return std::nullopt;
  return Measured{{p.entX1[i], p.entY1[i]}, p.entRadius[i]};
}

// The circle is gone: the function waits for a circle again, with nothing drawn or stored.
void startAfresh(Program& p) {
  p.canvas().restoreBackdrop();
  p.stepNo = 0;
  ShowFunctionPrompt(p);
  SetPreviewPen(p);
}

void drawCommitted(Program& p) {
  WriteShoulderText(p, PointRegister(p, kShoulder), p.frmMain.Text3.text);
  DrawRadialDimensionGeometry(p);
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
  // Its own register: the snaps that act at the shoulder click write pickIndex.
  p.radialCircle = i;
  SetupDimensionTextFont(p);
  // The rubber band of this function is solid, in the colour in force.
  p.canvas().setPen(p.canvas().penColour(), kSolid);
  p.measValue = p.entRadius[i];
  FormatMeasurement(p);
  p.shoulderTracked = false;
}

void commitDimension(Program& p) {
  const auto circle = measuredCircle(p);
  if (!circle) return startAfresh(p);
  // The shoulder is where the rubber band showed it; with no move since the pick, the click.
  if (!p.shoulderTracked) SetPointRegister(p, kShoulder, {p.ptClickX, p.ptClickY});
  const DrawPt e = PointRegister(p, kShoulder);
  SetPointRegister(p, kCentre, circle->centre);
  SetPointRegister(p, kArrowPoint, PointTowards(circle->centre, e, circle->radius));
  SetPointRegister(p, kTextPosition, ShoulderTextPosition(e, p.arrowSize));
  SetPointRegister(p, kShoulderEnd, ShoulderEnd(e, p.arrowSize));
  SetDimensionPen(p);
  CommitEntity(p, drawCommitted, StoreRadialDimensionEntity);
  p.stepNo = 0;
  ShowFunctionPrompt(p);
  SetPreviewPen(p);
}

}  // namespace

void DrawRadialDimensionGeometry(Program& p) {
  const auto circle = measuredCircle(p);
  if (!circle) return;
  const DrawPt e = PointRegister(p, kShoulder);
  DrawSegments(p, DrawInstance::Command,
               RadialDimensionSegments(circle->centre, e, ShoulderEnd(e, p.arrowSize), circle->radius, p.arrowSize,
                                       float(p.dimStyle)));
}

void RadialDimensionStep(Program& p) {
  if (p.stepNo == 2)
    commitDimension(p);
  else
    pickCircle(p);
}

void RadialDimensionPreview(Program& p) {
  if (p.stepNo != 1) return;
  if (!measuredCircle(p)) return startAfresh(p);
  SetPointRegister(p, kShoulder, {p.ptCurX, p.ptCurY});
  p.shoulderTracked = true;
  p.canvas().restoreBackdrop();
  DrawRadialDimensionGeometry(p);
  WriteShoulderText(p, PointRegister(p, kShoulder), p.frmMain.Text3.text);
}

}  // namespace tav
