#pragma once

namespace tav {

struct Program;

// "Line" and "Measure Distance": the first point starts a segment, each further point ends it
// and starts the next one there. Line stores each segment as a line entity; Measure Distance
// shows its length in the entry line and stores nothing.
void LineStep(Program& p);
// The rubber band of both: one segment from the start to the current point.
void LinePreview(Program& p);

}  // namespace tav
