#include "mainwindow/auto_save.h"

#include <optional>

#include "database/journal.h"
#include "database/recovery_file.h"
#include "files/recovery_format.h"
#include "platform/file_system.h"
#include "program/program.h"

namespace tav {

namespace {

constexpr int kMostRecoveryNames = 1000;

// Claims this program's recovery file in the state folder (made, private, when missing), once:
// the first name "drawing-N.zkr" that has no file and whose lock can be taken. False when the
// folder cannot be made or no name is to be had.
bool ClaimRecoveryFile(Program& p) {
  if (!p.recovery.path.empty()) return true;
  FileSystem& files = p.platform.files;
  const std::string folder = files.stateFolder();
  if (!files.makePrivateFolder(folder)) return false;
  for (int n = 1; n <= kMostRecoveryNames; ++n) {
    const std::string path = joinPath(folder, "drawing-" + std::to_string(n) + ".zkr");
    // A file of that name is another program's, running or ended: it waits for a start to offer it.
    if (files.exists(path)) continue;
    std::unique_ptr<FileLock> lock = files.lockFile(RecoveryLockPath(path));
    if (!lock || files.exists(path)) continue;
    p.recovery = RecoveryFile{path, std::move(lock)};
    return true;
  }
  return false;
}

// Whether the drawing `name` of `folder` is open in another running Tavolin: that program's
// recovery file names it and its lock is held.
bool OpenInAnotherProgram(Program& p, const std::string& folder, const std::string& name) {
  FileSystem& files = p.platform.files;
  const std::string state = files.stateFolder();
  for (const std::string& file : files.files(state, "*.zkr")) {
    const std::string path = joinPath(state, file);
    const std::string lock = RecoveryLockPath(path);
    // A lock that can be taken belongs to no running program; taking it only to look lets go at once.
    if (path == p.recovery.path || !files.exists(lock) || files.lockFile(lock)) continue;
    const std::optional<std::string> bytes = files.readFile(path);
    const std::optional<RecoveryHeader> header = bytes ? ReadRecoveryHeader(*bytes) : std::nullopt;
    if (header && header->folder == folder && header->name == name) return true;
  }
  return false;
}

}  // namespace

void AutoSave(Program& p) {
  FileSystem& files = p.platform.files;
  if (!files.finishLaterWrites()) p.autoSavedAtChange.reset();
  if (!ChangedSinceAutoSave(p) || !ClaimRecoveryFile(p)) return;
  files.writeFileAtomicLater(p.recovery.path, EncodeRecovery(p));
  p.autoSavedAtChange = p.drawingChanges;
}

bool WriteRecoveryFileNow(Program& p) {
  if (!ClaimRecoveryFile(p)) return false;
  FileSystem& files = p.platform.files;
  files.finishLaterWrites();
  if (!files.writeFileAtomic(p.recovery.path, EncodeRecovery(p))) return false;
  p.autoSavedAtChange = p.drawingChanges;
  return true;
}

void SayIfOpenInAnotherProgram(Program& p) {
  if (p.drawingFolder.empty()) return;  // an untitled drawing is no file another program can have open
  if (OpenInAnotherProgram(p, p.drawingFolder, p.drawingName))
    p.frmMain.entry.text = p.drawingName + " is open in another Tavolin.";
}

}  // namespace tav
