#pragma once
#include <string>

namespace tav {

struct Program;

// Gives the current function its base point, the point of step 1, as a click does. Points
// handed over by Blank Line or typed in the entry line at step 1 go through here too, so that a
// later click on the base point ends the function.
void SetBasePoint(Program& p, float x, float y);

// Counts a click (or a typed or handed-over point) in stepNo. A chain of points past the
// largest step the counter holds stays at that step instead of wrapping to a negative one.
void AdvanceStep(Program& p);

// The held snap (Ctrl: point, Shift: object), then the snap of the one-shot code in snapbox
// armed before the point was given, through p.applySnap. A Blank Line point takes every code
// but perpendicular and tangent.
void ApplySnaps(Program& p);

// Events of the drawing surface pic1, as the window forwards them. Buttons: 1 left, 2 right,
// 4 middle. shift: 1 Shift, 2 Ctrl, 4 Alt. x, y in the surface's user scale.
namespace frmMain {
void pic1_MouseDown(Program& p, int button, int shift, float x, float y);
void pic1_MouseMove(Program& p, int button, int shift, float x, float y);
// Virtual-key codes: 16 Shift, 17 Control, 37..40 the arrow keys.
void pic1_KeyDown(Program& p, int keyCode, int shift);
void pic1_KeyUp(Program& p, int keyCode, int shift);
// The typed character; the handler may replace it or cancel it with 0.
void pic1_KeyPress(Program& p, int& keyAscii);
// Text an input method commits on the surface (UTF-8): its characters are typed keys, so every
// rule of typed text holds. Each goes to pic1_KeyPress while the surface keeps the focus; once
// one has moved the focus to the entry line (the first character of a name or value), the rest
// are typed there, through its filter, at its caret, as a paste is. Control characters are
// dropped: a commit never presses Enter.
void pic1_InputMethodCommit(Program& p, const std::string& text);
}  // namespace frmMain

}  // namespace tav
