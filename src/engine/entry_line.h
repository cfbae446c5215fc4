#pragma once

namespace tav {

struct Program;

// The entry line `entry`: the message line, and the box that takes the values the current
// function asks for: side counts, the hatch scale, new names, degrees, copies and scale factors,
// and typed distances, which place the next point, set a size or move the Blank Line point.
// Typing starts on the drawing surface, which hands the first key over (typed_text.h).

// What a typed size is handed to: the fillet radius, the text size and the arrow size, from
// measValue. The text and arrow sizes are one-shot functions that then return to lastFunc.
void SetFilletRadius(Program& p);
void SetTextSize(Program& p);
void SetArrowSize(Program& p);

// An Undo or Redo has changed the drawing: the current function follows it (FollowUndoRedo).
// A value typed for its step, in the entry line or left waiting there by an earlier Undo or
// Redo, stays for the step that now waits where that step takes the same kind of value: Enter on
// the drawing surface takes it, and a key typed there starts a new value. Otherwise it is
// cleared and the caption shows the prompt of the step that now waits. The caller redraws and
// gives the surface the focus.
void FollowUndoRedoWithTypedValue(Program& p);

// Enter on the drawing surface: the value an Undo or Redo left waiting is taken as Enter in the
// entry line takes it, while the entry line shows it (or a message shows over it) and the
// current step takes that kind of value. With no such value nothing is done and the result is
// false; a value the step does not take goes (DropWaitingEntryValueNotTaken) and shows no more.
bool TakeWaitingEntryValue(Program& p);

// A value an Undo or Redo left waiting lasts only while the current step takes that kind of
// value: once the function or its step has changed to one that takes another kind or none, it
// goes (DropWaitingEntryValue), so that the entry line never shows a value Enter will not take.
// Run wherever funcName or stepNo is changed: ShowFunctionPrompt, RestartFunction and the Blank
// Line button, which takes no typed value before the construction's first point.
void DropWaitingEntryValueNotTaken(Program& p);

namespace frmMain {
// Brings back a value a message covers, then filters the key for the value the current function
// takes at its step (it may replace the key or cancel it with 0; a key left as it is goes into
// the text) and on Enter reads the text and applies it.
void entry_KeyPress(Program& p, int& keyAscii);
}  // namespace frmMain

}  // namespace tav
