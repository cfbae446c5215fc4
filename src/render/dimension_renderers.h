#pragma once
#include "render/dimension_segments.h"
#include "render/primitives.h"

namespace tav {

struct Program;

// The line work of stored dimensions and leaders, drawn through the line primitive of `inst`
// (Redraw for the full redraw and the edit previews, Associate for the associate preview) in
// the pen the caller has set. Each reads the terminator style and size from the entity at
// `entity`; the points come from the caller, already moved where a preview moves them.

// `length` is the length of the dimension line as the caller measured it.
void DrawOrthoDimension(Program& p, DrawInstance inst, int entity, DrawPt m1, DrawPt m2, DrawPt e2, DrawPt e1,
                        float length);
void DrawRadialDimension(Program& p, DrawInstance inst, int entity, DrawPt centre, DrawPt shoulder,
                         DrawPt shoulderEnd, float radius);
void DrawLeader(Program& p, DrawInstance inst, int entity, DrawPt tip, DrawPt shoulder, DrawPt shoulderEnd);
void DrawAngularDimension(Program& p, DrawInstance inst, int entity, DrawPt vertex, DrawPt leg1, DrawPt leg2);

void DrawSegments(Program& p, DrawInstance inst, const Segments& segments);

}  // namespace tav
