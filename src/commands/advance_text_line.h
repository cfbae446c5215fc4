#pragma once

namespace tav {

struct Program;

// Moves the text anchor ptBaseX, ptBaseY one line on: 1.1 x textSize at right angles to the
// text angle textAngle, to the side below the text. Horizontal text moves straight down the
// screen, text at 90 degrees (reading upward) to the right; the four axis angles move exactly
// along the axes.
void AdvanceTextLine(Program& p);

}  // namespace tav
