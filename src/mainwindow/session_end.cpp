#include "mainwindow/session_end.h"

#include "database/journal.h"
#include "files/drawing_writer.h"
#include "files/file_form.h"
#include "files/file_names.h"
#include "platform/file_system.h"
#include "program/program.h"

namespace tav {

bool UnsavedAtSessionEnd(Program& p) {
  p.sessionEndUnsaved = false;
  return DrawingChanged(p);
}

void AskBeforeSessionEnd(Program& p) { AskSaveChanges(p, kPendingSessionEnd); }

bool WaitingForSessionEndAnswer(const Program& p) {
  return p.frmfile.visible && p.pendingAction == kPendingSessionEnd;
}

bool SessionMayEnd(const Program& p) { return !DrawingChanged(p) || p.sessionEndUnsaved; }

std::string SaveCopyBeforeSessionEnd(Program& p) {
  const FileSystem& files = p.platform.files;
  const std::string folder = files.isFolder(p.wkDirDrawing) ? p.wkDirDrawing : files.homeFolder();
  const std::string stem = BaseName(p.drawingName) + "-unsaved";
  std::string name = stem + ".zkd";
  for (int n = 2; files.exists(joinPath(folder, name)); ++n) name = stem + std::to_string(n) + ".zkd";
  if (!WriteDrawingBytes(p, joinPath(folder, name), DrawingSaveMode::Whole)) return {};
  p.sessionEndUnsaved = true;
  return name;
}

}  // namespace tav
