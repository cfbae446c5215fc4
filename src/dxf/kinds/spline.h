#pragma once
#include <optional>
#include <span>

#include "dxf/curves/curves.h"
#include "dxf/format/pairs.h"

namespace tav {

struct DxfReading;

// A SPLINE entity's groups in world coordinates (3D); fit points alone give the cubic ezdxf's
// fit_points_to_cad_cv makes (end tangents 12/13 when given). None for a spline that defines no
// curve (a weight <= 0, knots that do not fit, too few points, numbers that are not finite).
std::optional<DxfSpline> ReadDxfSpline(std::span<const DxfPair> groups);

// The chain of arcs of a spline given in the record's own coordinates, carried into the world:
// a SPLINE's, and a leader's path. False when it lies beyond the farthest coordinate.
bool EmitDxfSpline(DxfReading& r, DxfSpline spline);

}  // namespace tav
