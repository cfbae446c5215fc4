#include "commands/polygon.h"

#include <algorithm>
#include <array>

#include "commands/figure_steps.h"
#include "database/entity_store.h"
#include "engine/commit.h"
#include "engine/geometry.h"
#include "engine/prompts.h"
#include "platform/canvas.h"
#include "program/entry_message.h"
#include "program/program.h"

namespace tav {

namespace {

constexpr int kFewestSides = 3;
constexpr int kMostSides = 64;

// The corners of the polygon about the base point through the current point: corner 0 the
// clicked one, corner i at i side angles further counter-clockwise, the last computed rather
// than copied from the first.
struct Corners {
  std::array<PointF, kMostSides + 1> at;
  int sides = 0;
};

Corners polygonCorners(Program& p) {
  const PointF centre = BasePoint(p), corner = CurrentPoint(p);
  // A corner on the centre has no direction: the angle keeps its last value.
  if (const auto a = ComputeAngleAboutCentre(centre.x, centre.y, corner.x, corner.y)) p.workAngle = *a;
  p.workRadius = Distance(centre, corner);
  Corners c;
  c.sides = std::clamp<int>(p.polySides, kFewestSides, kMostSides);
  const double sideAngle = kTwoPi / c.sides;
  c.at[0] = ComputePointAtAngle(centre.x, centre.y, p.workRadius, p.workAngle);
  for (int i = 1; i <= c.sides; ++i) {
    double a = p.workAngle + sideAngle * i;
    if (a > kTwoPi) a -= kTwoPi;
    c.at[i] = ComputePointAtAngle(centre.x, centre.y, p.workRadius, a);
  }
  return c;
}

void storeSides(Program& p, const Corners& c) {
  SetCommitPen(p);
  p.canvas().restoreBackdrop();
  for (int i = 1; i <= c.sides; ++i) {
    SetPointRegister(p, 1, c.at[i - 1]);
    SetPointRegister(p, 2, c.at[i]);
    p.canvas().line(p.ptX[1], p.ptY[1], p.ptX[2], p.ptY[2]);
    AppendEntity(p, StoreLineEntity);
  }
  p.canvas().takeBackdrop();
}

}  // namespace

void PolygonStep(Program& p) {
  if (p.stepNo == 1) {
    ShowFunctionPrompt(p);
    return;
  }
  if (p.stepNo != 2) return;
  const Corners c = polygonCorners(p);
  if (!std::all_of(c.at.begin(), c.at.begin() + c.sides + 1, IsFinite)) {
    // A corner beyond the range of coordinates would leave the polygon without that side.
    p.canvas().restoreBackdrop();
  } else if (p.entCount + c.sides - 1 > kLastEntitySlot) {
    // Part of a polygon is no polygon: nothing is drawn or stored.
    p.canvas().restoreBackdrop();
    UpdateMemoryGauge(p);
    ShowMessageOverTypedValue(p, kOutOfMemoryMessage);
  } else {
    storeSides(p, c);
  }
  p.frmMain.calc.text.clear();
  p.ptBaseX = p.ptCurX, p.ptBaseY = p.ptCurY;
  EndFigure(p);
}

void PolygonPreview(Program& p) {
  if (!StartRubberBand(p)) return;
  const Corners c = polygonCorners(p);
  for (int i = 1; i <= c.sides; ++i) p.canvas().line(c.at[i - 1].x, c.at[i - 1].y, c.at[i].x, c.at[i].y);
}

}  // namespace tav
