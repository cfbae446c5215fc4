#include "mainwindow/session_end.h"

#include <functional>
#include <string_view>

#include "database/journal.h"
#include "database/recovery_file.h"
#include "database/settings.h"
#include "files/drawing_writer.h"
#include "files/file_form.h"
#include "files/file_names.h"
#include "mainwindow/auto_save.h"
#include "mainwindow/file_menu.h"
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

// The copy's first choice of path in `folder`, less ".zkd": the drawing's name less its
// extension and "-unsaved". A number from 2 on follows it when that name is taken.
std::string CopyStem(const Program& p, const std::string& folder) {
  return joinPath(folder, NameLessExtension(p.drawingName) + "-unsaved");
}

// Replaces the copy this program last wrote for `stem`, as long as it is still that file and
// holds what was written.
bool ReplaceOwnCopy(Program& p, const std::string& stem, const std::string& bytes) {
  const auto own = p.sessionEndCopies.find(stem);
  if (own == p.sessionEndCopies.end()) return false;
  DrawingSettings::SessionEndCopy& copy = own->second;
  FileSystem& files = p.platform.files;
  const std::optional<std::string> there = files.readFile(copy.path);
  if (!there || HashOfCopy(*there) != copy.hash) return false;
  const std::optional<FileIdentity> written = files.replaceSameFile(copy.path, bytes, copy.identity);
  if (!written) return false;
  copy.identity = *written;
  copy.hash = HashOfCopy(bytes);
  return true;
}

// Writes a new copy under the first name of `stem` that no file has, never replacing one: a
// name another program takes at the same moment is passed over for the next.
std::string WriteNewCopy(Program& p, const std::string& stem, const std::string& bytes) {
  constexpr int kMostNumbers = 10000;
  for (int n = 1; n <= kMostNumbers; ++n) {
    const std::string path = stem + (n == 1 ? std::string() : std::to_string(n)) + ".zkd";
    FileIdentity written;
    switch (p.platform.files.writeNewFile(path, bytes, written)) {
      case FileSystem::NewFile::Written:
        p.sessionEndCopies[stem] = {path, written, HashOfCopy(bytes)};
        return path;
      case FileSystem::NewFile::Taken: continue;
      case FileSystem::NewFile::Failed: return {};
    }
  }
  return {};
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

std::string SaveCopyBeforeSessionEnd(Program& p) {
  const std::string stem = CopyStem(p, CopyFolder(p));
  StoreSettingsInHeader(p);
  const std::string bytes = EncodeDrawing(p, DrawingSaveMode::Whole);
  std::string path = ReplaceOwnCopy(p, stem, bytes) ? p.sessionEndCopies.at(stem).path : WriteNewCopy(p, stem, bytes);
  if (!path.empty()) p.sessionEndCopiedAt = p.drawingChanges;
  return path;
}

void KeepWorkWithoutAsking(Program& p) {
  int error = 0;
  if (DrawingChanged(p) && SaveCopyBeforeSessionEnd(p).empty()) WriteRecoveryFileNow(p, error);
}

void EndAtSessionQuit(Program& p) {
  const bool kept = !DrawingChanged(p) || p.sessionEndCopiedAt == p.drawingChanges;
  if (!kept && (p.sessionEndAnsweredAt == p.drawingChanges || SaveCopyBeforeSessionEnd(p).empty())) {
    int error = 0;
    WriteRecoveryFileNow(p, error);
    return CloseProgram(p);
  }
  EndProgram(p);
}

bool KeepWorkBeforeSignalEnd(Program& p) {
  if (!DrawingChanged(p)) return false;
  if (int error = 0; SaveCopyBeforeSessionEnd(p).empty())
    WriteRecoveryFileNow(p, error);
  else
    LetGoOfRecoveryFile(p);
  SaveSettings(p);
  return true;
}

}  // namespace tav
