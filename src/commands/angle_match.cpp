#include "commands/angle_match.h"

#include "commands/figure_steps.h"
#include "database/number_text.h"
#include "engine/commit.h"
#include "engine/geometry.h"
#include "engine/prompts.h"
#include "platform/canvas.h"
#include "program/focus.h"
#include "program/program.h"

namespace tav {

namespace {

// A direction in degrees brought to the ortho angle naming the same four directions, about
// -45 to 45 (directions above 315 give 45 to 90), each test on what the one before left.
double orthoRange(double d) {
  if (d > 45 && d < 135) d -= 90;
  if (d == 135) d -= 90;
  if (d > 135 && d < 225) d -= 180;
  if (d == 225) d -= 180;
  if (d > 225) d -= 270;
  return d;
}

void takeAngle(Program& p, double degrees) {
  if (p.funcName == "Text Rotation Match") {
    p.textAngle = degrees;
    p.frmMain.textrot.text = formatBox000(degrees);
    return;
  }
  const double d = orthoRange(degrees);
  p.orthoAngle = d / kDegreesPerRadian;
  p.orthoAngleSaved = p.orthoAngle;
  p.frmMain.angle.text = formatBox000(d);
}

}  // namespace

void AngleMatchStep(Program& p) {
  if (p.stepNo == 1) return TakeFirstPoint(p);
  if (p.stepNo != 2) return;
  const auto a = ComputeAngleAboutCentre(p.ptBaseX, p.ptBaseY, p.ptCurX, p.ptCurY);
  if (!a) {
    p.stepNo = 1;  // a second point on the first gives no direction: asked for again
    return;
  }
  p.workAngle = *a;
  takeAngle(p, p.workAngle * kDegreesPerRadian);
  p.funcName = p.lastFunc;
  p.stepNo = 0;
  ShowFunctionPrompt(p);
  p.canvas().restoreBackdrop();
  SetFocus(p, "pic1");
}

void AngleMatchPreview(Program& p) {
  if (StartRubberBand(p)) LineFromFirstPoint(p);
}

}  // namespace tav
