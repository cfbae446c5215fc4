#include "commands/figure_steps.h"

#include "engine/commit.h"
#include "engine/point_registers.h"
#include "engine/prompts.h"
#include "platform/canvas.h"
#include "program/program.h"

namespace tav {


void TakeFirstPoint(Program& p) {
  ShowFunctionPrompt(p);
  SetPointRegister(p, 1, BasePoint(p));
  SetPointRegister(p, 2, BasePoint(p));
}

namespace {

// The second of three points on a circle or arc: the prompt for the last, P2 and P3 on it.
void takeSecondOfThree(Program& p) {
  ShowFunctionPrompt(p);
  p.workRadius = 0;
  SetPointRegister(p, 2, CurrentPoint(p));
  SetPointRegister(p, 3, CurrentPoint(p));
}

}  // namespace

void ThreePointStep(Program& p, bool (*finish)(Program&)) {
  switch (p.stepNo) {
    case 1: TakeFirstPoint(p); break;
    case 2: takeSecondOfThree(p); break;
    case 3:
      SetPointRegister(p, 3, CurrentPoint(p));
      if (!finish(p)) p.stepNo = 2;
      break;
    default: break;
  }
}

void LineFromFirstPoint(Program& p) { p.canvas().line(p.ptX[1], p.ptY[1], p.ptCurX, p.ptCurY); }

void EndFigure(Program& p) {
  p.workRadius = 0;
  p.stepNo = 0;
  ShowFunctionPrompt(p);
  SetPreviewPen(p);
}

}  // namespace tav
