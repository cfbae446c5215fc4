#pragma once

namespace tav {

struct Program;

// "Ortho Angle Match" and "Text Rotation Match": two points, and the direction of the line
// between them becomes the ortho angle or the text rotation. Then the function the user was
// in is current again, at its first step.
void AngleMatchStep(Program& p);
// Their rubber band: the match line from the first point to the cursor.
void AngleMatchPreview(Program& p);

}  // namespace tav
