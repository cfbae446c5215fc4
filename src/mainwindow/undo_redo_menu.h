#pragma once

namespace tav {

struct Program;

// The Undo and Redo menu entries: each inverts a journal group and, when it did, redraws the
// drawing and gives the surface the focus.
namespace frmMain {
void undu_Click(Program& p);
void redu_Click(Program& p);
}  // namespace frmMain

}  // namespace tav
