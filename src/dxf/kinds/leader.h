#pragma once
#include <vector>

#include "dxf/kinds/kinds.h"

namespace tav {

// What LEADER and MULTILEADER are drawn of, in the record's own coordinates (its placement
// carries them into the world).

// The outline of the closed arrowhead other programs draw by default: a triangle with its tip at
// `tip`, `size` long back from it against `towardTip` (its part square to `normal`), its back as
// wide as an angle of 18.924644 degrees at the tip makes it. Three lines: from one back corner to
// the tip, from the tip to the other, and across the back. None when `towardTip` has no part
// square to `normal`, or `size` is not above 0.
void EmitDxfArrowhead(DxfReading& r, DxfVec tip, DxfVec towardTip, DxfVec normal, double size);

// A leader's path through `points` (two at least): a line from each to the next, or the cubic
// spline through them that leaves the first along `startTangent` and reaches the last along
// `endTangent` (only their directions count). False when the spline lies beyond the farthest
// coordinate.
bool EmitDxfLeaderPath(DxfReading& r, const std::vector<DxfVec>& points, bool spline, DxfVec startTangent,
                       DxfVec endTangent);

}  // namespace tav
