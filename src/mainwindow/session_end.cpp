#include "mainwindow/session_end.h"

#include <functional>
#include <string_view>

#include "database/journal.h"
#include "files/drawing_writer.h"
#include "files/file_form.h"
#include "platform/file_system.h"
#include "program/program.h"

namespace tav {

namespace {

// The folder the copy goes to: the drawing's own, or the home folder for a drawing never opened
// or saved, or whose folder is gone.
std::string CopyFolder(const Program& p) {
  const FileSystem& files = p.platform.files;
  return !p.drawingFolder.empty() && files.isFolder(p.drawingFolder) ? p.drawingFolder : files.homeFolder();
}

std::size_t HashOfCopy(std::string_view bytes) { return std::hash<std::string_view>()(bytes); }

// Whether `path` is a copy this program wrote and nobody has changed since.
bool OwnCopy(const Program& p, const std::string& path) {
  const auto written = p.sessionEndCopies.find(path);
  if (written == p.sessionEndCopies.end()) return false;
  const std::optional<std::string> bytes = p.platform.files.readFile(path);
  return bytes && HashOfCopy(*bytes) == written->second;
}

// The copy's path in `folder`: the drawing's name less its extension, "-unsaved", a number from
// 2 on when the name is taken by a file that is not this program's own copy, and ".zkd".
std::string CopyPath(const Program& p, const std::string& folder) {
  const std::string_view name = p.drawingName;
  const std::string stem = std::string(name.substr(0, name.rfind('.'))) + "-unsaved";
  std::string path = joinPath(folder, stem + ".zkd");
  for (int n = 2; p.platform.files.exists(path) && !OwnCopy(p, path); ++n)
    path = joinPath(folder, stem + std::to_string(n) + ".zkd");
  return path;
}

}  // namespace

bool UnsavedAtSessionEnd(Program& p) {
  p.sessionEndUnsavedAt.reset();
  return DrawingChanged(p);
}

void AskBeforeSessionEnd(Program& p) { AskSaveChanges(p, PendingAction::SessionEnd); }

bool WaitingForSessionEndAnswer(const Program& p) {
  return p.frmfile.visible && p.pendingAction == PendingAction::SessionEnd;
}

void LetSessionEndUnsaved(Program& p) { p.sessionEndUnsavedAt = p.drawingChanges; }

bool SessionMayEnd(const Program& p) {
  return !DrawingChanged(p) || p.sessionEndUnsavedAt == p.drawingChanges;
}

std::string SaveCopyBeforeSessionEnd(Program& p) {
  const std::string path = CopyPath(p, CopyFolder(p));
  if (!WriteDrawingBytes(p, path, DrawingSaveMode::Whole)) return {};
  // What is on disk now is what a later request may replace.
  const std::optional<std::string> written = p.platform.files.readFile(path);
  if (written) p.sessionEndCopies[path] = HashOfCopy(*written);
  LetSessionEndUnsaved(p);
  return path;
}

}  // namespace tav
