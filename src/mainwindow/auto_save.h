#pragma once

namespace tav {

struct Program;

// The automatic save, every interval: while the drawing holds changes neither saved nor written
// to the recovery file, the drawing is encoded here and written to the recovery file on another
// thread. A write that failed is tried again at the next interval. A failure says so in the
// entry line, "Automatic save failed: " and the system's reason, once: again only after a later
// write succeeded and another failed.
void AutoSave(Program& p);
// Looks at how the automatic save's writes went, once they are made (AutoSave does so first):
// a failure is told and tried again at the next interval.
void CheckAutoSaveWrites(Program& p);
// The recovery file written now, the write finished before it returns; false, with `error` the
// reason, when it could not be written.
bool WriteRecoveryFileNow(Program& p, int& error);

// After an open: the entry line says "NAME is open in another Tavolin." when another running
// Tavolin has the drawing open (its recovery file names it and its lock is held).
void SayIfOpenInAnotherProgram(Program& p);

}  // namespace tav
