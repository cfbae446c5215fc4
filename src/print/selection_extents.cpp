#include "print/selection_extents.h"

#include "engine/extent_points.h"
#include "program/program.h"

namespace tav {

bool ComputeSelectionExtents(Program& p) {
  ExtentBox box{p.viewXMin, p.viewYMin, p.viewXMax, p.viewYMax};
  for (int i = 1, end = p.liveEnd(); i < end; ++i) {
    if (p.entStatus[i] != Status::Sel) continue;
    const ExtentPoints points = EntityExtentPoints(p, i, ExtentRule::Print);
    // The page works in float: a point beyond its range is passed over like one that is no
    // number.
    for (int k = 0; k < points.count; ++k) box.add(float(points.x[k]), float(points.y[k]));
  }
  p.viewXMin = float(box.xmin), p.viewYMin = float(box.ymin);
  p.viewXMax = float(box.xmax), p.viewYMax = float(box.ymax);
  return box.any;
}

}  // namespace tav
