#pragma once

namespace tav {

struct Program;

// The automatic save, every interval: while the drawing holds changes neither saved nor written
// to the recovery file, the drawing is encoded here and written to the recovery file on another
// thread. A write that failed is tried again at the next interval.
void AutoSave(Program& p);
// The recovery file written now, the write finished before it returns; false when it could not
// be written.
bool WriteRecoveryFileNow(Program& p);

// After an open: the entry line says "NAME is open in another Tavolin." when another running
// Tavolin has the drawing open (its recovery file names it and its lock is held).
void SayIfOpenInAnotherProgram(Program& p);

}  // namespace tav
