#include "commands/advance_text_line.h"

#include <cmath>

#include "engine/geometry.h"
#include "program/program.h"

namespace tav {

void AdvanceTextLine(Program& p) {
  const double step = p.textSize * 1.1;
  const double theta = p.textAngle;
  const double a = theta * kRadiansPerDegree;
  // The move (sin theta, cos theta) x step, reduced into the first quadrant as the text kit
  // places text, so that the axis angles involve no trigonometry.
  double dx = 0, dy = 0;
  if (theta == 0) {
    dy = step;
  } else if (theta == 90) {
    dx = step;
  } else if (theta == 180) {
    dy = -step;
  } else if (theta == 270) {
    dx = -step;
  } else if (theta > 90 && theta < 180) {
    const double b = kPi - a;
    dx = step * std::sin(b), dy = -step * std::cos(b);
  } else if (theta > 180 && theta < 270) {
    const double b = a - kPi;
    dx = -step * std::sin(b), dy = -step * std::cos(b);
  } else if (theta > 270 && theta < 360) {
    const double b = kTwoPi - a;
    dx = -step * std::sin(b), dy = step * std::cos(b);
  } else {  // between 0 and 90, and every angle below 0 or from 360 on
    dx = step * std::sin(a), dy = step * std::cos(a);
  }
  // An anchor beyond the range of coordinates stays where it is.
  const float x = float(p.ptBaseX + dx), y = float(p.ptBaseY + dy);
  if (std::isfinite(x) && std::isfinite(y)) p.ptBaseX = x, p.ptBaseY = y;
}

}  // namespace tav
