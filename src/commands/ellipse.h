#pragma once

namespace tav {

struct Program;

// "Ellipse": the two ends of the first axis, then a point whose distance from the centre is
// the second semi-axis. From the second point to the end of the ellipse ortho is forced on
// along the first axis and measured from the centre; storing the ellipse, or leaving the
// function, gives the user's ortho back. A first axis of length 0 is ignored.
void EllipseStep(Program& p);
// Its rubber band: the first axis, then the first axis and the whole trial second axis.
void EllipsePreview(Program& p);

}  // namespace tav
