#include "mainwindow/auto_save.h"

#include <cerrno>
#include <optional>

#include "database/journal.h"
#include "database/recovery_file.h"
#include "files/recovery_format.h"
#include "platform/file_system.h"
#include "program/entry_message.h"
#include "program/program.h"

namespace tav {

namespace {

constexpr int kMostRecoveryNames = 1000;

// The automatic save failed: said once, until a later write succeeds.
void AutoSaveFailed(Program& p, int error) {
  if (p.recovery.failing) return;
  p.recovery.failing = true;
  ShowMessageOverTypedValue(p, "Automatic save failed: " + SystemReason(error));
}

// Claims this program's recovery file in the state folder (made, private, when missing), once:
// the first name "drawing-N.zkr" that has no file and whose lock can be taken. False, with
// `error` the reason, when the folder cannot be made or no name is to be had.
bool ClaimRecoveryFile(Program& p, int& error) {
  if (!p.recovery.path.empty()) return true;
  FileSystem& files = p.platform.files;
  const std::string folder = files.stateFolder();
  if (!files.makePrivateFolder(folder)) {
    error = files.lastError();
    return false;
  }
  error = EEXIST;  // every name taken
  for (int n = 1; n <= kMostRecoveryNames; ++n) {
    const std::string path = joinPath(folder, "drawing-" + std::to_string(n) + ".zkr");
    // A file of that name is another program's, running or ended: it waits for a start to offer it.
    if (files.exists(path)) continue;
    std::unique_ptr<FileLock> lock = files.lockFile(RecoveryLockPath(path));
    if (!lock) error = files.lastError();
    if (!lock || files.exists(path)) continue;
    p.recovery.path = path;
    p.recovery.lock = std::move(lock);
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

void CheckAutoSaveWrites(Program& p) {
  if (!p.recovery.writeAsked) return;
  p.recovery.writeAsked = false;
  FileSystem& files = p.platform.files;
  if (files.finishLaterWrites()) {
    p.recovery.failing = false;
    return;
  }
  p.autoSavedAtChange.reset();  // written again at the next interval, changed or not
  AutoSaveFailed(p, files.lastError());
}

void AutoSave(Program& p) {
  CheckAutoSaveWrites(p);
  if (!ChangedSinceAutoSave(p)) return;
  if (int error = 0; !ClaimRecoveryFile(p, error)) return AutoSaveFailed(p, error);
  p.platform.files.writeFileAtomicLater(p.recovery.path, EncodeRecovery(p));
  p.recovery.writeAsked = true;
  p.autoSavedAtChange = p.drawingChanges;
}

bool WriteRecoveryFileNow(Program& p, int& error) {
  if (!ClaimRecoveryFile(p, error)) return false;
  FileSystem& files = p.platform.files;
  files.finishLaterWrites();
  p.recovery.writeAsked = false;
  if (!files.writeFileAtomic(p.recovery.path, EncodeRecovery(p))) {
    error = files.lastError();
    return false;
  }
  p.autoSavedAtChange = p.drawingChanges;
  return true;
}

void SayIfOpenInAnotherProgram(Program& p) {
  if (p.drawingFolder.empty()) return;  // an untitled drawing is no file another program can have open
  if (OpenInAnotherProgram(p, p.drawingFolder, p.drawingName))
    p.frmMain.entry.text = p.drawingName + " is open in another Tavolin.";
}

}  // namespace tav
