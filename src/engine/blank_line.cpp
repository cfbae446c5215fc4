#include "engine/blank_line.h"

#include <cmath>

#include "engine/entry_line.h"
#include "engine/geometry.h"
#include "engine/ortho.h"
#include "engine/prompts.h"
#include "engine/surface_events.h"
#include "platform/canvas.h"
#include "program/focus.h"
#include "program/program.h"

namespace tav {

namespace {

// The snaps armed or held move the point being placed; then no snap is armed.
void snapAndDisarm(Program& p) {
  ApplySnaps(p);
  p.frmMain.snapbox.text.clear();
  p.frmMain.snaplab.caption.clear();
}

// The second point at distance d from the construction point along orthoDir, when it is a
// point that can be drawn.
bool layBlankPoint(Program& p, double d) {
  const PointF at = PointAlongOrthoDirection(p.blankX1, p.blankY1, d, p.orthoAngle, p.orthoDir);
  if (!std::isfinite(at.x) || !std::isfinite(at.y)) return false;
  p.blankX2 = at.x, p.blankY2 = at.y;
  return true;
}

// The second point, snapped, becomes the construction point.
void takeSecondPoint(Program& p) {
  snapAndDisarm(p);
  p.blankX1 = p.blankX2, p.blankY1 = p.blankY2;
  p.blankCount = 1;
}

double blankLength(const Program& p) {
  return std::hypot(double(p.blankX2) - p.blankX1, double(p.blankY2) - p.blankY1);
}

// The end of the construction: the point goes to the suspended function as a click there
// would, without ortho, snaps or the end-of-function test.
void handOver(Program& p) {
  AdvanceStep(p);
  if (p.stepNo == 1)
    SetBasePoint(p, p.blankX1, p.blankY1);
  else if (p.stepNo > 1)
    p.ptCurX = p.blankX1, p.ptCurY = p.blankY1;
  p.ptClickX = p.blankX1, p.ptClickY = p.blankY1;
  const CommandProcs& row = p.commands.row(p.funcName);
  if (row.blankHandOver == BlankHandOver::Nothing) return;
  if (row.blankHandOver == BlankHandOver::Snapped) p.ptSnapped = 1;
  if (row.step) row.step(p);
}

}  // namespace

void BlankLineStep(Program& p) {
  if (p.blankCount != 2) return snapAndDisarm(p);
  const double d = blankLength(p);
  p.measValue = float(d);
  layBlankPoint(p, d);
  takeSecondPoint(p);
}

void BlankLineTypedPoint(Program& p, float distance) {
  if (!layBlankPoint(p, distance)) return;
  ++p.blankCount;
  takeSecondPoint(p);
}

void BlankLinePreview(Program& p) {
  if (p.blankCount == 0) return;
  TrackOrthoDirection(p, {p.blankX1, p.blankY1}, {p.blankX2, p.blankY2});
  const double d = blankLength(p);
  p.measValue = float(d);
  layBlankPoint(p, d);
  p.canvas().restoreBackdrop();
  p.canvas().line(p.blankX1, p.blankY1, p.blankX2, p.blankY2);
}

namespace frmMain {

void blank_Click(Program& p) {
  auto& button = p.frmMain.blank;
  if (p.funcName != kBlankLineFunction) {
    button.caption = "Blank/On";
    p.blankCount = 0;
    p.canvas().restoreBackdrop();
    p.blankSavedFunc = p.funcName;
    p.funcName = kBlankLineFunction;
    DropWaitingEntryValueNotTaken(p);  // no typed value counts before the construction's first point
    SetFocus(p, "pic1");
    return;
  }
  button.caption = "Blank/Off";
  p.canvas().restoreBackdrop();
  p.funcName = p.blankSavedFunc;
  // No point was set in this run: the function goes on where it was.
  if (p.blankCount == 0)
    ShowFunctionPrompt(p);
  else
    handOver(p);
  SetFocus(p, "pic1");
}

}  // namespace frmMain

}  // namespace tav
