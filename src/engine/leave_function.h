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

// A function that has done its work hands back to the one it interrupted: lastFunc becomes
// current at step 0, the drawing is redrawn and that function's prompt shown. The focus is the
// caller's.
void ReturnToLastFunction(Program& p);

}  // namespace tav
