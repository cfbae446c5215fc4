#pragma once

namespace tav {

struct Program;

// Gathers the bounding rectangle of the selected entities into the view window (viewXMin ..
// viewYMax): the first point sets all four, later points widen them. The points are those that
// count for print (ExtentRule::Print: an arc adds its end points and every axis point its sweep
// passes; the dimensions and the leader add more of their points than a view fit); points that
// are not finite as floats are left out. Returns false when no point was added, and then the
// view window is left as it was.
bool ComputeSelectionExtents(Program& p);

}  // namespace tav
