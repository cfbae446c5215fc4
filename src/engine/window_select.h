#pragma once

namespace tav {

struct Program;

// Both window corners are in winX1..winY2: zooms to them while Zoom Window is armed (or when
// no select function is current), else selects every shown entity whose points lie inside,
// through the property filter in "Window Select Filtered". Sets winCount back to 0.
void CompleteWindow(Program& p);
// The rectangle from the first corner to the cursor (winX2, winY2) over the backdrop, in the
// surface's current pen.
void WindowRectanglePreview(Program& p);
// The rectangle with corners (x1, y1) and (x2, y2) over the backdrop, in the current pen.
void DrawWindowRectangle(Program& p, float x1, float y1, float x2, float y2);

}  // namespace tav
