#include "mainwindow/recovery_question.h"

#include <algorithm>
#include <optional>

#include "database/journal.h"
#include "database/recovery_file.h"
#include "files/file_form.h"
#include "files/file_result.h"
#include "files/recovery_format.h"
#include "mainwindow/auto_save.h"
#include "platform/desktop_services.h"
#include "platform/file_system.h"
#include "program/focus.h"
#include "program/program.h"

namespace tav {

namespace {

// Lock files whose recovery file is gone and that no program holds.
void RemoveStrayLocks(Program& p, const std::string& folder) {
  FileSystem& files = p.platform.files;
  for (const std::string& name : files.files(folder, "*.zkr.lock")) {
    const std::string lock = joinPath(folder, name);
    if (files.exists(lock.substr(0, lock.size() - RecoveryLockPath("").size()))) continue;
    if (std::unique_ptr<FileLock> held = files.lockFile(lock)) files.removeFile(lock);
  }
}

// The recovery files of the state folder other than this program's own, newest first.
std::vector<std::string> RecoveryFilesNewestFirst(Program& p, const std::string& folder) {
  FileSystem& files = p.platform.files;
  std::vector<std::pair<std::int64_t, std::string>> found;
  for (const std::string& name : files.files(folder, "*.zkr")) {
    const std::string path = joinPath(folder, name);
    if (path != p.recovery.path) found.emplace_back(files.modifiedTime(path).value_or(0), path);
  }
  std::sort(found.begin(), found.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
  std::vector<std::string> paths;
  for (auto& f : found) paths.push_back(std::move(f.second));
  return paths;
}

// The question about a recovery file: its drawing's name (with its folder, the home folder as
// "~"), when it was written, and whether the drawing's saved file is newer.
std::string Question(Program& p, const std::string& path) {
  const FileSystem& files = p.platform.files;
  const std::optional<std::string> bytes = files.readFile(path);
  const std::optional<RecoveryHeader> header = bytes ? ReadRecoveryHeader(*bytes) : std::nullopt;
  const std::int64_t written = files.modifiedTime(path).value_or(0);
  std::string name = path.substr(path.rfind('/') + 1);
  bool older = false;
  if (header) {
    name = header->name;
    if (!header->folder.empty()) {
      const std::string saved = joinPath(header->folder, header->name);
      name = homeShortened(saved, files.homeFolder());
      older = files.modifiedTime(saved).value_or(0) > written;
    }
  }
  return "A drawing was not saved: " + name + ", " + p.platform.desktop.localTime(written) +
         (older ? ", older than its saved file" : "") + ". Recover it?";
}

// Asks about the next recovery file whose lock can be taken; hides the question when none is left.
void AskNext(Program& p) {
  RecoverForm& f = p.frmrecover;
  FileSystem& files = p.platform.files;
  f.asked.clear();
  f.askedLock.reset();
  while (!f.waiting.empty()) {
    const std::string path = f.waiting.front();
    f.waiting.erase(f.waiting.begin());
    std::unique_ptr<FileLock> lock = files.lockFile(RecoveryLockPath(path));
    if (!lock) continue;  // a running program's, or another start asks about it
    if (!files.exists(path)) {
      files.removeFile(RecoveryLockPath(path));  // removed since it was listed
      continue;
    }
    f.asked = path;
    f.askedLock = std::move(lock);
    f.Label1.caption = Question(p, path);
    f.Show();
    f.focus = "Command1";
    return;
  }
  f.visible = false;
  SetFocus(p, "pic1");
}

}  // namespace

void OfferRecoveredDrawings(Program& p) {
  const std::string folder = p.platform.files.stateFolder();
  if (!p.platform.files.isFolder(folder)) return;
  RemoveStrayLocks(p, folder);
  p.frmrecover.waiting = RecoveryFilesNewestFirst(p, folder);
  AskNext(p);
}

namespace frmrecover {

void Command1_Click(Program& p) {
  RecoverForm& f = p.frmrecover;
  if (f.asked.empty()) return;
  const FileResult result = ReadRecoveryFile(p, f.asked);
  if (result != FileResult::Done) {
    p.frmMain.entry.text = std::string(FileResultMessage(result));
    return AskNext(p);
  }
  // The file is this program's own from now on: it holds the drawing as recovered.
  LetGoOfRecoveryFile(p);
  p.recovery = RecoveryFile{f.asked, std::move(f.askedLock)};
  p.autoSavedAtChange = p.drawingChanges;
  // Save Drawing shows the drawing's own folder, and proposes its file there.
  FileSystem& files = p.platform.files;
  if (!p.drawingFolder.empty() && files.isFolder(p.drawingFolder)) {
    p.wkDirDrawing = p.drawingFolder;
    p.wkDriveDrawing = files.volumeOf(p.drawingFolder);
  }
  SayIfOpenInAnotherProgram(p);
  f.waiting.clear();
  AskNext(p);
}

void Command2_Click(Program& p) {
  if (!p.frmrecover.asked.empty()) AskNext(p);
}

void Command3_Click(Program& p) {
  RecoverForm& f = p.frmrecover;
  if (f.asked.empty()) return;
  FileSystem& files = p.platform.files;
  files.removeFile(f.asked);
  files.removeFile(RecoveryLockPath(f.asked));
  AskNext(p);
}

void Form_Unload(Program& p, int&) {
  p.frmrecover.waiting.clear();
  AskNext(p);
}

const EventTable& Events() {
  static const EventTable rows = {
      {"Form", Event::Unload, Form_Unload},
      {"Command1", Event::Click, Command1_Click},
      {"Command2", Event::Click, Command2_Click},
      {"Command3", Event::Click, Command3_Click},
  };
  return rows;
}

}  // namespace frmrecover

}  // namespace tav
