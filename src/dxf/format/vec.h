#pragma once
#include <cmath>
#include <vector>

namespace tav {

// A point or direction of a DXF file in double precision, in the file's own axes (y upward).
// Plan geometry uses x and y and leaves z at 0.
struct DxfVec {
  double x = 0, y = 0, z = 0;

  friend DxfVec operator+(DxfVec a, DxfVec b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
  friend DxfVec operator-(DxfVec a, DxfVec b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
  friend DxfVec operator*(double s, DxfVec a) { return {s * a.x, s * a.y, s * a.z}; }
  friend bool operator==(DxfVec a, DxfVec b) = default;
};

inline double Dot(DxfVec a, DxfVec b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
inline DxfVec Cross(DxfVec a, DxfVec b) { return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x}; }
inline double Length(DxfVec a) { return std::sqrt(Dot(a, a)); }
// What the plan sees of a point or direction: z dropped.
inline DxfVec PlanOf(DxfVec v) { return {v.x, v.y, 0}; }
// The z of two directions' cross product: positive when b turns counter-clockwise from a in plan.
inline double PlanCross(DxfVec a, DxfVec b) { return a.x * b.y - a.y * b.x; }

// One piece of an arc chain in plan (z is not used): a straight line when its bulge is 0, else
// the arc from start to end whose bulge is tan(sweep / 4), positive when it turns
// counter-clockwise with y upward, as a DXF polyline vertex gives it.
struct DxfChainPiece {
  DxfVec start, end;
  double bulge = 0;
};
using DxfChain = std::vector<DxfChainPiece>;

}  // namespace tav
