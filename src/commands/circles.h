#pragma once

namespace tav {

struct Program;

// "2pt. Circle": the centre, then a point the circle passes through (or a typed radius).
void Circle2ptStep(Program& p);
// Its rubber band: the trial circle about the centre through the cursor, and its radius line.
void Circle2ptPreview(Program& p);

// "3pt. Circle": three points on the circle. Three points with no circle through them (on
// one line) store nothing: the last point is asked for again.
void Circle3ptStep(Program& p);
// Its rubber band: the line to the cursor, and after two points the circle through all three.
void Circle3ptPreview(Program& p);

}  // namespace tav
