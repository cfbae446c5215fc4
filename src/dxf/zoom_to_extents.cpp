/*
 * Sets the view to a box that starts from the current view bounds and takes in the extent points
 * of every entity that is on or selected. It then stretches the box to the surface's aspect ratio,
 * adds a margin and repaints.
 */
#include "dxf/zoom_to_extents.h"

#include <algorithm>
#include <cmath>

#include "database/number_text.h"
#include "engine/extent_points.h"
#include "engine/view.h"
#include "platform/canvas.h"
#include "program/program.h"
#include "render/redraw.h"

namespace tav {

void ZoomToDrawingExtents(Program& p) {
  ExtentBox e{p.viewXMin, p.viewYMin, p.viewXMax, p.viewYMax};
  const int end = std::clamp(p.entCount, 1, kEntitySlots);
  for (int i = 1; i < end; ++i) {
    if (p.entStatus[i] != Status::On && p.entStatus[i] != Status::Sel) continue;
    const ExtentPoints points = EntityExtentPoints(p, i);
    for (int k = 0; k < points.count; ++k) e.add(points.x[k], points.y[k]);
  }

  const Canvas& surface = p.canvas();
  const double rho = surface.twipsWidth() / surface.twipsHeight();
  // A surface of zero or unmeasurable height leaves the view as it is and only redraws.
  if (rho > 0 && std::isfinite(rho)) {
    double w = roundHalfEven(e.xmax - e.xmin), h = e.ymax - e.ymin;
    // With rho 1.5 and a box 10 wide and 10 high, w becomes 15 and h stays 10; with the 2.5%
    // margin each side the view is 15.75 by 10.5.
    if (h * rho >= w) w = roundHalfEven(h * rho);
    if (h * rho <= w) h = w / rho;
    if (w > 0 && h > 0) {
      SetView(p, e.xmin - 0.025 * w, e.ymin - 0.025 * h, 1.05 * w, 1.05 * h);
    } else {
      const double width = surface.scaleWidth(), height = surface.scaleHeight();
      SetView(p, (e.xmin + e.xmax) / 2 - width / 2, (e.ymin + e.ymax) / 2 - height / 2, width, height);
    }
  }
  RedrawAll(p);
}

}  // namespace tav
