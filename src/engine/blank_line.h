#pragma once

namespace tav {

struct Program;

// The Blank Line construction: a click counted in blankCount with its points in blankX1..blankY2,
// and the construction line drawn to the cursor (blankX2, blankY2).
void BlankLineStep(Program& p);
void BlankLinePreview(Program& p);

}  // namespace tav
