/*
 * Rounds the requested view to float before anything else, so the checks and the stored window use
 * exactly the numbers the canvas scale receives.
 */
#include "engine/view.h"

#include <cmath>

#include "platform/canvas.h"
#include "program/program.h"

namespace tav {

bool SetView(Program& p, double left, double top, double width, double height) {
  const float l = float(left), t = float(top), w = float(width), h = float(height);
  // Summed in float, so an edge that overflows becomes infinite and the isfinite test below
  // refuses the view.
  const float right = l + w, bottom = t + h;
  if (!(w > 0) || !(h > 0) || !std::isfinite(right) || !std::isfinite(bottom)) return false;
  p.canvas().setScale(l, t, w, h);
  p.viewXMin = l;
  p.viewYMin = t;
  p.viewXMax = right;
  p.viewYMax = bottom;
  return true;
}

}  // namespace tav
