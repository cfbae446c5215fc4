#include "database/recovery_file.h"

#include "program/program.h"

namespace tav {

std::string RecoveryLockPath(const std::string& recoveryPath) { return recoveryPath + ".lock"; }

void DropRecoveryFile(Program& p) {
  p.autoSavedAtChange.reset();
  p.recovery.writeAsked = false;
  if (p.recovery.path.empty()) return;
  FileSystem& files = p.platform.files;
  files.finishLaterWrites();
  files.removeFile(p.recovery.path);
}

void LetGoOfRecoveryFile(Program& p) {
  DropRecoveryFile(p);
  if (p.recovery.path.empty()) return;
  p.platform.files.removeFile(RecoveryLockPath(p.recovery.path));
  p.recovery.lock.reset();
  p.recovery.path.clear();
}

}  // namespace tav
