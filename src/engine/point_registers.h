#pragma once
#include "engine/geometry.h"
#include "program/program.h"

namespace tav {

// The engine's point registers as points: register n (ptXn, ptYn), the base point and the
// current point.
inline PointF PointRegister(const Program& p, int n) { return {p.ptX[n], p.ptY[n]}; }
inline void SetPointRegister(Program& p, int n, PointF v) { p.ptX[n] = v.x, p.ptY[n] = v.y; }
inline PointF BasePoint(const Program& p) { return {p.ptBaseX, p.ptBaseY}; }
inline PointF CurrentPoint(const Program& p) { return {p.ptCurX, p.ptCurY}; }

}  // namespace tav
