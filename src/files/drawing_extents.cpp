#include "files/drawing_extents.h"

#include <cmath>

#include "engine/extent_points.h"
#include "engine/view.h"
#include "engine/view_fit.h"
#include "platform/canvas.h"
#include "program/program.h"

namespace tav {

void Extents::add(float x, float y) {
  // To whole drawing units, halves to the even neighbour (the default rounding mode).
  x = std::nearbyint(x);
  y = std::nearbyint(y);
  if (!any) {
    xMin = xMax = x;
    yMin = yMax = y;
    any = true;
    return;
  }
  xMin = std::fmin(xMin, x);
  xMax = std::fmax(xMax, x);
  yMin = std::fmin(yMin, y);
  yMax = std::fmax(yMax, y);
}

void AddEntityExtents(const Program& p, int i, Extents& e) {
  const ExtentPoints points = EntityExtentPoints(p, i, ExtentRule::OpenedDrawing);
  for (int k = 0; k < points.count; ++k) e.add(float(points.x[k]), float(points.y[k]));
}

void FitViewToExtents(Program& p, const Extents& extents) {
  const Canvas& c = p.canvas();
  Extents e = extents;
  if (!e.any) e = {p.viewXMin, p.viewYMin, p.viewXMax, p.viewYMax, true};
  const float ratio = c.pixelHeight() > 0 ? float(c.pixelWidth()) / float(c.pixelHeight()) : 1.0f;
  const FittedWindow<float> v = FitBoxToSurface(e.xMin, e.yMin, e.xMax, e.yMax, ratio, true);
  // A view that SetView refuses (no size, or beyond the float range) keeps its size; its
  // corner moves to the extents where it can.
  if (!SetView(p, v.left, v.top, v.width, v.height)) SetView(p, e.xMin, e.yMin, c.scaleWidth(), c.scaleHeight());
}

}  // namespace tav
