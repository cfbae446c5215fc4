/*
 * Lists volumes and folder entries through QStorageInfo and std::filesystem, reads files directly,
 * and sends writes, locks and private folders to the posix helpers. Each such helper call clears
 * errno first and passes its result through noted, which stores errno (or EIO when none was set)
 * in lastError_ only on failure, so lastError tells why the latest noted call failed. Writes asked
 * for later go to the LaterWrites object, whose error is collected only by finishLaterWrites.
 */
#include "qt/qt_file_system.h"

#include <QCoreApplication>
#include <QDir>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QStorageInfo>
#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "qt/posix_files.h"

namespace tav {

namespace fs = std::filesystem;

namespace {
QString qs(const std::string& s) { return QString::fromStdString(s); }
std::string ss(const QString& s) { return s.toStdString(); }

// The names of the entries of a folder that pass a test, sorted. A folder that cannot be read
// gives what could be read before the error.
template <typename Keep>
std::vector<std::string> entriesOf(const std::string& folder, Keep keep) {
  std::vector<std::string> out;
  std::error_code ec;
  // Opening or advancing stops at the first error, so a folder that fails partway keeps the names
  // already collected, and one that cannot be opened gives an empty list.
  for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec))
    if (keep(*it)) out.push_back(it->path().filename().string());
  std::sort(out.begin(), out.end());
  return out;
}
}  // namespace

std::vector<std::string> QtFileSystem::volumes() const {
  // "/" is always first: the find below keeps a volume mounted at "/" from being added twice, and
  // the sort starts after it, so mounts "/home", "/", "/boot" give {"/", "/boot", "/home"}.
  std::vector<std::string> out{"/"};
  for (const QStorageInfo& v : QStorageInfo::mountedVolumes()) {
    const std::string root = ss(v.rootPath());
    // A bind-mounted file is listed as a volume too: only folders can be volume roots here.
    if (v.isValid() && v.isReady() && isFolder(root) && std::find(out.begin(), out.end(), root) == out.end())
      out.push_back(root);
  }
  std::sort(out.begin() + 1, out.end());
  return out;
}

std::string QtFileSystem::volumeOf(const std::string& path) const {
  const QStorageInfo v(qs(path));
  // A path QStorageInfo cannot place is counted on the root volume.
  return v.isValid() ? ss(v.rootPath()) : "/";
}

std::vector<std::string> QtFileSystem::folders(const std::string& folder) const {
  return entriesOf(folder, [](const fs::directory_entry& e) {
    std::error_code ec;
    return e.is_directory(ec);
  });
}

std::vector<std::string> QtFileSystem::files(const std::string& folder, const std::string& pattern) const {
  // The pattern's wildcards, compared without letter case as the file patterns expect ("*.zkd"
  // finds "A.ZKD"), made into expressions once for the whole folder rather than for each file.
  std::vector<QRegularExpression> filters;
  for (const QString& filter : QDir::nameFiltersFromString(qs(pattern)))
    filters.emplace_back(QRegularExpression::wildcardToRegularExpression(filter),
                         QRegularExpression::CaseInsensitiveOption);
  // With no filters, any_of is false for every file, so an empty pattern lists nothing.
  return entriesOf(folder, [&](const fs::directory_entry& e) {
    std::error_code ec;
    if (!e.is_regular_file(ec)) return false;
    const QString name = qs(e.path().filename().string());
    return std::any_of(filters.begin(), filters.end(), [&](const QRegularExpression& f) { return f.match(name).hasMatch(); });
  });
}

bool QtFileSystem::isFolder(const std::string& path) const {
  std::error_code ec;
  return fs::is_directory(path, ec);
}

bool QtFileSystem::exists(const std::string& path) const {
  std::error_code ec;
  return fs::exists(path, ec);
}

std::optional<std::string> QtFileSystem::readFile(const std::string& path) const {
  std::error_code ec;
  // Anything but a regular file, such as a folder or a missing path, gives no contents.
  if (!fs::is_regular_file(path, ec)) return std::nullopt;
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  // The whole file in one read; a file that grows meanwhile is read as far as its size was.
  const std::uintmax_t size = fs::file_size(path, ec);
  if (ec) return std::nullopt;
  std::string bytes(size, '\0');
  in.read(bytes.data(), std::streamsize(size));
  if (in.bad()) return std::nullopt;
  // The length actually read trims the buffer: a file of 100 bytes by file_size that has shrunk to
  // 80 gives 80 bytes, since a short read sets only failbit, not badbit.
  bytes.resize(std::size_t(in.gcount()));
  return bytes;
}

