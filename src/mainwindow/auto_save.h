#pragma once
#include <string>

namespace tav {

struct Program;

// Claims this program's recovery file in the state folder (made, private, when missing), once:
// the first name "drawing-N.zkr" that has no file and whose lock can be taken. False when the
// folder cannot be made or no name is to be had.
bool ClaimRecoveryFile(Program& p);

// The automatic save, every interval: while the drawing holds changes neither saved nor written
// to the recovery file, the drawing is encoded here and written to the recovery file on another
// thread. A write that failed is tried again at the next interval.
void AutoSave(Program& p);
// The recovery file written now, the write finished before it returns; false when it could not
// be written.
bool WriteRecoveryFileNow(Program& p);

// Whether the drawing `name` of `folder` is open in another running Tavolin: that program's
// recovery file names it and its lock is held.
bool OpenInAnotherProgram(Program& p, const std::string& folder, const std::string& name);
// After an open: the entry line says "NAME is open in another Tavolin." when it is.
void SayIfOpenInAnotherProgram(Program& p);

}  // namespace tav
