#pragma once

namespace tav {

struct Program;

// Both window corners are in winX1..winY2: zooms to them or selects what lies inside, and sets
// winCount back to 0.
void CompleteWindow(Program& p);
// The rectangle from the first corner to the cursor (winX2, winY2) over the backdrop.
void WindowRectanglePreview(Program& p);

}  // namespace tav
