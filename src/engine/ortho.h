#pragma once
#include <cstdint>
#include <optional>

#include "engine/geometry.h"

namespace tav {

struct Program;

// Ortho direction of an angle measured from the ortho angle: 1 along it, 2 at +90 degrees,
// 3 at +180, 4 at +270; each sector includes its upper bound. None for a negative or NaN angle.
std::optional<std::int16_t> OrthoSector(double relAngle);

// Ortho is on unless the ortho button reads "Ortho/Off".
bool OrthoIsOn(const Program& p);

// Sets workAngle to the angle of `to` about `from` and orthoDir to the sector of that angle
// measured from the ortho angle, taken into one turn, so that an ortho angle of -450 degrees
// gives the same directions as -90 and 270; both stay as they were when `to` lies on `from`.
void TrackOrthoDirection(Program& p, PointF from, PointF to);
// The same for the current point about the base point.
void TrackOrthoDirection(Program& p);

// Lays the current point onto the direction orthoDir (any value but 2..4 counts as 1) at its
// full distance from the base point, which goes into measValue. A result that is not finite
// leaves the current point unchanged.
void TurnOntoOrtho(Program& p);

// The ortho angle and the ortho button as the user last set them, undoing what a function
// changed for a while.
void RestoreUserOrtho(Program& p);

namespace frmMain {
// The ortho button: switches between "Ortho/On" and "Ortho/Off" and remembers the choice.
void freecurs_Click(Program& p);
}  // namespace frmMain

}  // namespace tav
