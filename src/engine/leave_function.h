#pragma once
#include <string>

namespace tav {

struct Program;

// How the current function is left: another function takes over from it, or the user ends it
// (a right click, or a click on its base point) and it hands back to lastFunc.
enum class Leaving { TakenOver, Ended };

// Another function takes over from the current one (a palette button or menu entry starts one,
// a right click returns to lastFunc): the current function's onLeave runs while funcName still
// names it, and so does that of the function Blank Line holds suspended; where the user ends
// them, their onEnd runs after it. A window begun in it is dropped, so that its first corner
// never completes a window in the next function. The caller then makes the new function current.
void LeaveFunction(Program& p, Leaving how = Leaving::TakenOver);

// A palette button, menu entry, Selection List choice or Edits palette button starts `funcName`
// at `step`: the current function is left, an armed edit ends, then the new one becomes current
// and its row's onStart runs. The armed snap and the text typed so far stay. The caller then
// sets lastFunc where the new function is the one to return to, and shows the prompt.
void EnterFunction(Program& p, const std::string& funcName, int step);

// A function that has done its work hands back to the one it interrupted: lastFunc becomes
// current at step 0, the drawing is redrawn and that function's prompt shown. The focus is the
// caller's.
void ReturnToLastFunction(Program& p);

}  // namespace tav
