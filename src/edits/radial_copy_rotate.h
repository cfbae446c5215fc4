#pragma once

namespace tav {

struct Program;

// Radial Copy and Rotate, about the centre clicked at step 1. Step 1 asks for the degrees in the
// entry line. Step 3, reached by the typed values (degrees and count for Radial Copy, degrees
// for Rotate), runs the edit: Radial Copy adds N - 1 turned copies of every selected entity,
// evenly round the whole circle for 360 or -360 degrees, else up to the full angle, and releases
// the originals; Rotate replaces the selection by its copies turned by the degrees. Any other
// step does nothing.
void RadialCopyRotateStep(Program& p);
// A click: the centre at step 1; while the edit waits for a typed value a click is no step.
void RadialCopyRotateClick(Program& p);

}  // namespace tav
