#pragma once
#include <optional>
#include <span>

#include "dxf/curves/hatch_geometry.h"
#include "dxf/format/pairs.h"

namespace tav {

// A HATCH entity's groups (those after its group 0). Each boundary path becomes closed loops
// as ezdxf joins its edges: an edge that meets the loop's end, or its start, backwards or
// forwards, joins it there; a gap is bridged by a line while the loop is open, and starts a new
// loop once it is closed; the last loop is closed by a line. Circular and elliptical arcs and
// splines become arc chains within ChainTolerance of the curve, polyline paths their bulges.
// An edge of no length, an arc of no radius or sweep, an ellipse of no axis adds nothing. None
// for a hatch that defines no loop, or whose groups do not read: a number that is no number or
// lies beyond 1e150, a y before its x, an edge of an unknown kind, an ellipse edge whose ratio is
// not above 0, a spline edge that defines no curve.
std::optional<DxfHatch> ReadDxfHatch(std::span<const DxfPair> groups);

}  // namespace tav
