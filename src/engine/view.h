#pragma once

namespace tav {

struct Program;

// Sets the drawing surface's scale and the view window viewXMin..viewYMax together, as one:
// the repaint culls against the window, so the two must never disagree. A view whose width or
// height is not a positive float, or whose edges leave the float range, cannot be drawn: it is
// refused, nothing changes and the result is false.
bool SetView(Program& p, double left, double top, double width, double height);

}  // namespace tav
