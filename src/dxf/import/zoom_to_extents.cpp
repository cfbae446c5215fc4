#include "dxf/import/zoom_to_extents.h"

#include <cmath>

#include "engine/view.h"
#include "engine/view_fit.h"
#include "platform/canvas.h"
#include "program/program.h"
#include "render/redraw.h"

namespace tav {

void ZoomToDrawingExtents(Program& p, MeasuredTextWidths measured) {
  // Unlike Zoom All, the points count as stored and the width is rounded instead; extents
  // without size are centred rather than taken as the corner.
  const ExtentBox e = ShownEntityExtents(p, false, measured);
  const Canvas& surface = p.canvas();
  const double rho = surface.twipsWidth() / surface.twipsHeight();
  if (rho > 0 && std::isfinite(rho)) {
    const FittedWindow<double> v = FitBoxToSurface(e.xmin, e.ymin, e.xmax, e.ymax, rho, true);
    if (v.width > 0 && v.height > 0) {
      SetView(p, v.left, v.top, v.width, v.height);
    } else {
      const double width = surface.scaleWidth(), height = surface.scaleHeight();
      SetView(p, (e.xmin + e.xmax) / 2 - width / 2, (e.ymin + e.ymax) / 2 - height / 2, width, height);
    }
  }
  RedrawAll(p);
}

}  // namespace tav
