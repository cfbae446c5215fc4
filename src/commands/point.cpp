#include "commands/point.h"

#include "commands/figure_steps.h"
#include "engine/commit.h"
#include "platform/canvas.h"
#include "program/program.h"
#include "render/primitives.h"

namespace tav {

namespace {
void drawPoint(Program& p) { DrawPoint(p, DrawInstance::Command, p.ptX[1], p.ptY[1]); }
}  // namespace

void PointStep(Program& p) {
  SetPointRegister(p, 1, BasePoint(p));
  // A single pixel has no dash pattern; the entity still keeps the current style.
  p.canvas().setPen(p.frmMain.setts.foreColour, kDot);
  CommitEntity(p, drawPoint, StorePointEntity);
  p.stepNo = 0;  // every click is a first point
  SetPreviewPen(p);
}

}  // namespace tav
