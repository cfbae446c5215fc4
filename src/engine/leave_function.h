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

// The current function starts afresh at step 0 without being left (File > Print, Exit, the
// window's close, a library list, an associate written or opened): what its half-made figure
// set for its own steps is undone by its row's onRestart, and so is that of the function Blank
// Line holds suspended, before stepNo goes to 0. Nothing else of leaving runs: no onLeave or
// onEnd, and funcName, the window begun, the armed snap and the typed text stay; a value an Undo
// left waiting in the entry line stays only where step 0 takes it (DropWaitingEntryValueNotTaken).
void RestartFunction(Program& p);

// An Undo or Redo has changed the drawing: the current function's afterUndoRedo runs, and so
// does that of the function Blank Line holds suspended. The caller redraws.
void FollowUndoRedo(Program& p);

// A palette button, menu entry, Selection List choice or Edits palette button starts `funcName`
// at `step`: the current function is left, an armed edit ends, then the new one becomes current
// and its row's onStart runs. The armed snap and the text typed so far stay. The caller then
// sets lastFunc where the new function is the one to return to, and shows the prompt.
void EnterFunction(Program& p, const std::string& funcName, int step);

// The function in progress is dropped and lastFunc becomes current at step 0, as the right
// click that ends a function leaves it: the function is ended (its onEnd runs), Zoom Window,
// Blank Line and the armed snap end, the typed characters and the boundary are forgotten, the
// rubber band is wiped by the backdrop and the user's ortho comes back. The prompt is the
// caller's.
void DropToLastFunction(Program& p);

// The drawing is being replaced (a close, an open): nothing half-made in the old one may reach
// the new one. The function in progress is dropped as by DropToLastFunction, an armed edit ends,
// the text typed into the text box is emptied and a value an Undo left waiting in the entry line
// goes (DropWaitingEntryValue); the selection, the Edits palette and any other text of the entry
// line, a message, are left alone. The prompt is the caller's, once the new drawing has its name.
void EndFunctionForNewDrawing(Program& p);

// A function that has done its work hands back to the one it interrupted: lastFunc becomes
// current at step 0, the drawing is redrawn and that function's prompt shown. The focus is the
// caller's.
void ReturnToLastFunction(Program& p);

}  // namespace tav
