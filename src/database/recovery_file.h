#pragma once
#include <memory>
#include <string>

#include "platform/file_system.h"

namespace tav {

struct Program;

// This program's recovery file: where the unsaved drawing is written every few minutes, so that
// a crash, a power cut or a kill loses at most that much work. The file's lock (a file beside it,
// named as it is with ".lock" added) is held while the program runs: a recovery file whose lock
// anyone can take belongs to no running program, and the next start offers it back.
struct RecoveryFile {
  std::string path;                // empty until the first write claims a name
  std::unique_ptr<FileLock> lock;  // held from the claim until the program ends
  // The automatic save: a write was asked whose outcome is not looked at yet; the last outcome
  // looked at was a failure, which the entry line has told once.
  bool writeAsked = false;
  bool failing = false;
};

// The lock file of a recovery file.
std::string RecoveryLockPath(const std::string& recoveryPath);

// The drawing was saved whole, discarded or replaced: the work the recovery file held is no
// longer unsaved. A write of it still in flight is finished first, then the file is removed; its
// name and lock stay this program's for the next write.
void DropRecoveryFile(Program& p);
// The program ends with nothing left to recover: the recovery file and its lock file are removed
// and the lock let go.
void LetGoOfRecoveryFile(Program& p);

}  // namespace tav
