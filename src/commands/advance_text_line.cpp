#include "commands/advance_text_line.h"

#include <cmath>

#include "engine/geometry.h"
#include "program/program.h"

namespace tav {

void AdvanceTextLine(Program& p) {
  const double step = p.textSize * 1.1;
  // The move (sin, cos) x step of the text direction: across the line, to the side below it.
  const CosSin d = TextDirection(p.textAngle);
  const double dx = step * d.sin, dy = step * d.cos;
  // An anchor beyond the range of coordinates stays where it is.
  const float x = float(p.ptBaseX + dx), y = float(p.ptBaseY + dy);
  if (std::isfinite(x) && std::isfinite(y)) p.ptBaseX = x, p.ptBaseY = y;
}

}  // namespace tav
