#pragma once

namespace tav {

struct Program;

// Lays out the imported text of slot i, which StoreDxfDrawing left in file units: its points in
// drawing units (x 12, y x -12), its size the file's height x 18, the inverse of the writer's,
// and its draw position and anchor by its justification (group 72) and vertical alignment, as
// FinishDxfImport describes. Returns the width the text metrics gave, which the fit to the
// extents takes again.
float LayOutDxfText(Program& p, int i);

}  // namespace tav
