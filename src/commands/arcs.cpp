#include "commands/arcs.h"

#include "commands/figure_steps.h"
#include "engine/commit.h"
#include "engine/prompts.h"
#include "platform/canvas.h"
#include "program/program.h"
#include "render/primitives.h"

namespace tav {

namespace {

// The arc of centre P1 and radius workRadius from arcStart to arcEnd, its first chord from P2.
void drawArc(Program& p) {
  DrawArcClipped(p, DrawInstance::Command, p.ptX[1], p.ptY[1], p.workRadius, p.arcStart, p.arcEnd, p.ptX[2],
                 p.ptY[2]);
}

// Sweep of the end direction P3 about the centre P1: each evaluation that finds the angle
// grown counts +1, shrunk -1. A positive count holds the arc from the start angle to the end
// direction, a negative one from the end direction to the start angle; a zero count leaves
// the angles as the last non-zero count set them. The cursor on the centre has no direction
// and counts nothing.
void evaluateSense(Program& p) {
  const auto a = ComputeAngleAboutCentre(p.ptX[1], p.ptY[1], p.ptX[3], p.ptY[3]);
  if (!a) return;
  if (*a > p.workAngleB) ++p.arcSense;
  if (*a < p.workAngleB) --p.arcSense;
  p.workAngleB = *a;
  if (p.arcSense > 0) p.arcStart = p.workAngleC, p.arcEnd = *a;
  if (p.arcSense < 0) p.arcStart = *a, p.arcEnd = p.workAngleC;
}

// The arc from P1 through P2 to P3, when there is one.
bool storeArcThroughThree(Program& p) {
  const auto arc = FitArc3(PointRegister(p, 1), PointRegister(p, 2), PointRegister(p, 3));
  if (!arc) return false;
  CommitArc(p, *arc);
  EndFigure(p);
  return true;
}

}  // namespace

void DrawTrialArc(Program& p, const Arc3& arc) {
  p.canvas().arc(arc.centre.x, arc.centre.y, arc.radius, float(arc.start), float(arc.end));
}

bool CommitArc(Program& p, const Arc3& arc) {
  p.workRadius = arc.radius;
  p.arcStart = arc.start;
  p.arcEnd = arc.end;
  const PointF centre = arc.centre;
  SetPointRegister(p, 2, ComputePointAtAngle(centre.x, centre.y, p.workRadius, p.arcStart));
  SetPointRegister(p, 3, ComputePointAtAngle(centre.x, centre.y, p.workRadius, p.arcEnd));
  SetPointRegister(p, 4, ComputePointAtAngle(centre.x, centre.y, p.workRadius, ArcMidAngle(p.arcStart, p.arcEnd)));
  SetPointRegister(p, 1, centre);
  p.canvas().setPen(p.curColour, p.curStyle);
  return CommitEntity(p, drawArc, StoreArcEntity);
}

void Arc3ptStep(Program& p) { ThreePointStep(p, storeArcThroughThree); }

void Arc3ptPreview(Program& p) {
  if (!StartRubberBand(p)) return;
  if (p.stepNo != 2) return LineFromFirstPoint(p);
  const PointF cursor = CurrentPoint(p);
  const PointF second = PointRegister(p, 2);
  p.canvas().line(second.x, second.y, cursor.x, cursor.y);
  if (const auto arc = FitArc3(PointRegister(p, 1), second, cursor))
    DrawTrialArc(p, *arc);
}

void Arc2ptStep(Program& p) {
  switch (p.stepNo) {
    case 1:
      TakeFirstPoint(p);
      break;
    case 2: {
      const PointF centre = PointRegister(p, 1), start = CurrentPoint(p);
      const auto a = ComputeAngleAboutCentre(centre.x, centre.y, start.x, start.y);
      if (!a) {
        p.stepNo = 1;  // a start point on the centre gives no radius: asked for again
        return;
      }
      ShowFunctionPrompt(p);
      p.arcSense = 0;
      // Ortho and a typed distance place the end direction about the centre.
      p.ptBaseX = centre.x, p.ptBaseY = centre.y;
      SetPointRegister(p, 2, start);
      SetPointRegister(p, 3, start);
      p.workRadius = Distance(centre, start);
      // The sweep is counted from the start angle itself.
      p.arcStart = p.arcEnd = p.workAngleC = p.workAngleB = *a;
      break;
    }
    case 3:
      SetPointRegister(p, 3, CurrentPoint(p));
      evaluateSense(p);
      if (p.arcStart == p.arcEnd) {
        p.stepNo = 2;  // no sweep: the end is asked for again
        return;
      }
      CommitArc(p, {PointRegister(p, 1), p.workRadius, p.arcStart, p.arcEnd});
      EndFigure(p);
      break;
    default: break;
  }
}

void Arc2ptPreview(Program& p) {
  if (!StartRubberBand(p)) return;
  const PointF centre = PointRegister(p, 1), cursor = CurrentPoint(p);
  if (p.stepNo == 2) {
    SetPointRegister(p, 3, cursor);
    evaluateSense(p);
  }
  p.canvas().line(centre.x, centre.y, cursor.x, cursor.y);
  if (p.stepNo == 2 && p.arcStart != p.arcEnd) DrawTrialArc(p, {centre, p.workRadius, p.arcStart, p.arcEnd});
}

}  // namespace tav
