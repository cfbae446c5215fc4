/*
 * Maps drawing points and lengths onto the page by one scale and offset, and sends only finite
 * lines and dots on.
 */
#include "print/page_mapping.h"

#include "engine/geometry.h"
#include "platform/printer.h"
#include "program/program.h"

namespace tav {

DrawPt PagePoint(const Program& p, float x, float y) {
  // Scaled first, then shifted: x 10 at scale 20 and offset 50 lands at 150.
  return {p.prnScale * x - p.prnOffsetX, p.prnScale * y - p.prnOffsetY};
}

float PageLength(const Program& p, float length) { return p.prnScale * length; }

void PrintPageLine(Program& p, DrawPt a, DrawPt b) {
  if (IsFinite(a) && IsFinite(b)) p.platform.printer.line(a.x, a.y, b.x, b.y);
}

void PrintPagePoint(Program& p, DrawPt a) {
  if (IsFinite(a)) p.platform.printer.point(a.x, a.y);
}

}  // namespace tav
