/*
 * Sends each snap kind to its own procedure, one case per enumerator, so callers reach all seven
 * snaps through this single function.
 */
#include "engine/snaps.h"

namespace tav {

void ApplySnap(Program& p, Snap kind) {
  // A value outside the seven enumerators matches no case, so the call returns without snapping.
  switch (kind) {
    case Snap::Point: return SnapToPoint(p);
    case Snap::Object: return SnapToObject(p);
    case Snap::Intersection: return SnapToIntersection(p);
    case Snap::Percentage: return SnapToPercentage(p);
    case Snap::Perpendicular: return SnapToPerpendicular(p);
    case Snap::Tangent: return SnapToTangent(p);
    case Snap::Midpoint: return SnapToMidpoint(p);
  }
}

}  // namespace tav
