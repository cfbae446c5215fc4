#pragma once
#include <string>

#include "mainwindow/kept_work.h"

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
// A request to save the program's state (a "Local" save, the second half of a "Both" one, or a
// commit that may not interact), which may never ask: unsaved work is kept (KeepUnsavedDrawing,
// the copy first) under the request's session ("ID_KEY"), and the entry line says where it went.
// The program runs on.
KeptWork KeepWorkWithoutAsking(Program& p, const std::string& session);
// The session manager's quit ends the program, its unsaved work kept first, whatever was
// answered before: after End (the answer still holding for the drawing as it is) the recovery
// file first, which the next start offers back; otherwise the copy beside the drawing first. A
// copy that holds the drawing as it is already is not written again. Once the work is in a file
// other than the recovery file, the recovery file goes, as at Exit; the kept file and its records
// stay for the session's restart.
void EndAtSessionQuit(Program& p);
// A signal is ending the program (a system's shutdown, a closed terminal, Ctrl+C). With unsaved
// work, the work is kept (KeepUnsavedDrawing, the copy first) and the settings are stored as at
// Exit. Without, nothing is written.
KeptWork KeepWorkBeforeSignalEnd(Program& p);

}  // namespace tav
