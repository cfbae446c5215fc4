#include "mainwindow/kept_work.h"

#include <algorithm>
#include <charconv>
#include <cerrno>
#include <string_view>

#include "database/recovery_file.h"
#include "files/drawing_writer.h"
#include "files/file_names.h"
#include "files/kept_record.h"
#include "mainwindow/auto_save.h"
#include "program/program.h"

namespace tav {

namespace {

constexpr std::string_view kSparePrefix = "tavolin-";
constexpr std::string_view kCopySuffix = "-unsaved";
constexpr std::string_view kDrawingExtension = ".zkd";
constexpr std::string_view kKeptIn = "Unsaved work kept in ";
constexpr std::string_view kWrittenNowhere = "Unsaved work could not be written anywhere: ";

// The folder the copy goes to: the drawing's own, or the home folder for a drawing never opened
// or saved, or whose folder is gone.
std::string CopyFolder(const Program& p) {
  const FileSystem& files = p.platform.files;
  return !p.drawingFolder.empty() && files.isFolder(p.drawingFolder) ? p.drawingFolder : files.homeFolder();
}

std::size_t HashOfCopy(std::string_view bytes) { return KeptCopyHash(bytes); }

// The copy's first choice of path in `folder`, less ".zkd": the drawing's name less its
// extension and "-unsaved", after "tavolin-" in a spare place. A number from 2 on follows it when
// that name is taken.
std::string CopyStem(const Program& p, const std::string& folder, bool spare) {
  std::string stem;
  AppendKeptCopyStem(stem, folder, p.drawingName, spare);
  return stem;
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

// Writes a new copy under the first name of `stem` that no file has, never replacing one.
std::string WriteNewCopy(Program& p, const std::string& stem, const std::string& bytes, bool spare) {
  const auto nameOf = [&](int n) {
    std::string path = stem;
    AppendKeptCopyNumber(path, n);
    return path;
  };
  FileIdentity written;
  const std::string path = WriteUnderFirstFreeName(p.platform.files, nameOf, bytes, written, spare);
  if (!path.empty()) p.sessionEndCopies[stem] = {path, written, HashOfCopy(bytes), spare};
  return path;
}

// The copy under `stem`: this program's own replaced, or a new one. Its path, or empty.
std::string WriteCopy(Program& p, const std::string& stem, const std::string& bytes, bool spare) {
  return ReplaceOwnCopy(p, stem, bytes) ? p.sessionEndCopies.at(stem).path : WriteNewCopy(p, stem, bytes, spare);
}

// A new record of kept work in the state folder, under the first free name "kept-N.rec"; its
// path, or empty when the folder has no room for it.
std::string WriteNewRecord(Program& p, const KeptRecord& record) {
  FileSystem& files = p.platform.files;
  const std::string folder = files.stateFolder();
  if (!files.makePrivateFolder(folder)) return {};
  const auto nameOf = [&](int n) {
    std::string name;
    AppendKeptRecordName(name, n);
    return joinPath(folder, name);
  };
  FileIdentity written;
  const std::string path = WriteUnderFirstFreeName(files, nameOf, EncodeKeptRecord(record), written);
  if (!path.empty()) p.recovery.records[path] = {record, files.lockExistingFile(path)};
  return path;
}

// The records name where the work is kept now; see KeepUnsavedDrawing. Each record's lock, held
// while this program runs, tells a start that the work is not left behind: a record written anew
// is another file, locked again. Whether a record names the work as kept now.
bool NoteKeptWork(Program& p, KeptWork& kept, const std::string& session) {
  FileSystem& files = p.platform.files;
  const KeptRecord now{kept.path, p.drawingName, p.drawingFolder, session, kept.identity};
  bool named = false;
  for (auto& [path, own] : p.recovery.records) {
    const KeptRecord updated{now.file, now.name, now.folder, own.kept.session, now.identity};
    if (updated != own.kept && files.writeFileAtomic(path, EncodeKeptRecord(updated))) {
      own.kept = updated;
      own.lock.reset();
      own.lock = files.lockExistingFile(path);
    }
    named = named || own.kept == updated;
    if (!session.empty() && own.kept.session == session) kept.record = path;
  }
  const bool inRecoveryFile = kept.path == p.recovery.path;
  const bool wanted = session.empty() ? !inRecoveryFile && p.recovery.records.empty() : kept.record.empty();
  if (!wanted) return named;
  const std::string record = WriteNewRecord(p, now);
  if (!session.empty()) kept.record = record;
  return named || !record.empty();
}

// Which file the program's own copy at `path` is; none for another file (the recovery file).
FileIdentity IdentityOfCopy(const Program& p, const std::string& path) {
  for (const auto& [stem, copy] : p.sessionEndCopies)
    if (copy.path == path) return copy.identity;
  return {};
}

// The work in a "tavolin-" file of the first spare place that takes it, `skip` aside (the copy's
// folder, found full already). Its path, or empty, with why the first place failed in `error`
// unless that holds a reason already.
std::string WriteSpareCopy(Program& p, const std::string& skip, int& error) {
  FileSystem& files = p.platform.files;
  std::string bytes;
  for (const std::string& folder : SpareFolders(files)) {
    if (folder == skip || !files.isFolder(folder)) continue;
    if (bytes.empty()) {
      StoreSettingsInHeader(p);
      bytes = EncodeDrawing(p, DrawingSaveMode::Whole);
    }
    const std::string path = WriteCopy(p, CopyStem(p, folder, true), bytes, true);
    if (!path.empty()) return path;
    if (error == 0) error = files.lastError() != 0 ? files.lastError() : EIO;
  }
  return {};
}

}  // namespace

std::string SaveCopyBeforeSessionEnd(Program& p) {
  StoreSettingsInHeader(p);
  const std::string path =
      WriteCopy(p, CopyStem(p, CopyFolder(p), false), EncodeDrawing(p, DrawingSaveMode::Whole), false);
  if (!path.empty()) p.sessionEndCopiedAt = p.drawingChanges;
  return path;
}

KeptWork KeepUnsavedDrawing(Program& p, KeepFirst first, const std::string& session) {
  FileSystem& files = p.platform.files;
  KeptWork kept;
  kept.unsaved = true;
  const std::string copyFolder = first == KeepFirst::Copy ? CopyFolder(p) : std::string();
  if (!copyFolder.empty()) {
    kept.path = SaveCopyBeforeSessionEnd(p);
    if (kept.path.empty()) kept.error = files.lastError() != 0 ? files.lastError() : EIO;
  }
  if (kept.path.empty()) {
    if (int error = 0; WriteRecoveryFileNow(p, error))
      kept.path = p.recovery.path;
    else if (kept.error == 0)
      kept.error = error != 0 ? error : EIO;
  }
  bool spare = false;
  if (kept.path.empty()) {
    // A place tried already as the copy's folder has no room either.
    kept.path = WriteSpareCopy(p, copyFolder, kept.error);
    spare = !kept.path.empty();
  }
  if (kept.path.empty()) return kept;
  const bool inRecoveryFile = kept.path == p.recovery.path;
  if (!inRecoveryFile) {
    kept.identity = IdentityOfCopy(p, kept.path);
    p.sessionEndCopiedAt = p.drawingChanges;
  }
  if (NoteKeptWork(p, kept, session) || spare || inRecoveryFile) return kept;
  // No record names the copy (the state folder has no room): a start would never find it. The
  // work goes to a spare place too, where a start finds it by its name; the copy stays.
  int ignored = 0;
  if (std::string found = WriteSpareCopy(p, {}, ignored); !found.empty()) {
    kept.path = std::move(found);
    kept.identity = IdentityOfCopy(p, kept.path);
  }
  return kept;
}

void AppendKeptCopyStem(std::string& out, std::string_view folder, std::string_view drawingName, bool spare) {
  AppendJoinedPath(out, folder, spare ? kSparePrefix : std::string_view());
  out.append(NameStem(drawingName)).append(kCopySuffix);
}

void AppendKeptCopyNumber(std::string& out, int n) {
  if (n != 1) {
    char digits[12];
    out.append(digits, std::size_t(std::to_chars(digits, digits + sizeof digits, n).ptr - digits));
  }
  out.append(kDrawingExtension);
}

std::size_t KeptCopyHash(std::string_view bytes, std::size_t before) {
  std::size_t h = before;
  for (const char c : bytes) h = (h ^ std::size_t(static_cast<unsigned char>(c))) * 1099511628211ull;
  return h;
}

std::string_view KeptWorkWords(bool written) { return written ? kKeptIn : kWrittenNowhere; }

std::string KeptWorkMessage(const KeptWork& kept, const std::string& shownPath) {
  const bool written = !kept.path.empty();
  return std::string(KeptWorkWords(written)) + (written ? shownPath : SystemReason(kept.error));
}

void AdoptKeptFile(Program& p, const std::string& path, const FileIdentity& identity, const std::string& bytes,
                   bool spare) {
  // The stem the keep would write under: the path less ".zkd" and the number after "-unsaved".
  if (!path.ends_with(kDrawingExtension)) return;
  std::string stem = path.substr(0, path.size() - kDrawingExtension.size());
  while (!stem.empty() && stem.back() >= '0' && stem.back() <= '9') stem.pop_back();
  if (!stem.ends_with(kCopySuffix)) return;
  p.sessionEndCopies[stem] = {path, identity, HashOfCopy(bytes), spare};
}

std::vector<std::string> SpareFolders(const FileSystem& files) {
  std::vector<std::string> folders{files.homeFolder()};
  for (const std::string& folder : files.scratchFolders())
    if (std::find(folders.begin(), folders.end(), folder) == folders.end()) folders.push_back(folder);
  return folders;
}

bool IsSpareFileName(const std::string& fileName, const std::string& drawingName, std::string* givenName) {
  std::string_view rest = fileName;
  if (!rest.starts_with(kSparePrefix) || !rest.ends_with(kDrawingExtension)) return false;
  rest.remove_prefix(kSparePrefix.size());
  rest.remove_suffix(kDrawingExtension.size());
  while (!rest.empty() && rest.back() >= '0' && rest.back() <= '9') rest.remove_suffix(1);
  if (!rest.ends_with(kCopySuffix)) return false;
  rest.remove_suffix(kCopySuffix.size());
  if (rest.empty() || (!drawingName.empty() && rest != NameLessExtension(drawingName))) return false;
  if (givenName) *givenName = std::string(rest) + std::string(kDrawingExtension);
  return true;
}

}  // namespace tav
