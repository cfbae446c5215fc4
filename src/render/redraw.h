#pragma once

namespace tav {

struct Program;

// Clears the surface, repaints every "on" and "sel" entity within the view, takes the backdrop
// and leaves the preview pen (white, dotted) on the surface.
void RedrawAll(Program& p);

}  // namespace tav