std::optional<std::string> QtFileSystem::readFileStart(const std::string& path, std::size_t bytes) const {
  errno = 0;
  std::optional<std::string> start = posix::ReadStart(path, bytes);
  // Taken before the call, because the order in which noted's arguments are evaluated is
  // unspecified and the moved-from optional must not be tested.
  const bool failed = !start;
  return noted(std::move(start), failed);
}

template <typename Result>
Result QtFileSystem::noted(Result result, bool failed) const {
  // A failure that set no errno (a folder where a file was to go) still has a reason to give.
  if (failed) lastError_ = errno != 0 ? errno : EIO;
  return result;
}

bool QtFileSystem::writeFileAtomic(const std::string& path, const std::string& bytes) {
  errno = 0;
  const bool written = posix::WriteAtomic(path, bytes);
  return noted(written, !written);
}

FileSystem::NewFile QtFileSystem::writeNewFile(const std::string& path, const std::string& bytes,
                                               FileIdentity& written) {
  errno = 0;
  const NewFile result = posix::WriteNew(path, bytes, written);
  return noted(result, result != NewFile::Written);
}

std::optional<FileIdentity> QtFileSystem::replaceSameFile(const std::string& path, const std::string& bytes,
                                                          const FileIdentity& expected) {
  errno = 0;
  const std::optional<FileIdentity> written = posix::ReplaceSame(path, bytes, expected);
  return noted(written, !written);
}

FileSystem::NewFile QtFileSystem::writePrivateNewFile(const std::string& path, const std::string& bytes,
                                                      FileIdentity& written) {
  errno = 0;
  const NewFile result = posix::WritePrivateNew(path, bytes, written);
  return noted(result, result != NewFile::Written);
}

// These calls bypass noted, so their failures leave lastError_ as it was.
std::optional<OwnFile> QtFileSystem::ownFile(const std::string& path) const { return posix::Own(path); }

std::unique_ptr<FileLock> QtFileSystem::lockExistingFile(const std::string& path) { return posix::LockExisting(path); }

std::vector<std::string> QtFileSystem::scratchFolders() const {
  const char* temporary = std::getenv("TMPDIR");
  // TMPDIR counts only when it is an absolute path; "/var/tmp" always comes first and is listed
  // once, so an unset TMPDIR gives {"/var/tmp", "/tmp"}.
  const std::string second = temporary && temporary[0] == '/' ? std::string(temporary) : "/tmp";
  if (second == "/var/tmp") return {second};
  return {"/var/tmp", second};
}

std::optional<std::int64_t> QtFileSystem::modifiedTime(const std::string& path) const {
  return posix::ModifiedTime(path);
}

// A lock that could not be taken is noted, unlike lockExistingFile.
std::unique_ptr<FileLock> QtFileSystem::lockFile(const std::string& path) {
  errno = 0;
  std::unique_ptr<FileLock> lock = posix::Lock(path);
  const bool failed = !lock;
  return noted(std::move(lock), failed);
}

std::string QtFileSystem::stateFolder() const {
  const char* state = std::getenv("XDG_STATE_HOME");
  // XDG_STATE_HOME counts only when absolute; otherwise the state folder is ".local/state/tavolin"
  // under the home folder.
  const std::string base = state && state[0] == '/' ? std::string(state) : joinPath(homeFolder(), ".local/state");
  return joinPath(base, "tavolin");
}

bool QtFileSystem::makePrivateFolder(const std::string& folder) {
  errno = 0;
  const bool made = posix::MakePrivateFolder(folder);
  return noted(made, !made);
}

void QtFileSystem::writeFileAtomicLater(const std::string& path, std::string bytes) {
  later_->ask(path, std::move(bytes));
}

bool QtFileSystem::finishLaterWrites() {
  const int error = later_->finish();
  // A nonzero code from the later writes replaces lastError_; success leaves it unchanged.
  if (error != 0) lastError_ = error;
  return error == 0;
}

bool QtFileSystem::removeFile(const std::string& path) {
  std::error_code ec;
  // Only regular files are removed, so a folder is never deleted here; neither check throws, and
  // no failure is noted.
  if (!fs::is_regular_file(path, ec)) return false;
  return fs::remove(path, ec);
}

std::string QtFileSystem::programFolder() const { return ss(QCoreApplication::applicationDirPath()); }

std::string QtFileSystem::documentsFolder() const {
  const QString docs = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
  // Falls back to the home folder when Qt reports no documents location or it does not exist.
  if (docs.isEmpty() || !QDir(docs).exists()) return homeFolder();
  return ss(docs);
}

std::string QtFileSystem::homeFolder() const { return ss(QDir::homePath()); }

}  // namespace tav
