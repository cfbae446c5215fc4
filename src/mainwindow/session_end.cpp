#include "mainwindow/session_end.h"

#include "database/journal.h"
#include "database/recovery_file.h"
#include "database/settings.h"
#include "files/file_form.h"
#include "mainwindow/file_menu.h"
#include "platform/file_system.h"
#include "program/entry_message.h"
#include "program/program.h"

namespace tav {

namespace {

// Whether the kept work is in a file of its own, not in the recovery file.
bool KeptOutsideRecoveryFile(const Program& p, const KeptWork& kept) {
  return !kept.path.empty() && kept.path != p.recovery.path;
}

}  // namespace

bool UnsavedAtSessionEnd(Program& p) {
  p.sessionEndAnsweredAt.reset();
  return DrawingChanged(p);
}

void AskBeforeSessionEnd(Program& p) { AskSaveChanges(p, PendingAction::SessionEnd); }

bool WaitingForSessionEndAnswer(const Program& p) {
  return p.frmfile.visible && p.pendingAction == PendingAction::SessionEnd;
}

void LetSessionEndUnsaved(Program& p) { p.sessionEndAnsweredAt = p.drawingChanges; }

bool SessionMayEnd(const Program& p) {
  return !DrawingChanged(p) || p.sessionEndAnsweredAt == p.drawingChanges || p.sessionEndCopiedAt == p.drawingChanges;
}

KeptWork KeepWorkWithoutAsking(Program& p, const std::string& session) {
  if (!DrawingChanged(p)) return {};
  const KeptWork kept = KeepUnsavedDrawing(p, KeepFirst::Copy, session);
  ShowMessageOverTypedValue(p, KeptWorkMessage(kept, homeShortened(kept.path, p.platform.files.homeFolder())));
  return kept;
}

void EndAtSessionQuit(Program& p) {
  if (!DrawingChanged(p)) return EndProgram(p);
  bool keptOutside = p.sessionEndCopiedAt == p.drawingChanges;
  if (!keptOutside) {
    const KeepFirst first = p.sessionEndAnsweredAt == p.drawingChanges ? KeepFirst::RecoveryFile : KeepFirst::Copy;
    keptOutside = KeptOutsideRecoveryFile(p, KeepUnsavedDrawing(p, first, ""));
  }
  // The recovery file goes only when the work is kept elsewhere: kept nowhere, the last
  // automatic save is all there is.
  if (keptOutside) ReleaseRecoveryFile(p);
  CloseProgram(p);
}

KeptWork KeepWorkBeforeSignalEnd(Program& p) {
  if (!DrawingChanged(p)) return {};
  const KeptWork kept = KeepUnsavedDrawing(p, KeepFirst::Copy, "");
  if (KeptOutsideRecoveryFile(p, kept)) ReleaseRecoveryFile(p);
  SaveSettings(p);
  return kept;
}

}  // namespace tav
