#include "print/page_mapping.h"

#include <cmath>

#include "platform/printer.h"
#include "program/program.h"

namespace tav {

namespace {
bool finite(DrawPt a) { return std::isfinite(a.x) && std::isfinite(a.y); }
}  // namespace

DrawPt PagePoint(const Program& p, float x, float y) {
  return {p.prnScale * x - p.prnOffsetX, p.prnScale * y - p.prnOffsetY};
}

float PageLength(const Program& p, float length) { return p.prnScale * length; }

float PageDistance(DrawPt a, DrawPt b) { return float(std::hypot(double(b.x) - a.x, double(b.y) - a.y)); }

void PrintPageLine(Program& p, DrawPt a, DrawPt b) {
  if (finite(a) && finite(b)) p.platform.printer.line(a.x, a.y, b.x, b.y);
}

void PrintPagePoint(Program& p, DrawPt a) {
  if (finite(a)) p.platform.printer.point(a.x, a.y);
}

}  // namespace tav
