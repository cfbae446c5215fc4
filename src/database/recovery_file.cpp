#include "database/recovery_file.h"

#include "program/program.h"

namespace tav {

namespace {

// The recovery file goes, a write of it still in flight finished first.
void RemoveRecoveryFile(Program& p) {
  p.autoSavedAtChange.reset();
  p.recovery.writeAsked = false;
  if (p.recovery.path.empty()) return;
  FileSystem& files = p.platform.files;
  files.finishLaterWrites();
  files.removeFile(p.recovery.path);
}

// The records of the kept work, and the files of spare places that still are the ones written.
void DropKeptWork(Program& p) {
  FileSystem& files = p.platform.files;
  for (const auto& [record, own] : p.recovery.records) files.removeFile(record);
  p.recovery.records.clear();
  std::erase_if(p.sessionEndCopies, [&](const auto& own) {
    const DrawingSettings::SessionEndCopy& copy = own.second;
    if (!copy.spare) return false;
    const std::optional<OwnFile> there = files.ownFile(copy.path);
    if (there && there->identity == copy.identity) files.removeFile(copy.path);
    return true;
  });
}

}  // namespace

std::string RecoveryLockPath(const std::string& recoveryPath) { return recoveryPath + ".lock"; }

void DropRecoveryFile(Program& p) {
  RemoveRecoveryFile(p);
  DropKeptWork(p);
}

void LetGoOfRecoveryFile(Program& p) {
  DropKeptWork(p);
  ReleaseRecoveryFile(p);
}

void ReleaseRecoveryFile(Program& p) {
  RemoveRecoveryFile(p);
  if (p.recovery.path.empty()) return;
  p.platform.files.removeFile(RecoveryLockPath(p.recovery.path));
  p.recovery.lock.reset();
  p.recovery.path.clear();
}

}  // namespace tav
