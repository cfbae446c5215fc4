#pragma once

namespace tav {

struct Program;

// Gathers the bounding rectangle of the selected entities into the view window (viewXMin ..
// viewYMax): the first point sets all four, later points widen them. Texts are measured in
// their own font at their own size, at 0.95 of that width; an arc adds its end points and every
// axis point its sweep passes; points that are not finite are left out. Returns false when no
// point was added, and then the view window is left as it was.
bool ComputeSelectionExtents(Program& p);

}  // namespace tav
