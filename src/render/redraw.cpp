// Placeholder until the full redraw lands.
#include "render/redraw.h"

#include "platform/canvas.h"
#include "program/program.h"

namespace tav {

void RedrawAll(Program& p) {
  p.canvas().clear();
  p.canvas().takeBackdrop();
  p.canvas().setPen(kWhite, kDot);
}

}  // namespace tav
