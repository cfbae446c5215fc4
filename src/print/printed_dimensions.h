#pragma once
#include "render/dimension_segments.h"

namespace tav {

struct Program;

// The line work of the dimension or leader at slot `entity` on the page, from the page images
// of its points, with its terminators at the printed arrow size (prnScale times its own).
// The figures are those the drawing surface shows; text is printed by the text pass.

// p1, p2: the extension-line origins; p3, p4: the ends of the dimension line.
void PrintOrthoDimension(Program& p, int entity, DrawPt p1, DrawPt p2, DrawPt p3, DrawPt p4);
// The circle's centre, the elbow, the end of the shoulder and the arrow point on the circle.
void PrintRadialDimension(Program& p, int entity, DrawPt centre, DrawPt elbow, DrawPt shoulderEnd,
                          DrawPt onCircle);
// The tip, the elbow and the end of the shoulder.
void PrintLeader(Program& p, int entity, DrawPt tip, DrawPt elbow, DrawPt shoulderEnd);
// The angle point and a point on each leg; the dimension arc is the caller's.
void PrintAngularDimension(Program& p, int entity, DrawPt vertex, DrawPt leg1, DrawPt leg2);

}  // namespace tav
