#pragma once
#include <string>

namespace tav {

struct Program;

// The end of the desktop session is guarded like Exit, but the program does not end while the
// session manager waits for its answer: the manager ends it later, or another program cancels
// the logout and the user carries on with the drawing still in memory.

// The session is ending: whether the drawing holds unsaved work. An End answered at an earlier
// session end, which another program cancelled, is forgotten.
bool UnsavedAtSessionEnd(Program& p);
// Save Changes with its own pendingAction (5): Save saves the drawing, End keeps it in memory
// unsaved; both let the session end.
void AskBeforeSessionEnd(Program& p);
// Whether Save Changes still waits for the answer about the session's end; closing the dialog or
// another File entry ends the wait without one.
bool WaitingForSessionEndAnswer(const Program& p);
// Whether the session may end: nothing is unsaved, or the user chose End.
bool SessionMayEnd(const Program& p);
// When the user cannot be asked, the unsaved drawing is written whole to a new file beside it in
// the drawing folder, named after it ("plan-unsaved.zkd", then "plan-unsaved2.zkd"...; an
// existing file is never replaced); the drawing in memory still counts as unsaved. The file's
// name, or empty when it could not be written.
std::string SaveCopyBeforeSessionEnd(Program& p);

}  // namespace tav
