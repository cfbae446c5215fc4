#pragma once
#include "engine/extent_points.h"

namespace tav {

struct Program;

// Fits the view to every shown or selected entity of the drawn types (line to angular dimension),
// taken as stored (the points of EntityExtentPoints), and repaints. The width W of the extents is
// rounded to a whole number (halves to even), the height H is not; with the surface's proportion
// rho (width / height), W becomes H rho rounded when H rho >= W, and then H becomes W / rho when H
// rho <= W. The view is 1.05 W by 1.05 H with its top-left corner 0.025 W left of and 0.025 H above
// the extents, so what the proportion adds lies to the right or below. With no entity the current
// view stands for the extents. Extents without width and height keep the view's size, centred on
// their middle; a surface without a height leaves the view alone. Texts whose widths are in
// `measured` are not measured again.
void ZoomToDrawingExtents(Program& p, MeasuredTextWidths measured = {});

}  // namespace tav
