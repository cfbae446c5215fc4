#pragma once
#include "program/program.h"
#include "render/dimension_segments.h"

namespace tav {

// Point register n (ptXn, ptYn) as one point, and back.
inline DrawPt PointRegister(const Program& p, int n) { return {p.ptX[n], p.ptY[n]}; }
inline void SetPointRegister(Program& p, int n, DrawPt v) { p.ptX[n] = v.x, p.ptY[n] = v.y; }

}  // namespace tav
