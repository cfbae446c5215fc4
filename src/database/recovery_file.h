#pragma once
#include <map>
#include <memory>
#include <string>

#include "platform/file_system.h"

namespace tav {

struct Program;

// Unsaved work this program kept in a file of its own when it could not ask (the copy beside the
// drawing, a "tavolin-" file of a spare place, or the recovery file): a record in the state folder
// names it, so that the session's restart opens it again and a later start offers it. The program
// that wrote a record holds its lock while it runs.
struct KeptRecord {
  std::string file;    // the file that holds the drawing
  std::string name;    // the drawing's name ("site.v2.zkd") and folder (empty for none)
  std::string folder;
  std::string session;  // "ID_KEY" of the session's save request that kept it; empty for none
  FileIdentity identity;  // which file `file` was when it was written (none for the recovery file)
  bool operator==(const KeptRecord&) const = default;
};

// This program's recovery file: where the unsaved drawing is written every few minutes, so that
// a crash, a power cut or a kill loses at most that much work. The file's lock (a file beside it,
// named as it is with ".lock" added) is held while the program runs: a recovery file whose lock
// anyone can take belongs to no running program, and the next start offers it back.
struct RecoveryFile {
  std::string path;                // empty until the first write claims a name
  std::unique_ptr<FileLock> lock;  // held from the claim until the program ends
  // The records of kept work this program wrote, by their path, each with its lock; each names
  // the file that holds the drawing as last kept.
  struct OwnRecord {
    KeptRecord kept;
    std::unique_ptr<FileLock> lock;
  };
  std::map<std::string, OwnRecord> records;
  // The automatic save: a write was asked whose outcome is not looked at yet; the last outcome
  // looked at was a failure, which the entry line has told once.
  bool writeAsked = false;
  bool failing = false;
};

// The lock file of a recovery file.
std::string RecoveryLockPath(const std::string& recoveryPath);

// The drawing was saved whole, discarded or replaced: the work the recovery file held is no
// longer unsaved. A write of it still in flight is finished first, then the file is removed; its
// name and lock stay this program's for the next write. The records of the work kept elsewhere
// go too, and the files of spare places this program wrote it to.
void DropRecoveryFile(Program& p);
// The program ends with nothing left to recover: the recovery file and its lock file are removed
// and the lock let go, and the kept work goes as in DropRecoveryFile.
void LetGoOfRecoveryFile(Program& p);
// The program ends with its unsaved work kept elsewhere: the recovery file and its lock file go,
// and the kept work and its records stay for the session's restart and the next start.
void ReleaseRecoveryFile(Program& p);

}  // namespace tav
