#pragma once

namespace tav {

struct Program;

// The snaps a click can run: held with Ctrl (Point) or Shift (Object), or armed once from the
// palette by the codes "sp", "so", "si", "sf", "sn", "st", "sm".
enum class Snap { Point, Object, Intersection, Percentage, Perpendicular, Tangent, Midpoint };

// Moves the click's point (ptBaseX/Y at step 1, ptCurX/Y later) onto the snap's target and
// clears a one-shot code from snapbox when it runs. The one entry point the click engine
// calls every snap through.
void ApplySnap(Program& p, Snap kind);

}  // namespace tav
