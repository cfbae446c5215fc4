#include "engine/commit.h"

#include "platform/canvas.h"
#include "program/program.h"

namespace tav {

// The colour of the style swatch: the colour choice keeps it equal to curColour, which the
// entity itself takes.
void SetCommitPen(Program& p) { p.canvas().setPen(p.frmMain.setts.foreColour, p.curStyle); }

void SetDimensionPen(Program& p) { p.canvas().setPen(p.frmMain.setts.foreColour, kSolid); }

void SetPreviewPen(Program& p) { p.canvas().setPen(kWhite, kDot); }

bool CommitEntity(Program& p, void (*draw)(Program&), void (*store)(Program&), GroupClose close) {
  Canvas& c = p.canvas();
  c.restoreBackdrop();
  // A full table refuses the entity: drawing it anyway would show a line the drawing does not hold.
  if (!validEntitySlot(p.entCount) || p.entCount < 1) return AppendEntity(p, store, close);
  // The figure is drawn before it is stored: drawing a text places it and sets the surface font,
  // and the stores record both.
  draw(p);
  const bool stored = AppendEntity(p, store, close);
  // Only a stored figure joins the backdrop; one the table refuses (a point beyond the range of
  // the coordinates) is wiped again.
  if (stored)
    c.takeBackdrop();
  else
    c.restoreBackdrop();
  return stored;
}

bool StartRubberBand(Program& p) {
  if (p.stepNo < 1) return false;
  p.canvas().restoreBackdrop();
  return true;
}

}  // namespace tav
