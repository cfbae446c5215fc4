#pragma once
#include <string>

namespace tav {

struct Program;

// The end of the desktop session is guarded like Exit, but the program does not end while the
// session manager waits for its answer: the manager ends it later, or another program cancels
// the logout and the user carries on with the drawing still in memory. An answer that lets the
// session end with the drawing unsaved holds for the drawing as it was then: any change after
// it, told by the drawing's change count, ends it.

// The session is ending: whether the drawing holds unsaved work. An answer given at an earlier
// request is forgotten: this one asks anew.
bool UnsavedAtSessionEnd(Program& p);
// Save Changes with its own pendingAction (the session's end): Save saves the drawing, End
// keeps it in memory unsaved; both let the session end.
void AskBeforeSessionEnd(Program& p);
// Whether Save Changes still waits for the answer about the session's end. Closing the dialog,
// or setting it up for anything else (another File entry, a layer's or a library's save or
// open), ends the wait without an answer: the logout is cancelled.
bool WaitingForSessionEndAnswer(const Program& p);
// The user let the session end with the drawing as it is now unsaved.
void LetSessionEndUnsaved(Program& p);
// Whether the session may end: nothing is unsaved, or the user let it end unsaved and the
// drawing has not changed since.
bool SessionMayEnd(const Program& p);
// When the user cannot be asked, the unsaved drawing is written whole to a copy beside it: in
// the folder it was last opened from or saved to (the home folder for a drawing never opened or
// saved, or whose folder is gone), named after its whole name less the extension ("site.v2.zkd"
// gives "site.v2-unsaved.zkd"). Each drawing has one copy: a later request replaces the file
// this program wrote, as long as it still holds what was written; any other file of that name
// is kept and the copy takes the next free name ("site.v2-unsaved2.zkd"...). The drawing in
// memory still counts as unsaved. The copy's path, or empty when it could not be written.
std::string SaveCopyBeforeSessionEnd(Program& p);

}  // namespace tav
