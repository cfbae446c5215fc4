#pragma once
#include <string>

namespace tav {

struct Program;

// Another function takes over from the current one (a palette button or menu entry starts one,
// a right click returns to lastFunc): the current function's onLeave runs while funcName still
// names it, and so does that of the function Blank Line holds suspended; a window begun in it
// is dropped, so that its first corner never completes a window in the next function. The
// caller then makes the new function current.
void LeaveFunction(Program& p);

// A palette button, menu entry or Selection List choice starts `funcName` at `step`: the
// current function is left, then the new one becomes current and its row's onStart runs. The
// caller then sets lastFunc where the new function is the one to return to, and shows the prompt.
void EnterFunction(Program& p, const std::string& funcName, int step);

// The function in progress is dropped and lastFunc becomes current at step 0, as the right
// click that ends a function leaves it: the function is left, Zoom Window, Blank Line and the
// armed snap end, the typed characters and the boundary are forgotten, the rubber band is wiped
// by the backdrop and the user's ortho comes back. The prompt is the caller's.
void DropToLastFunction(Program& p);

// The drawing is being replaced (a close, an open): nothing half-made in the old one may reach
// the new one. The function in progress is dropped as by DropToLastFunction, an armed edit ends
// and the text typed into the text box is emptied; the selection, the Edits palette and the
// entry line are left alone. The prompt is the caller's, once the new drawing has its name.
void EndFunctionForNewDrawing(Program& p);

// A function that has done its work hands back to the one it interrupted: lastFunc becomes
// current at step 0, the drawing is redrawn and that function's prompt shown. The focus is the
// caller's.
void ReturnToLastFunction(Program& p);

}  // namespace tav
