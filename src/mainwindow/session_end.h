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
// The user answered End: the session may end with the drawing as it is now unsaved.
void LetSessionEndUnsaved(Program& p);
// Whether the session may end: nothing is unsaved, or the drawing has not changed since the user
// let it end unsaved or since its copy was written.
bool SessionMayEnd(const Program& p);
// When the user cannot be asked, the unsaved drawing is written whole to a copy beside it: in
// the folder it was last opened from or saved to (the home folder for a drawing never opened or
// saved, or whose folder is gone), named after its whole name less the extension ("site.v2.zkd"
// gives "site.v2-unsaved.zkd"). The copy never replaces a file that is there when it is made: it
// takes the next free number instead ("site.v2-unsaved2.zkd"...), even against another program
// making its copy at the same moment. Each drawing has one copy: a later request replaces the
// file this program last wrote, while it is still that very file (not one saved since under its
// name, whatever its bytes) and still holds what was written. The drawing in memory still counts
// as unsaved. The copy's path, or empty when it could not be written.
std::string SaveCopyBeforeSessionEnd(Program& p);

// A request to save the program's state (a "Local" save, or the second half of a "Both" one),
// which may never ask: unsaved work goes to the copy beside the drawing, or to the recovery file
// when the copy cannot be written. The program runs on.
void KeepWorkWithoutAsking(Program& p);
// The session manager's quit ends the program, its unsaved work kept first, whatever was
// answered before: after End (the answer still holding for the drawing as it is) only in the
// recovery file, which the next start offers back; otherwise in the copy beside the drawing
// (the recovery file when the copy cannot be written). A copy that holds the drawing as it is
// already is not written again, and the recovery file then goes, as at Exit.
void EndAtSessionQuit(Program& p);
// A signal is ending the program (a system's shutdown, a closed terminal, Ctrl+C). With unsaved
// work, the work goes to the copy beside the drawing (to the recovery file when the copy cannot be
// written) and the settings are stored as at Exit; true then. Without, nothing is written: false.
bool KeepWorkBeforeSignalEnd(Program& p);

}  // namespace tav
