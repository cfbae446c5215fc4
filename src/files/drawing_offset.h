#pragma once
#include <optional>
#include <string>

#include "database/drawing_settings.h"
#include "engine/extent_points.h"
#include "engine/geometry.h"

namespace tav {

template <typename Text>
struct BasicEntityRecord;
using EntityRecord = BasicEntityRecord<std::string>;

// Where points spanning `box` (in one unit of length, x to the right and y up) are moved to keep their detail in the drawing's 32-bit
// coordinates: nowhere (none) when their farthest coordinate lies within 100 times the box's
// larger side, a side of 0 (a lone point or text) counting as `unit`; else the box's lower-left
// corner, each coordinate rounded down to a multiple of the largest power of ten that is not
// larger than that side (clamped to 10^-22 .. 10^22; a coordinate within a billionth of a
// multiple counts as on it), in the box's unit.
std::optional<PointD> FarMoveOrigin(const ExtentBox& box, double unit);

// The value entAngle3 of a drawing file's header holds when its entAngle1 and entAngle2 carry the
// drawing's offset. No angle takes it (angles are radians and degrees of a few turns), so the
// bytes an older file left there, zeros or a header's old angles, are never taken for an offset.
inline constexpr double kOffsetMarker = -7.25e301;

// The farthest an offset may lie from the origin, in drawing units: as far as Open DXF takes a
// coordinate.
double FarthestOffset();

// The offset a drawing file's first record carries: its entAngle1 and entAngle2 when it is a
// header (type 24) whose entAngle3 holds kOffsetMarker and both are numbers no farther than
// FarthestOffset; else none (0, 0).
DrawingOffset OffsetOfHeader(const EntityRecord& first);

}  // namespace tav
