#pragma once

namespace tav {

struct Program;

// What Undo and Redo say when they find nothing they can invert whole: nothing was done yet or
// everything is undone (or redone), or the group they would invert is older than what the
// journal keeps.
inline constexpr char kNothingMoreToUndo[] = "Nothing more to undo.";
inline constexpr char kNothingMoreToRedo[] = "Nothing more to redo.";

// The Undo and Redo menu entries: each inverts a journal group and, when it did, redraws the
// drawing and gives the surface the focus; a value typed for the step in progress then stays
// for Enter to take, or goes, by what the step that now waits takes
// (FollowUndoRedoWithTypedValue). When it cannot, nothing changes: not the function,
// its step, the focus or a value being typed. The entry line says so over the value, which
// comes back at the next key typed there.
namespace frmMain {
void undu_Click(Program& p);
void redu_Click(Program& p);
}  // namespace frmMain

}  // namespace tav
