#pragma once

namespace tav {

// SIGINT, SIGTERM and SIGHUP for a program that has no event loop and writes one file (a print
// from the command line): each removes the temporary file of a write under way, then ends the
// program with the signal's own status. A signal ignored when the program started (nohup) stays
// ignored. Called before any file is made and before any thread starts.
void EndAtSignalsLeavingNoTemporary();

}  // namespace tav
