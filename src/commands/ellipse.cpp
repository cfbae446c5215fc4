/*
 * Builds an ellipse from three clicks. The first sets P1. The second ends the first axis, fixes
 * the centre at its midpoint and aims ortho along it. The third point's distance from the centre,
 * divided by the half axis, becomes the ratio in ptX6. Each step reads the registers the step
 * before it set. Storing the ellipse ends the figure and gives back the user's ortho.
 */
#include "commands/ellipse.h"

#include <cmath>

#include "commands/figure_steps.h"
#include "engine/commit.h"
#include "engine/ortho.h"
#include "engine/prompts.h"
#include "platform/canvas.h"
#include "program/program.h"
#include "render/primitives.h"

namespace tav {

namespace {

// P1, P2: the first axis; P3: the centre; P4: the third point; ptX6: the axis ratio.

void drawEllipse(Program& p) {
  DrawEllipse(p, DrawInstance::Command, p.ptX[3], p.ptY[3], p.ptX[2], p.ptY[2], p.ptX[6]);
}

void takeFirstAxis(Program& p) {
  const PointF first = PointRegister(p, 1), second = CurrentPoint(p);
  // The midpoint, e.g. ends (0,0) and (10,4) give the centre (5,2).
  const PointF centre{float((double(first.x) + second.x) / 2), float((double(first.y) + second.y) / 2)};
  const auto direction = ComputeAngleAboutCentre(first.x, first.y, second.x, second.y);
  // No length, no direction: the second point is asked for again.
  if (!direction || centre == second) {
    p.stepNo = 1;
    return;
  }
  ShowFunctionPrompt(p);
  SetPointRegister(p, 2, second);
  SetPointRegister(p, 3, centre);
  p.ptBaseX = centre.x, p.ptBaseY = centre.y;
  p.arcStart = *direction;
  // Ortho follows the first axis, and the user's caption is kept in orthoCaptionSaved before it is
  // overwritten.
  p.orthoAngle = p.arcStart;
  p.orthoCaptionSaved = p.frmMain.freecurs.caption;
  p.frmMain.freecurs.caption = "Ortho/On";
}

void storeEllipse(Program& p) {
  SetPointRegister(p, 4, CurrentPoint(p));
  // With centre (5,2) and axis end (10,4), the half axis is √29 ≈ 5.39, so a third point 2.69 from
  // the centre gives a ratio of 0.5.
  const float ratio = Distance(PointRegister(p, 4), PointRegister(p, 3)) /
                      Distance(PointRegister(p, 2), PointRegister(p, 3));
  if (!std::isfinite(ratio)) {
    // A ratio that is not finite keeps the figure at its third point, so another one is asked for.
    p.stepNo = 2;
    return;
  }
  p.ptX[6] = ratio;
  SetCommitPen(p);
  CommitEntity(p, drawEllipse, StoreEllipseEntity);
  EndFigure(p);
  RestoreUserOrtho(p);
}

}  // namespace

void EllipseStep(Program& p) {
  switch (p.stepNo) {
    case 1: TakeFirstPoint(p); break;
    case 2: takeFirstAxis(p); break;
    case 3: storeEllipse(p); break;
    default: break;
  }
}

void EllipsePreview(Program& p) {
  if (!StartRubberBand(p)) return;
  if (p.stepNo == 1) return LineFromFirstPoint(p);
  if (p.stepNo != 2) return;
  Canvas& c = p.canvas();
  const PointF cursor = CurrentPoint(p);
  const PointF centre = PointRegister(p, 3);
  // The cursor reflected through the centre: cursor (7,2) with centre (5,2) gives (3,2), so both
  // halves of the trial second axis show.
  const PointF mirror{float(2.0 * centre.x - cursor.x), float(2.0 * centre.y - cursor.y)};
  c.line(p.ptX[1], p.ptY[1], p.ptX[2], p.ptY[2]);
  c.line(centre.x, centre.y, cursor.x, cursor.y);
  c.line(centre.x, centre.y, mirror.x, mirror.y);
}

}  // namespace tav
