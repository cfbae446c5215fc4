// The real file system's writes on a temporary folder: a name's bytes are the name written, a
// new file never replaces one made at the same moment, a file is replaced only while it is the
// one expected, locks, the state folder, and writes made on another thread.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <algorithm>
#include <atomic>
#include <filesystem>
#include <set>
#include <thread>
#include <vector>

#include "qt/qt_file_system.h"
#include "support/scratch_file.h"

namespace tav {
namespace {

struct FileWrites : testing::Test {
  QTemporaryDir dir;
  QtFileSystem fs;
  // Qt's removal of the folder skips a name that is not UTF-8; this one takes the names' bytes.
  ~FileWrites() override { test::RemoveAll(QFile::encodeName(dir.path()).toStdString()); }
  std::string path(const std::string& name) const { return joinPath(dir.path().toStdString(), name); }
  // The names in the folder as the system lists them, bytes as they are.
  std::vector<std::string> names() const {
    std::vector<std::string> out;
    for (const auto& entry : std::filesystem::directory_iterator(dir.path().toStdString()))
      out.push_back(entry.path().filename().string());
    std::sort(out.begin(), out.end());
    return out;
  }
  FileIdentity identity(const std::string& name) const {
    struct stat st {};
    EXPECT_EQ(lstat(path(name).c_str(), &st), 0) << name;
    return FileIdentity{std::uint64_t(st.st_dev), std::uint64_t(st.st_ino)};
  }
};

// A name that is not UTF-8 (Latin-1 "plän", as an old disc or another program names it) is
// written under its own bytes, by every kind of write, and read back by them.
TEST_F(FileWrites, ANamesBytesAreTheNameWritten) {
  const std::string latin = "pl\xe4n";
  ASSERT_TRUE(fs.writeFileAtomic(path(latin + ".zkd"), "drawing"));
  FileIdentity written;
  ASSERT_EQ(fs.writeNewFile(path(latin + "-unsaved.zkd"), "copy", written), FileSystem::NewFile::Written);
  EXPECT_EQ(names(), (std::vector<std::string>{latin + "-unsaved.zkd", latin + ".zkd"}));
  EXPECT_EQ(fs.readFile(path(latin + ".zkd")), std::optional<std::string>("drawing"));
  EXPECT_EQ(fs.files(dir.path().toStdString(), "*.zkd"), names());
}

TEST_F(FileWrites, ANewFileNeverReplacesOneThatIsThere) {
  ASSERT_TRUE(fs.writeFileAtomic(path("a.zkd"), "the user's"));
  FileIdentity written;
  EXPECT_EQ(fs.writeNewFile(path("a.zkd"), "copy", written), FileSystem::NewFile::Taken);
  EXPECT_EQ(fs.readFile(path("a.zkd")), std::optional<std::string>("the user's"));
  ASSERT_EQ(fs.writeNewFile(path("b.zkd"), "copy", written), FileSystem::NewFile::Written);
  EXPECT_EQ(written, identity("b.zkd"));
  EXPECT_EQ(fs.readFile(path("b.zkd")), std::optional<std::string>("copy"));
  EXPECT_EQ(fs.writeNewFile(path("missing/c.zkd"), "copy", written), FileSystem::NewFile::Failed);
  EXPECT_EQ(names(), (std::vector<std::string>{"a.zkd", "b.zkd"})) << "a temporary file was left behind";
}

// Ten programs at one logout, each making its copy from the same first name at the same moment:
// each takes the first number free, and no copy replaces another.
TEST_F(FileWrites, TenWritersOfOneNameAtOnceKeepAFileEach) {
  constexpr int kWriters = 10;
  std::vector<std::string> took(kWriters);
  std::atomic<int> ready{0};
  std::vector<std::thread> writers;
  for (int w = 0; w < kWriters; ++w)
    writers.emplace_back([&, w] {
      ++ready;
      while (ready < kWriters) std::this_thread::yield();
      for (int n = 1; n <= 2 * kWriters; ++n) {
        const std::string name = "untitled-unsaved" + (n == 1 ? std::string() : std::to_string(n)) + ".zkd";
        FileIdentity written;
        const FileSystem::NewFile result = fs.writeNewFile(path(name), "work of " + std::to_string(w), written);
        if (result == FileSystem::NewFile::Taken) continue;
        if (result == FileSystem::NewFile::Written) took[w] = name;
        return;
      }
    });
  for (std::thread& t : writers) t.join();
  std::set<std::string> files;
  for (int w = 0; w < kWriters; ++w) {
    ASSERT_FALSE(took[w].empty()) << "writer " << w << " wrote nothing";
    files.insert(took[w]);
    EXPECT_EQ(fs.readFile(path(took[w])), std::optional<std::string>("work of " + std::to_string(w)));
  }
  EXPECT_EQ(files.size(), std::size_t(kWriters));
  EXPECT_EQ(names().size(), std::size_t(kWriters));
}

// A file is replaced only while it is the file expected; one written afresh under its name (a
// save, with the same bytes or not) is another file and stays.
TEST_F(FileWrites, AFileIsReplacedOnlyWhileItIsTheOneExpected) {
  FileIdentity first;
  ASSERT_EQ(fs.writeNewFile(path("copy.zkd"), "one", first), FileSystem::NewFile::Written);
  const std::optional<FileIdentity> second = fs.replaceSameFile(path("copy.zkd"), "two", first);
  ASSERT_TRUE(second);
  EXPECT_EQ(*second, identity("copy.zkd"));
  EXPECT_EQ(fs.readFile(path("copy.zkd")), std::optional<std::string>("two"));
  EXPECT_FALSE(fs.replaceSameFile(path("copy.zkd"), "three", first)) << "the first file is gone";

  ASSERT_TRUE(fs.writeFileAtomic(path("copy.zkd"), "two"));  // the user's save, the same bytes
  EXPECT_FALSE(fs.replaceSameFile(path("copy.zkd"), "three", *second));
  EXPECT_EQ(fs.readFile(path("copy.zkd")), std::optional<std::string>("two"));
  EXPECT_FALSE(fs.replaceSameFile(path("none.zkd"), "x", *second));
  EXPECT_EQ(names(), (std::vector<std::string>{"copy.zkd"}));
}

TEST_F(FileWrites, ALockHasOneHolderAtATime) {
  std::unique_ptr<FileLock> held = fs.lockFile(path("a.lock"));
  ASSERT_TRUE(held);
  EXPECT_FALSE(fs.lockFile(path("a.lock"))) << "a second holder";
  EXPECT_TRUE(fs.lockFile(path("b.lock")));
  held.reset();
  EXPECT_TRUE(fs.lockFile(path("a.lock")));
  EXPECT_FALSE(fs.lockFile(path("missing/a.lock")));
}

TEST_F(FileWrites, TheStateFolderFollowsXdgStateHomeAndIsMadePrivate) {
  const QByteArray home = qgetenv("HOME"), state = qgetenv("XDG_STATE_HOME");
  qputenv("HOME", QFile::encodeName(dir.path()));
  struct Case {
    const char* stateHome;  // null: unset
    std::string folder;
  } cases[] = {
      {nullptr, path(".local/state/tavolin")},
      {"relative/state", path(".local/state/tavolin")},
      {"", path(".local/state/tavolin")},
  };
  for (const Case& c : cases) {
    if (c.stateHome)
      qputenv("XDG_STATE_HOME", c.stateHome);
    else
      qunsetenv("XDG_STATE_HOME");
    EXPECT_EQ(fs.stateFolder(), c.folder) << (c.stateHome ? c.stateHome : "unset");
  }
  qputenv("XDG_STATE_HOME", QByteArray(path("xdg").c_str()));
  EXPECT_EQ(fs.stateFolder(), path("xdg/tavolin"));
  EXPECT_FALSE(fs.isFolder(path("xdg"))) << "looking the folder up made it";
  ASSERT_TRUE(fs.makePrivateFolder(fs.stateFolder()));
  for (const char* made : {"xdg", "xdg/tavolin"}) {
    struct stat st {};
    ASSERT_EQ(stat(path(made).c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0700u) << made;
  }
  ASSERT_TRUE(fs.writeFileAtomic(path("a-file"), ""));
  EXPECT_FALSE(fs.makePrivateFolder(path("a-file/x/tavolin"))) << "a folder that cannot be made";
  qputenv("HOME", home);
  if (state.isNull()) qunsetenv("XDG_STATE_HOME"); else qputenv("XDG_STATE_HOME", state);
}

// Writes asked for later are made in order on another thread; the last bytes asked for a file
// are what it holds once they are finished, and a failure is reported by the wait.
TEST_F(FileWrites, LaterWritesLandInOrderAndTheWaitReportsAFailure) {
  for (int k = 0; k < 20; ++k) fs.writeFileAtomicLater(path("recovery"), std::string(100000, char('a' + k)));
  fs.writeFileAtomicLater(path("other"), "x");
  EXPECT_TRUE(fs.finishLaterWrites());
  EXPECT_EQ(fs.readFile(path("recovery")), std::optional<std::string>(std::string(100000, 't')));
  EXPECT_EQ(fs.readFile(path("other")), std::optional<std::string>("x"));
  fs.writeFileAtomicLater(path("missing/recovery"), "x");
  EXPECT_FALSE(fs.finishLaterWrites());
  EXPECT_TRUE(fs.finishLaterWrites()) << "a failure is reported once";
  EXPECT_EQ(names(), (std::vector<std::string>{"other", "recovery"}));
}

}  // namespace
}  // namespace tav
