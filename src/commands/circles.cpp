/*
 * Draws and stores circles in two ways: from a centre and a point on the circle, or through three
 * points. Both ways end in commitCircle, which stores the circle of centre register 6 and radius
 * workRadius, so each path must set those two first. The previews draw trial circles straight onto
 * the canvas.
 */
#include "commands/circles.h"

#include "commands/figure_steps.h"
#include "engine/commit.h"
#include "engine/geometry.h"
#include "engine/prompts.h"
#include "platform/canvas.h"
#include "program/program.h"
#include "render/primitives.h"

namespace tav {

namespace {

// The circle of centre P6 and radius workRadius.
void drawCircle(Program& p) { DrawCircleClipped(p, DrawInstance::Command, p.ptX[6], p.ptY[6], p.workRadius); }

void commitCircle(Program& p) {
  SetCommitPen(p);
  CommitEntity(p, drawCircle, StoreCircleEntity);
  EndFigure(p);
}

// The circle through P1, P2 and P3, when there is one.
bool storeCircleThroughThree(Program& p) {
  const auto centre = CircleCentreThrough(PointRegister(p, 1), PointRegister(p, 2), PointRegister(p, 3));
  // Three points on one line have no centre, so this returns false and stores nothing.
  if (!centre) return false;
  SetPointRegister(p, 6, *centre);
  // Any of the three points gives the same radius; P1 is the one used.
  p.workRadius = Distance(*centre, PointRegister(p, 1));
  commitCircle(p);
  return true;
}

}  // namespace

void Circle2ptStep(Program& p) {
  if (p.stepNo == 2) {
    // At step 2 the radius runs from the base point to the clicked or typed point.
    p.workRadius = Distance(BasePoint(p), CurrentPoint(p));
    commitCircle(p);
    return;
  }
  // Any other step takes the base point as the centre and clears the radius.
  ShowFunctionPrompt(p);
  SetPointRegister(p, 6, BasePoint(p));
  p.workRadius = 0;
}

void Circle2ptPreview(Program& p) {
  if (!StartRubberBand(p)) return;
  const PointF centre = PointRegister(p, 6), cursor = CurrentPoint(p);
  // workRadius follows the cursor, so between moves it holds the last trial radius.
  p.workRadius = Distance(centre, cursor);
  p.canvas().circle(centre.x, centre.y, p.workRadius);
  p.canvas().line(centre.x, centre.y, cursor.x, cursor.y);
}

void Circle3ptStep(Program& p) { ThreePointStep(p, storeCircleThroughThree); }

void Circle3ptPreview(Program& p) {
  if (!StartRubberBand(p)) return;
  if (p.stepNo != 2) return LineFromFirstPoint(p);
  Canvas& c = p.canvas();
  const PointF cursor = CurrentPoint(p);
  const PointF first = PointRegister(p, 1), second = PointRegister(p, 2);
  // While the three points lie on one line no circle is drawn, but the line to the cursor still
  // is.
  if (const auto centre = CircleCentreThrough(first, second, cursor))
    c.circle(centre->x, centre->y, Distance(*centre, first));
  c.line(second.x, second.y, cursor.x, cursor.y);
}

}  // namespace tav
