#include "mainwindow/kept_offers.h"

#include <algorithm>
#include <map>
#include <set>

#include "database/journal.h"
#include "database/recovery_file.h"
#include "files/kept_record.h"
#include "files/recovery_format.h"
#include "mainwindow/auto_save.h"
#include "mainwindow/kept_work.h"
#include "platform/file_system.h"
#include "program/program.h"

namespace tav {

namespace {

std::string NameOf(const std::string& path) { return path.substr(path.rfind('/') + 1); }

// A record of the state folder that reads, and whether the program that wrote it still runs.
struct ReadRecord {
  std::string path;
  KeptRecord kept;
  bool held = false;
};

std::vector<ReadRecord> ReadRecords(Program& p) {
  FileSystem& files = p.platform.files;
  const std::string state = files.stateFolder();
  std::vector<ReadRecord> out;
  for (const std::string& name : files.files(state, "kept-*.rec")) {
    const std::string path = joinPath(state, name);
    const std::optional<std::string> bytes = files.readFile(path);
    std::optional<KeptRecord> kept = bytes ? DecodeKeptRecord(*bytes) : std::nullopt;
    if (!kept || !kept->file.starts_with('/')) continue;  // no record of this program's: left alone
    // A lock that can be taken belongs to no running program; taking it only to look lets go at once.
    const bool held = !files.lockExistingFile(path);
    out.push_back({path, std::move(*kept), held});
  }
  return out;
}

// Whether a file that holds kept work is the file `identity` names, this user's, and begins with
// a drawing header; `alone`: no one else may read or write it either. Only the header is read:
// the whole file only when the user opens it.
bool KeptDrawingFile(FileSystem& files, const std::string& path, const std::optional<FileIdentity>& identity,
                     bool alone, FileIdentity& found) {
  const std::optional<OwnFile> own = files.ownFile(path);
  if (!own || (identity && own->identity != *identity) || (alone && !own->ownerOnly)) return false;
  found = own->identity;
  return StartsWithDrawingHeader([&](std::size_t bytes) { return files.readFileStart(path, bytes); });
}

bool IsRecoveryFile(Program& p, const std::string& path) {
  const std::string state = p.platform.files.stateFolder();
  return path.starts_with(state + "/") && path.ends_with(".zkr") &&
         path.find('/', state.size() + 1) == std::string::npos;
}

// What a record's file offers. A record whose file is gone, or is another file than the one
// written, names nothing any more and is removed.
std::optional<KeptOffer> OfferOf(Program& p, const ReadRecord& r) {
  FileSystem& files = p.platform.files;
  KeptOffer offer;
  offer.path = r.kept.file;
  offer.name = r.kept.name;
  offer.folder = r.kept.folder;
  offer.records = {r.path};
  offer.written = files.modifiedTime(offer.path).value_or(0);
  if (IsRecoveryFile(p, offer.path)) {
    offer.recoveryFile = true;
    if (files.exists(offer.path)) return offer;
  } else {
    if (KeptDrawingFile(files, offer.path, r.kept.identity, false, offer.identity)) {
      offer.spare = IsSpareFileName(NameOf(offer.path), offer.name);
      return offer;
    }
    const std::optional<OwnFile> own = files.ownFile(offer.path);
    if (own && own->identity == r.kept.identity) return std::nullopt;  // still that file: damaged, kept
  }
  files.removeFile(r.path);
  return std::nullopt;
}

// Adds an offer, or the records of one of the same file found before.
void AddOffer(std::vector<KeptOffer>& offers, KeptOffer offer) {
  const auto same =
      std::find_if(offers.begin(), offers.end(), [&](const KeptOffer& o) { return o.path == offer.path; });
  if (same == offers.end())
    offers.push_back(std::move(offer));
  else
    same->records.insert(same->records.end(), offer.records.begin(), offer.records.end());
}

// Lock files whose recovery file is gone and that no program holds.
void RemoveStrayLocks(Program& p, const std::string& folder) {
  FileSystem& files = p.platform.files;
  for (const std::string& name : files.files(folder, "*.zkr.lock")) {
    const std::string lock = joinPath(folder, name);
    if (files.exists(lock.substr(0, lock.size() - RecoveryLockPath("").size()))) continue;
    if (std::unique_ptr<FileLock> held = files.lockFile(lock)) files.removeFile(lock);
  }
}

// The recovery files of the state folder other than this program's own.
void AddRecoveryFiles(Program& p, std::vector<KeptOffer>& offers) {
  FileSystem& files = p.platform.files;
  const std::string folder = files.stateFolder();
  if (!files.isFolder(folder)) return;
  RemoveStrayLocks(p, folder);
  for (const std::string& name : files.files(folder, "*.zkr")) {
    const std::string path = joinPath(folder, name);
    if (path == p.recovery.path) continue;
    KeptOffer offer;
    offer.path = path;
    offer.recoveryFile = true;
    offer.written = files.modifiedTime(path).value_or(0);
    offers.push_back(std::move(offer));
  }
}

// The "tavolin-" files of the spare places that no record names (`named`).
void AddSpareFiles(Program& p, const std::set<std::string>& named, std::vector<KeptOffer>& offers) {
  FileSystem& files = p.platform.files;
  for (const std::string& folder : SpareFolders(files)) {
    for (const std::string& name : files.files(folder, "tavolin-*.zkd")) {
      KeptOffer offer;
      offer.path = joinPath(folder, name);
      offer.spare = true;
      if (named.count(offer.path) || !IsSpareFileName(name, "", &offer.name)) continue;
      if (!KeptDrawingFile(files, offer.path, std::nullopt, true, offer.identity)) continue;
      offer.written = files.modifiedTime(offer.path).value_or(0);
      offers.push_back(std::move(offer));
    }
  }
}

void RemoveRecords(FileSystem& files, const KeptOffer& offer) {
  for (const std::string& record : offer.records) files.removeFile(record);
}

// A kept drawing file opened: see TakeOffer.
FileResult TakeDrawingFile(Program& p, const KeptOffer& offer) {
  FileSystem& files = p.platform.files;
  const std::optional<std::string> bytes = files.readFile(offer.path);
  const std::optional<OwnFile> own = files.ownFile(offer.path);
  if (!bytes || !own || own->identity != offer.identity) return FileResult::NotRead;
  if (FileResult result = OpenAsUnsaved(p, *bytes, offer.name, offer.folder); result != FileResult::Done) return result;
  RemoveRecords(files, offer);
  if (int error = 0; offer.spare && WriteRecoveryFileNow(p, error)) {
    files.removeFile(offer.path);
    return FileResult::Done;
  }
  AdoptKeptFile(p, offer.path, offer.identity, *bytes, offer.spare);
  return FileResult::Done;
}

// A recovery file opened: see TakeOffer.
FileResult TakeRecoveryFile(Program& p, const KeptOffer& offer, std::vector<std::unique_ptr<FileLock>>& locks) {
  if (locks.empty()) return FileResult::NotRead;
  if (FileResult result = ReadRecoveryFile(p, offer.path); result != FileResult::Done) return result;
  // The file is this program's own from now on: it holds the drawing as recovered.
  LetGoOfRecoveryFile(p);
  p.recovery.path = offer.path;
  p.recovery.lock = std::move(locks.front());
  p.autoSavedAtChange = p.drawingChanges;
  RemoveRecords(p.platform.files, offer);
  return FileResult::Done;
}

}  // namespace

std::vector<KeptOffer> FindLeftWork(Program& p) {
  std::vector<KeptOffer> offers;
  AddRecoveryFiles(p, offers);
  std::set<std::string> named;
  for (const ReadRecord& r : ReadRecords(p)) {
    named.insert(r.kept.file);
    if (r.held) continue;
    // A recovery file offers itself.
    if (std::optional<KeptOffer> offer = OfferOf(p, r); offer && !offer->recoveryFile)
      AddOffer(offers, std::move(*offer));
  }
  AddSpareFiles(p, named, offers);
  std::stable_sort(offers.begin(), offers.end(),
                   [](const KeptOffer& a, const KeptOffer& b) { return a.written > b.written; });
  return offers;
}

std::optional<KeptOffer> FindSessionWork(Program& p, const std::string& session) {
  if (session.empty()) return std::nullopt;
  std::vector<KeptOffer> offers;
  for (const ReadRecord& r : ReadRecords(p))
    if (!r.held && r.kept.session == session)
      if (std::optional<KeptOffer> offer = OfferOf(p, r)) AddOffer(offers, std::move(*offer));
  if (offers.empty()) return std::nullopt;
  return *std::max_element(offers.begin(), offers.end(),
                           [](const KeptOffer& a, const KeptOffer& b) { return a.written < b.written; });
}

bool LockOffer(Program& p, const KeptOffer& offer, std::vector<std::unique_ptr<FileLock>>& locks) {
  FileSystem& files = p.platform.files;
  locks.clear();
  if (offer.recoveryFile) {
    const std::string lockPath = RecoveryLockPath(offer.path);
    std::unique_ptr<FileLock> lock = files.lockFile(lockPath);
    if (!lock) return false;  // a running program's, or another start asks about it
    if (!files.exists(offer.path)) {
      files.removeFile(lockPath);  // removed since it was listed
      return false;
    }
    locks.push_back(std::move(lock));
  }
  std::vector<std::string> lockPaths = offer.records;
  if (!offer.recoveryFile && offer.records.empty()) lockPaths.push_back(offer.path);
  for (const std::string& path : lockPaths) {
    std::unique_ptr<FileLock> lock = files.lockExistingFile(path);
    if (!lock) {
      locks.clear();
      return false;
    }
    locks.push_back(std::move(lock));
  }
  return true;
}

FileResult TakeOffer(Program& p, const KeptOffer& offer, std::vector<std::unique_ptr<FileLock>>& locks) {
  const FileResult result = offer.recoveryFile ? TakeRecoveryFile(p, offer, locks) : TakeDrawingFile(p, offer);
  if (result != FileResult::Done) return result;
  // Save Drawing shows the drawing's own folder, and proposes its file there.
  FileSystem& files = p.platform.files;
  if (!p.drawingFolder.empty() && files.isFolder(p.drawingFolder)) {
    p.wkDirDrawing = p.drawingFolder;
    p.wkDriveDrawing = files.volumeOf(p.drawingFolder);
  }
  SayIfOpenInAnotherProgram(p);
  return FileResult::Done;
}

void DeleteOffer(Program& p, const KeptOffer& offer) {
  FileSystem& files = p.platform.files;
  if (offer.recoveryFile) {
    files.removeFile(offer.path);
    files.removeFile(RecoveryLockPath(offer.path));
  } else if (const std::optional<OwnFile> own = files.ownFile(offer.path); own && own->identity == offer.identity) {
    files.removeFile(offer.path);
  }
  RemoveRecords(files, offer);
}

}  // namespace tav
