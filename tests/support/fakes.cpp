#include "fakes.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <ctime>
#include <set>
#include <string_view>

#include "no_coverage.h"

namespace tav::test {

// Font name and underline are ignored. "abc" at size 10 with the default advance is 0.5 x 10 x 3 =
// 15.
float FakeTextMetrics::textWidth(const std::string& utf8, const std::string&, float size, bool) const {
  ++measured;
  return advance * size * float(utf8.size());
}

std::string MemorySettingsStore::get(const std::string& app, const std::string& section,
                                     const std::string& key) const {
  // A missing key reads as an empty string, so an unset key and one set to empty look the same.
  auto it = values.find({app, section, key});
  return it == values.end() ? std::string() : it->second;
}

void MemorySettingsStore::set(const std::string& app, const std::string& section, const std::string& key,
                              const std::string& value) {
  values[{app, section, key}] = value;
}

void RecordingPrinter::setScale(float l, float t, float w, float h) {
  log.push_back("scale " + std::to_string(l) + " " + std::to_string(t) + " " + std::to_string(w) + " " +
                std::to_string(h));
}
void RecordingPrinter::line(float x1, float y1, float x2, float y2) {
  // The pen width and dash state are copied at the call, so a later setDashes does not change what
  // was already recorded.
  lines.push_back({x1, y1, x2, y2, penWidth, dashes, dashOffset});
  log.push_back("line " + std::to_string(x1) + " " + std::to_string(y1) + " " + std::to_string(x2) + " " +
                std::to_string(y2));
}
void RecordingPrinter::point(float x, float y) {
  // A point is kept as a zero-length line.
  points.push_back({x, y, x, y, penWidth});
  log.push_back("point " + std::to_string(x) + " " + std::to_string(y));
}
void RecordingPrinter::ellipticArc(float cx, float cy, float ax, float ay, float ratio, double start, double sweep) {
  curves.push_back({cx, cy, ax, ay, ratio, start, sweep, penWidth, dashes, dashOffset});
  log.push_back("arc " + std::to_string(cx) + " " + std::to_string(cy) + " " + std::to_string(ax) + " " +
                std::to_string(ay) + " " + std::to_string(ratio) + " " + std::to_string(start) + " " +
                std::to_string(sweep));
}
void RecordingPrinter::textOut(int x, int y, const std::string& utf8, const DeviceFont& font) {
  texts.push_back({x, y, utf8, font});
  log.push_back("text " + std::to_string(x) + " " + std::to_string(y) + " " + utf8 + " " + font.face + " " +
                std::to_string(font.height) + " " + std::to_string(font.escapement));
}

// The question is recorded even when a queued answer is given; answers are taken first in, first
// out.
Answer FakeDesktopServices::ask(const std::string& title, const std::string& text, Buttons buttons) {
  questions.push_back({title, text, buttons});
  if (!answers.empty()) {
    const Answer a = answers.front();
    answers.erase(answers.begin());
    return a;
  }
  // With no queued answer, Ok and OkCancel questions get Ok and every other button set gets Yes.
  switch (buttons) {
    case Buttons::Ok:
    case Buttons::OkCancel: return Answer::Ok;
    default: return Answer::Yes;
  }
}

std::string FakeDesktopServices::localTime(std::int64_t nanoseconds) const {
  // Integer division drops the fraction of a second, and gmtime_r gives UTC. The 16-character
  // format fits the 32-byte buffer.
  const std::time_t seconds = std::time_t(nanoseconds / 1'000'000'000);
  std::tm utc{};
  gmtime_r(&seconds, &utc);
  char text[32];
  std::strftime(text, sizeof text, "%Y-%m-%d %H:%M", &utc);
  return text;
}

namespace {
// Paths are taken apart as views: a file dialog asks for folders and files often, and the fuzz
// targets open every input through it.
std::string_view parentOf(std::string_view path) {
  // "/a/b" gives "/a", "/a" gives "/", and a name without a slash gives "", which ends the walk in
  // folders.
  auto slash = path.find_last_of('/');
  if (slash == std::string_view::npos) return "";
  return slash == 0 ? "/" : path.substr(0, slash);
}
// With no slash, npos + 1 wraps to 0, so the whole path is the name.
std::string_view nameOf(std::string_view path) { return path.substr(path.find_last_of('/') + 1); }

// Case-insensitive match of "*" and "?" patterns, as file dialogs do.
bool matches(std::string_view name, std::string_view pattern, size_t i = 0, size_t j = 0) {
  // Backtracking match: a '*' tries every split of the rest. "Plan.DWG" against "*.dwg" succeeds
  // once the star has taken "Plan", with letters compared case-folded.
  if (j == pattern.size()) return i == name.size();
  if (pattern[j] == '*') {
    for (size_t k = i; k <= name.size(); ++k)
      if (matches(name, pattern, k, j + 1)) return true;
    return false;
  }
  if (i == name.size()) return false;
  if (pattern[j] == '?' || std::tolower((unsigned char)pattern[j]) == std::tolower((unsigned char)name[i]))
    return matches(name, pattern, i + 1, j + 1);
  return false;
}
}  // namespace

// Lists the direct subfolder names of a folder, taken from the ancestors of each file and of each
// extra folder. The set removes duplicates and sorts the names.
TAV_NO_COVERAGE std::vector<std::string> MemoryFileSystem::folders(const std::string& folder) const {
  std::set<std::string, std::less<>> out;
  const auto consider = [&](std::string_view path) {
    // Walks up one level at a time and records the child whenever the parent is the asked folder.
    // For "/home" and "/home/user/Documents", "user" is found when path is "/home/user".
    for (std::string_view parent = parentOf(path); !parent.empty(); path = parent, parent = parentOf(path)) {
      if (parent == folder && path != folder && !out.contains(nameOf(path))) out.emplace(nameOf(path));
      // parentOf("/") is "/" again, so without this break the walk would never end.
      if (parent == "/") break;
    }
  };
  // The walk starts at the file's parent, so a file itself is never listed as a folder.
  for (const auto& [path, _] : contents) consider(parentOf(path));
  for (const auto& f : extraFolders) consider(f);
  return {out.begin(), out.end()};
}

TAV_NO_COVERAGE std::vector<std::string> MemoryFileSystem::files(const std::string& folder,
                                                                 const std::string& pattern) const {
  std::vector<std::string> out;
  for (const auto& [path, _] : contents)
    if (parentOf(path) == folder && matches(nameOf(path), pattern)) out.emplace_back(nameOf(path));
  return out;
}

bool MemoryFileSystem::isFolder(const std::string& path) const {
  if (path == "/") return true;
  if (std::find(extraFolders.begin(), extraFolders.end(), path) != extraFolders.end()) return true;
  for (const auto& [p, _] : contents)
    if (p.size() > path.size() && p.compare(0, path.size(), path) == 0 && p[path.size()] == '/') return true;
  return false;
}

bool MemoryFileSystem::exists(const std::string& path) const { return contents.count(path) || isFolder(path); }

std::optional<std::string> MemoryFileSystem::readFile(const std::string& path) const {
  auto it = contents.find(path);
  if (it == contents.end()) return std::nullopt;
  return it->second;
}

std::optional<std::string> MemoryFileSystem::readFileStart(const std::string& path, std::size_t bytes) const {
  auto it = contents.find(path);
  // The failure is reported through error as ENOENT; substr clamps a count larger than the file.
  if (it == contents.end()) return (error = ENOENT), std::nullopt;
  return it->second.substr(0, bytes);
}

std::string MemoryFileSystem::volumeOf(const std::string& path) const {
  // Only a match ending at a '/' or the path's end counts: root "/mnt/a" holds "/mnt/a/x" but not
  // "/mnt/ab". With no root matching, the answer is "/".
  std::string best = "/";
  for (const std::string& root : volumeRoots)
    if (root.size() > best.size() && path.compare(0, root.size(), root) == 0 &&
        (path.size() == root.size() || path[root.size()] == '/'))
      best = root;
  return best;
}

void MemoryFileSystem::runBeforeWrite() {
  if (!beforeNextWrite) return;
  // The hook is moved out and cleared before it runs, so a write made inside it does not run it
  // again, and it may set a new hook.
  const std::function<void()> other = std::move(beforeNextWrite);
  beforeNextWrite = nullptr;
  other();
}

bool MemoryFileSystem::store(const std::string& path, const std::string& bytes) {
  // Checks run in this order and the first failure sets error. A failed store leaves contents,
  // identity and time untouched, so the old bytes survive.
  if (failWrites) return (error = EIO), false;
  if (std::find(unwritableFolders.begin(), unwritableFolders.end(), parentOf(path)) != unwritableFolders.end())
    return (error = EACCES), false;
  if (std::find(fullFolders.begin(), fullFolders.end(), parentOf(path)) != fullFolders.end())
    return (error = ENOSPC), false;
  if (bytes.size() > freeBytes) return (error = ENOSPC), false;  // the part written went to a temporary file
  contents[path] = bytes;
  // Each successful store gives a fresh inode and stamps the clock's time, then moves the clock on
  // one second (10^9 ns).
  identities[path] = FileIdentity{1, nextInode++};
  modified[path] = clock;
  clock += 1'000'000'000;
  return true;
}

bool MemoryFileSystem::writeFileAtomic(const std::string& path, const std::string& bytes) {
  runBeforeWrite();
  return store(path, bytes);
}

bool MemoryFileSystem::removeFile(const std::string& path) {
  // The side maps are cleared whatever the outcome; the result is true only if the file existed.
  identities.erase(path);
  modified.erase(path);
  privateFiles.erase(path);
  return contents.erase(path) > 0;
}

FileSystem::NewFile MemoryFileSystem::writeNewFile(const std::string& path, const std::string& bytes,
                                                   FileIdentity& written) {
  runBeforeWrite();
  // The existence check comes after the hook, so a hook that creates the file makes this fail with
  // EEXIST. An existing folder of that name also counts as taken.
  if (exists(path)) return (error = EEXIST), NewFile::Taken;
  if (!store(path, bytes)) return NewFile::Failed;
  written = identities.at(path);
  return NewFile::Written;
}

FileSystem::NewFile MemoryFileSystem::writePrivateNewFile(const std::string& path, const std::string& bytes,
                                                          FileIdentity& written) {
  const NewFile result = writeNewFile(path, bytes, written);
  // The file is marked private only when it was actually written.
  if (result == NewFile::Written) privateFiles.insert(path);
  return result;
}

std::optional<OwnFile> MemoryFileSystem::ownFile(const std::string& path) const {
  const auto it = identities.find(path);
  // A file counts as its own only if it has an identity and is not listed in notOwn.
  if (it == identities.end() || notOwn.count(path)) return std::nullopt;
  return OwnFile{it->second, privateFiles.count(path) > 0};
}

std::optional<FileIdentity> MemoryFileSystem::replaceSameFile(const std::string& path, const std::string& bytes,
                                                              const FileIdentity& expected) {
  runBeforeWrite();
  const auto now = identities.find(path);
  // The identity is compared after the hook has run. If another write gave the file a new inode,
  // nothing is written and nullopt is returned.
  if (now == identities.end() || now->second != expected || !store(path, bytes)) return std::nullopt;
  return identities.at(path);
}

std::optional<std::int64_t> MemoryFileSystem::modifiedTime(const std::string& path) const {
  const auto it = modified.find(path);
  if (it == modified.end()) return std::nullopt;
  return it->second;
}

namespace {
// The lock holds a reference to the file system's locked set, so the file system must outlive
// every lock it handed out.
class MemoryLock : public FileLock {
 public:
  MemoryLock(std::set<std::string>& locked, std::string path) : locked_(locked), path_(std::move(path)) {}
  ~MemoryLock() override { locked_.erase(path_); }

 private:
  std::set<std::string>& locked_;
  std::string path_;
};
}  // namespace

std::unique_ptr<FileLock> MemoryFileSystem::lockFile(const std::string& path) {
  // A path already locked cannot be locked again. A missing file is created empty, which uses an
  // inode and moves the clock, and if that write fails no lock is given.
  if (locked.count(path)) return nullptr;
  if (!contents.count(path) && !store(path, "")) return nullptr;
  locked.insert(path);
  return std::make_unique<MemoryLock>(locked, path);
}

std::unique_ptr<FileLock> MemoryFileSystem::lockExistingFile(const std::string& path) {
  // Unlike lockFile, this never creates the file and refuses files listed in notOwn.
  if (!contents.count(path) || notOwn.count(path)) return nullptr;
  return lockFile(path);
}

bool MemoryFileSystem::makePrivateFolder(const std::string& folder) {
  if (failFolders) return (error = EACCES), false;
  if (!isFolder(folder)) extraFolders.push_back(folder);
  return true;
}

void MemoryFileSystem::writeFileAtomicLater(const std::string& path, std::string bytes) {
  // When writes are not held, they are made at once through makeLaterWrite, so the hook and the
  // failure rules apply. When held, a second write to the same path replaces the queued bytes and
  // keeps its place in the queue.
  if (!holdLaterWrites) return makeLaterWrite(path, bytes);
  for (auto& waiting : laterWrites)
    if (waiting.first == path) {
      waiting.second = std::move(bytes);
      return;
    }
  laterWrites.emplace_back(path, std::move(bytes));
}

void MemoryFileSystem::makeLaterWrite(const std::string& path, const std::string& bytes) {
  // Only the first failure is kept, and immediate writes feed it too until the next finish.
  if (!writeFileAtomic(path, bytes) && laterWriteError == 0) laterWriteError = error;
}

bool MemoryFileSystem::finishLaterWrites() {
  // Queued writes are made in the order they were asked for. The queue is emptied even when some
  // fail, and the first error is moved into error and reset.
  for (const auto& [path, bytes] : laterWrites) makeLaterWrite(path, bytes);
  laterWrites.clear();
  if (laterWriteError == 0) return true;
  error = laterWriteError;
  laterWriteError = 0;
  return false;
}

}  // namespace tav::test
