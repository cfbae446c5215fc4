#include "qt/crash_keeper.h"

#include <fcntl.h>
#include <limits.h>
#include <signal.h>
#include <string.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <charconv>
#include <string>
#include <string_view>
#include <vector>

#include "database/journal.h"
#include "files/drawing_writer.h"
#include "files/kept_record.h"
#include "files/recovery_format.h"
#include "mainwindow/kept_work.h"
#include "platform/file_system.h"
#include "program/program.h"
#include "qt/ending_signals.h"
#include "qt/posix_files.h"

// Everything below that runs inside the handler reads the Program and the buffers made at the
// start, and calls the system directly. The buffers are std::strings reserved once: appending
// within what a string has reserved never allocates, so the encoders the rest of the program
// writes its files with (AppendDrawingRecords, AppendRecoveryHeader, AppendKeptRecord, the names
// of copies and records) fill them here as well. Every path is built only after its parts are
// known to fit.

namespace tav {

namespace {

constexpr int kFatalSignals[] = {SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT};
constexpr std::size_t kSignalCount = std::size(kFatalSignals);
constexpr std::size_t kStackBytes = std::size_t(256) << 10;
// The bytes are written out once they pass this; the buffer holds them and one more record, or a
// recovery file's head and its first record.
constexpr std::size_t kSpillBytes = std::size_t(64) << 10;
constexpr std::size_t kByteRoom = kSpillBytes + 2 * kMostEntityRecordBytes + 256;
constexpr std::size_t kPathRoom = 2 * PATH_MAX + 256;
constexpr int kMostTemporaries = 100;

}  // namespace

struct CrashKeeper::State {
  const Program* p = nullptr;
  // Looked up when the keeper is made: the environment does not change while the program runs.
  std::string home, state;
  std::vector<std::string> spareFolders;
  std::string bytes, path, temporary, scratch, kept;  // reserved, never grown
  std::vector<char> stack;
  stack_t stackBefore{};
  struct sigaction before[kSignalCount] = {};
  std::atomic<pid_t> thread{0};  // the thread that handles the first signal
  std::atomic<int> first{0};     // that signal
  // A temporary file of the handler's may be there under crash->temporary: a fault inside the
  // handler removes it before it ends the program.
  std::atomic<bool> temporaryMade{false};
};

namespace {

CrashKeeper::State* crash = nullptr;  // the installed keeper's state

// Whether `more` bytes fit into a reserved buffer beside what it holds.
bool Fits(const std::string& buffer, std::size_t more) { return buffer.size() + more <= buffer.capacity(); }

void AppendNumber(std::string& out, long n) {
  char digits[24];
  out.append(digits, std::size_t(std::to_chars(digits, digits + sizeof digits, n).ptr - digits));
}

bool IsFolder(const std::string& path) {
  struct stat st {};
  return !path.empty() && stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

bool Exists(const std::string& path) {
  struct stat st {};
  return lstat(path.c_str(), &st) == 0 || errno != ENOENT;
}

FileIdentity IdentityOfStat(const struct stat& st) { return {std::uint64_t(st.st_dev), std::uint64_t(st.st_ino)}; }

// What a new file is filled with: the drawing as a drawing file, or as a recovery file (its head
// first); or the bytes of the buffer as they are.
enum class Content { Drawing, RecoveryFile, Bytes };

// Writes the buffer out once it holds enough.
struct Spill {
  int fd;
  bool written = true;
};
void SpillBytes(std::string& out, void* context) {
  Spill& spill = *static_cast<Spill*>(context);
  if (out.size() < kSpillBytes) return;
  spill.written = spill.written && posix::WriteAll(spill.fd, out);
  out.clear();
}

bool Fill(int fd, const void* context) {
  const Content content = *static_cast<const Content*>(context);
  std::string& out = crash->bytes;
  if (content == Content::Bytes) return posix::WriteAll(fd, out);
  const Program& p = *crash->p;
  out.clear();
  if (content == Content::RecoveryFile) AppendRecoveryHeader(out, p.drawingName, p.drawingFolder);
  Spill spill{fd};
  AppendDrawingRecords(out, p, DrawingHeaderOf(p), DrawingSaveMode::Whole, -1, {SpillBytes, &spill});
  const bool written = spill.written && posix::WriteAll(fd, out);
  out.clear();
  return written;
}

// A new file of `folder` holding the content, under a temporary name no other file has. Its name
// is in crash->temporary.
bool WriteTemporary(std::string_view folder, mode_t mode, const Content& content, FileIdentity& written) {
  std::string& temporary = crash->temporary;
  if (folder.size() + 64 > temporary.capacity()) {
    errno = ENAMETOOLONG;
    return false;
  }
  for (int k = 0; k < kMostTemporaries; ++k) {
    temporary.clear();
    AppendJoinedPath(temporary, folder, ".tavolin-crash-");
    AppendNumber(temporary, long(getpid()));
    temporary += '-';
    AppendNumber(temporary, k);
    temporary.append(".part");
    crash->temporaryMade = true;
    const FileSystem::NewFile made = posix::WriteExclusiveBy(temporary.c_str(), mode, {Fill, &content}, written);
    if (made == FileSystem::NewFile::Written) return true;
    crash->temporaryMade = false;
    if (made == FileSystem::NewFile::Failed) return false;
  }
  errno = EEXIST;
  return false;
}

// The temporary file has taken its name, or goes.
void TemporaryNamed() { crash->temporaryMade = false; }
void DropTemporary() {
  const int error = errno;
  unlink(crash->temporary.c_str());
  crash->temporaryMade = false;
  errno = error;
}

// The folder part of a path, into crash->scratch.
const std::string& FolderOf(std::string_view path) {
  std::string& folder = crash->scratch;
  folder.clear();
  const std::size_t slash = path.rfind('/');
  folder.append(slash == 0 ? std::string_view("/") : path.substr(0, slash == std::string_view::npos ? 0 : slash));
  return folder;
}

// Replaces `target` with the content through a temporary file renamed over it, only while it is
// still the file `expected` (none expected: any file or none).
bool ReplaceFile(const std::string& target, const FileIdentity* expected, mode_t mode, Content content,
                 FileIdentity& written) {
  if (target.size() + 64 > crash->scratch.capacity()) return false;
  const std::string& folder = FolderOf(target);
  if (!WriteTemporary(folder, mode, content, written)) return false;
  struct stat st {};
  const bool same = !expected || (lstat(target.c_str(), &st) == 0 && IdentityOfStat(st) == *expected);
  if (same && rename(crash->temporary.c_str(), target.c_str()) == 0) {
    TemporaryNamed();
    return true;
  }
  if (!same) errno = EEXIST;
  DropTemporary();
  return false;
}

// The names a new file takes, from the first one (n = 1) on: a copy of the drawing in a folder, or
// a record of the state folder. Into crash->path.
struct Names {
  std::string_view folder;
  bool spare = false;
  bool record = false;
};
void NameOf(const Names& names, int n) {
  std::string& path = crash->path;
  path.clear();
  if (names.record) {
    AppendJoinedPath(path, names.folder, "");
    AppendKeptRecordName(path, n);
  } else {
    AppendKeptCopyStem(path, names.folder, crash->p->drawingName, names.spare);
    AppendKeptCopyNumber(path, n);
  }
}

// The content in a new file under the first of its names that no file has, never replacing one:
// written under a temporary name first, then linked to the name (or renamed to it where the file
// system has no links, never over a file). Its name is in crash->path.
bool WriteNewFile(const Names& names, mode_t mode, Content content, FileIdentity& written) {
  if (names.folder.size() + crash->p->drawingName.size() + 64 > crash->path.capacity()) {
    errno = ENAMETOOLONG;
    return false;
  }
  if (!WriteTemporary(names.folder, mode, content, written)) return false;
  const char* temporary = crash->temporary.c_str();
  for (int n = 1; n <= kMostFreeNameNumbers; ++n) {
    NameOf(names, n);
    if (Exists(crash->path)) continue;
    if (link(temporary, crash->path.c_str()) == 0) {
      DropTemporary();
      return true;
    }
    if (errno == EEXIST) continue;
    if (renameat2(AT_FDCWD, temporary, AT_FDCWD, crash->path.c_str(), RENAME_NOREPLACE) == 0) {
      TemporaryNamed();
      return true;
    }
    if (errno != EEXIST) break;
  }
  DropTemporary();
  return false;
}

// The copy this program wrote last of the drawing under the copy's stem (in crash->path), while it
// is still that file and holds what was written: its bytes are read and hashed part by part.
const DrawingSettings::SessionEndCopy* OwnCopy() {
  for (const auto& [stem, copy] : crash->p->sessionEndCopies) {
    if (stem != crash->path) continue;
    struct stat st {};
    if (lstat(copy.path.c_str(), &st) != 0 || IdentityOfStat(st) != copy.identity) return nullptr;
    const int fd = open(copy.path.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0) return nullptr;
    std::string& part = crash->bytes;
    std::size_t hash = kKeptCopyHashStart;
    ssize_t n = 0;
    do {
      part.resize(part.capacity());
      n = read(fd, part.data(), part.size());
      if (n > 0) hash = KeptCopyHash(std::string_view(part.data(), std::size_t(n)), hash);
    } while (n > 0 || (n < 0 && errno == EINTR));
    part.clear();
    close(fd);
    return n == 0 && hash == copy.hash ? &copy : nullptr;
  }
  return nullptr;
}

// Where the work went: its path (empty for nowhere; held in crash->kept), which file it is, and
// why the first place that could not take it failed.
struct Kept {
  std::string_view path;
  FileIdentity identity;
  int error = 0;
  bool spare = false;
  bool recoveryFile = false;

  void keptIn(std::string_view written) {
    crash->kept.assign(written.substr(0, crash->kept.capacity()));
    path = crash->kept;
  }
};

void NoteFailure(Kept& kept) {
  if (kept.error == 0) kept.error = errno != 0 ? errno : EIO;
}

// The copy beside the drawing (in the home folder for a drawing never opened or saved, or whose
// folder is gone): its own copy replaced, or a new one.
bool WriteCopy(Kept& kept, const std::string& folder) {
  const Program& p = *crash->p;
  if (folder.size() + p.drawingName.size() + 64 > crash->path.capacity()) {
    errno = ENAMETOOLONG;
    return false;
  }
  crash->path.clear();
  AppendKeptCopyStem(crash->path, folder, p.drawingName, false);
  if (const DrawingSettings::SessionEndCopy* own = OwnCopy()) {
    struct stat st {};
    const mode_t mode = lstat(own->path.c_str(), &st) == 0 ? st.st_mode & 07777 : 0666;
    if (ReplaceFile(own->path, &own->identity, mode, Content::Drawing, kept.identity)) {
      kept.keptIn(own->path);
      return true;
    }
  }
  if (!WriteNewFile({folder}, 0666, Content::Drawing, kept.identity)) return false;
  kept.keptIn(crash->path);
  return true;
}

// A "tavolin-" file of the first spare place that takes it, `skip` aside.
bool WriteSpareCopy(Kept& kept, const std::string& skip) {
  for (const std::string& folder : crash->spareFolders) {
    if (folder == skip || !IsFolder(folder)) continue;
    if (WriteNewFile({folder, true}, 0600, Content::Drawing, kept.identity)) {
      kept.keptIn(crash->path);
      kept.spare = true;
      return true;
    }
    NoteFailure(kept);
  }
  return false;
}

// The state folder made, private, with the folders above it.
bool MakeStateFolder() {
  std::string& folder = crash->scratch;
  if (crash->state.size() >= folder.capacity()) return false;
  folder.assign(crash->state);
  for (std::size_t k = 1; k < folder.size(); ++k) {
    if (folder[k] != '/') continue;
    folder[k] = '\0';
    mkdir(folder.c_str(), 0700);
    folder[k] = '/';
  }
  mkdir(folder.c_str(), 0700);
  return IsFolder(crash->state);
}

// The records name where the work is kept now: each record this program wrote is brought up to
// date, under its own session, and a new one is written when there is none and the work is not in
// the recovery file, which names itself. Whether a record names the work.
bool NoteKeptWork(const Kept& kept) {
  const Program& p = *crash->p;
  std::string& bytes = crash->bytes;
  const auto record = [&](std::string_view session) {
    bytes.clear();
    if (!Fits(bytes, 160 + 2 * (kept.path.size() + p.drawingName.size() + p.drawingFolder.size() + session.size())))
      return false;
    AppendKeptRecord(bytes, kept.path, p.drawingName, p.drawingFolder, session, kept.identity);
    return true;
  };
  bool named = false;
  for (const auto& [path, own] : p.recovery.records) {
    FileIdentity written;
    named = (record(own.kept.session) && ReplaceFile(path, nullptr, 0600, Content::Bytes, written)) || named;
  }
  if (kept.recoveryFile || !p.recovery.records.empty()) return named;
  FileIdentity written;
  return (MakeStateFolder() && record("") &&
          WriteNewFile({crash->state, false, true}, 0600, Content::Bytes, written)) ||
         named;
}

// Once the work is in a file of its own, the recovery file and its lock file go.
void ReleaseRecoveryFile() {
  const std::string& recovery = crash->p->recovery.path;
  if (recovery.empty()) return;
  unlink(recovery.c_str());
  std::string& lock = crash->scratch;
  if (recovery.size() + 8 > lock.capacity()) return;
  lock.assign(recovery);
  lock.append(".lock");
  unlink(lock.c_str());
}

// Where the work went, on standard error, in one write.
void Say(const Kept& kept) {
  std::string& line = crash->bytes;
  line.clear();
  line.append("tavolin: ").append(KeptWorkWords(!kept.path.empty()));
  const char* reason = strerrordesc_np(kept.error);
  const std::string_view what = !kept.path.empty() ? kept.path : reason ? std::string_view(reason) : "unknown error";
  if (!Fits(line, what.size() + 1)) return;
  line.append(what) += '\n';
  posix::WriteAll(STDERR_FILENO, line);
}

// Keeps the unsaved work as a signal that ends the program from outside keeps it.
void KeepWork() {
  const Program& p = *crash->p;
  if (!DrawingChanged(p)) return;
  Kept kept;
  errno = 0;
  const std::string& copyFolder = IsFolder(p.drawingFolder) ? p.drawingFolder : crash->home;
  if (!WriteCopy(kept, copyFolder)) NoteFailure(kept);
  if (kept.path.empty() && !p.recovery.path.empty()) {
    FileIdentity written;
    if (ReplaceFile(p.recovery.path, nullptr, 0600, Content::RecoveryFile, written)) {
      kept.keptIn(p.recovery.path);
      kept.recoveryFile = true;
    } else {
      NoteFailure(kept);
    }
  }
  if (kept.path.empty()) WriteSpareCopy(kept, copyFolder);
  if (!kept.path.empty() && !NoteKeptWork(kept) && !kept.spare && !kept.recoveryFile) {
    // No record names the copy: a start would never find it. The work goes to a spare place too,
    // where a start finds it by its name; the copy stays.
    Kept spare;
    if (WriteSpareCopy(spare, {})) kept = spare;
  }
  if (!kept.path.empty() && !kept.recoveryFile) ReleaseRecoveryFile();
  Say(kept);
}

void OnFatalSignal(int number, siginfo_t* info, void*) {
  const pid_t self = gettid();
  pid_t none = 0;
  if (!crash->thread.compare_exchange_strong(none, self)) {
    if (none != self) {
      for (;;) pause();  // the thread that handles the first signal ends the program
    }
    // Inside the handler: a fault ends the program by the first signal; a signal sent meanwhile
    // waits, as it would have had it been the first's.
    if (info && info->si_code <= 0) return;
    if (crash->temporaryMade) unlink(crash->temporary.c_str());
    const int first = crash->first.load();
    EndingSignals::EndWith(first != 0 ? first : number);
  }
  crash->first = number;
  KeepWork();
  EndingSignals::EndWith(number);
}

}  // namespace

CrashKeeper::CrashKeeper(const Program& p, const FileSystem& files) : state_(std::make_unique<State>()) {
  State& s = *state_;
  s.p = &p;
  s.home = files.homeFolder();
  s.state = files.stateFolder();
  s.spareFolders = SpareFolders(files);
  s.bytes.reserve(kByteRoom);
  for (std::string* path : {&s.path, &s.temporary, &s.scratch, &s.kept}) path->reserve(kPathRoom);
  s.stack.resize(kStackBytes);
  crash = &s;

  stack_t stack{};
  stack.ss_sp = s.stack.data();
  stack.ss_size = s.stack.size();
  sigaltstack(&stack, &s.stackBefore);
  struct sigaction action {};
  action.sa_sigaction = OnFatalSignal;
  sigemptyset(&action.sa_mask);
  action.sa_flags = SA_SIGINFO | SA_ONSTACK;
  for (std::size_t k = 0; k < kSignalCount; ++k) sigaction(kFatalSignals[k], &action, &s.before[k]);
}

CrashKeeper::~CrashKeeper() {
  for (std::size_t k = 0; k < kSignalCount; ++k) sigaction(kFatalSignals[k], &state_->before[k], nullptr);
  sigaltstack(&state_->stackBefore, nullptr);
  crash = nullptr;
}

}  // namespace tav
