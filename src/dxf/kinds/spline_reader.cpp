// SPLINE, in the world's coordinates.
#include <cmath>
#include <optional>
#include <utility>

#include "dxf/curves/curves.h"
#include "dxf/kinds/kinds.h"

namespace tav {

// Its control points carried into the world through its placement (which maps a B-spline's
// curve as it maps its control points), then the chain of arcs in plan within a thousandth of
// the larger side of their plan box. A spline that defines no curve (a weight of 0 or less,
// knots that do not fit, too few points) is passed over.
bool ReadDxfSplineChain(DxfReading& r) {
  std::optional<DxfSpline> spline = ReadDxfSpline(r.groups);
  return spline && EmitDxfSpline(r, std::move(*spline));
}

bool EmitDxfSpline(DxfReading& r, DxfSpline spline) {
  for (DxfVec& p : spline.control) p = r.at.toWorld.apply(p);
  for (const DxfVec& p : spline.control) {
    if (!(std::fabs(p.x) <= kDxfFarthest && std::fabs(p.y) <= kDxfFarthest)) return false;
  }
  r.out.chain(ArcChainOfSpline(spline, ChainTolerance(spline.control)));
  return true;
}

}  // namespace tav
