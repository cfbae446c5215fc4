#pragma once

namespace tav {

struct Program;

// Break: the first click gives the first break point (xformX/Y), the second the second one
// (xformStepX/Y); then every selected line, circle and arc loses what lies between the feet of
// the two points on it, in one journal group, and the edit closes.
//   A line keeps its parts outside the two perpendicular feet; a line the gap misses stays as
//   it is, one the gap covers goes. No piece of no length is made.
//   A circle becomes the arc from the first foot counter-clockwise to the second.
//   An arc with both feet on it loses the part between them along the arc; otherwise the gap
//   is the shorter way round between the feet (counter-clockwise from the first foot when both
//   ways are equal), and an arc that gap misses stays as it is.
// A circle or arc with a break point on its centre, a circle with both feet at one angle, and
// every entity of another type stay as they are, released without a record.
void BreakStep(Program& p);

}  // namespace tav
