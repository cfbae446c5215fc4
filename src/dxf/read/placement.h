#pragma once
#include <cstdint>
#include <optional>

#include "dxf/format/vec.h"
#include "platform/colour.h"

namespace tav {

// A 3D affine map: p goes to origin + p.x x + p.y y + p.z z.
struct DxfMatrix {
  DxfVec x{1, 0, 0}, y{0, 1, 0}, z{0, 0, 1}, origin;

  DxfVec apply(DxfVec p) const { return origin + p.x * x + p.y * y + p.z * z; }
  DxfVec direction(DxfVec v) const { return v.x * x + v.y * y + v.z * z; }
  // This map applied after `inner`.
  DxfMatrix after(const DxfMatrix& inner) const {
    return {direction(inner.x), direction(inner.y), direction(inner.z), apply(inner.origin)};
  }
  static DxfMatrix Scale(double s) { return {{s, 0, 0}, {0, s, 0}, {0, 0, s}, {}}; }
  static DxfMatrix Translation(DxfVec t) { return {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}, t}; }
};

// An entity's own axes by its extrusion direction (groups 210, 220, 230), by the arbitrary-axis
// rule: z is the extrusion made a unit vector; x is the world's y (when z lies within 1/64 of
// the world's z axis) or the world's z crossed with z, made a unit vector; y is z crossed with x.
// An extrusion within 1e-9 of (0, 0, 1) (relatively, or 1e-12 absolutely) gives the world's
// axes exactly. None for an extrusion of no length or that is no number.
struct DxfAxes {
  DxfVec x{1, 0, 0}, y{0, 1, 0}, z{0, 0, 1};
};
std::optional<DxfAxes> AxesOfExtrusion(DxfVec extrusion);

// cos and sin of an angle in degrees, exactly 0 and +-1 at every whole number of quarter turns.
struct DxfCosSin {
  double cos = 1, sin = 0;
};
DxfCosSin CosSinOfDegrees(double degrees);

// The direction of (x, y) in degrees in [0, 360), exactly 0, 90, 180 or 270 along the axes; 0
// for no direction.
double DegreesOfDirection(double x, double y);

// A direction in degrees brought into [0, 360).
double WrapDegrees(double degrees);

// The map of an entity's own plane (its axes at its elevation) into the plan: the point (u, v) of
// the plane lies at origin + u x + v y in the world, and its plan position drops z.
struct DxfPlaneMap {
  DxfVec x, y, origin;  // in the world
  // Seen in plan: whether the plane's axes keep their right angle and their equal length
  // (`similar`), their length then (`scale`), the plan direction of the plane's x axis in degrees
  // (`turn`) and whether the plane is seen from below, its y axis turning clockwise from its x
  // axis (`mirrored`).
  bool similar = false, mirrored = false;
  double scale = 1, turn = 0;

  DxfVec plan(double u, double v) const {
    return {origin.x + u * x.x + v * y.x, origin.y + u * x.y + v * y.y, 0};
  }
};
DxfPlaneMap PlaneMapOf(const DxfMatrix& toWorld, const DxfAxes& axes, double elevation);

// Where a record stands: the map from its coordinates (the drawing's own, or a block's) into the
// world, in inches, and what the inserts around it pass down to it.
struct DxfPlacement {
  DxfMatrix toWorld;
  int layer = -1;                     // the row an entity on layer "0" takes; -1 for none
  std::optional<Rgb> colour;          // what "by block" gives; none: by layer
  std::optional<std::int16_t> style;  // the line style "by block" gives; none: by layer
  bool hidden = false;                // an insert around it lies on a hidden layer
  int depth = 0;                      // the inserts around it
};

}  // namespace tav
