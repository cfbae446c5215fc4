// The real file system's calls for unsaved work kept where other users may write too: a private
// file that never goes through a link nor over a file, what a start looks at before it offers a
// file back, and the reason a write that fails gives, on this thread and on the writing thread.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QTemporaryDir>
#include <cerrno>
#include <filesystem>
#include <fstream>

#include "files/drawing_writer.h"
#include "gui/kept_work_fixture.h"
#include "mainwindow/kept_offers.h"
#include "qt/qt_file_system.h"
#include "qt/qt_platform.h"
#include "support/fakes.h"

namespace tav {
namespace {

struct SpareFiles : testing::Test {
  QTemporaryDir dir;
  QtFileSystem fs;
  std::string path(const std::string& name) const { return joinPath(dir.path().toStdString(), name); }
  mode_t mode(const std::string& name) const {
    struct stat st {};
    return lstat(path(name).c_str(), &st) == 0 ? st.st_mode & 07777 : 0;
  }
  std::size_t entries() const {
    const auto list = std::filesystem::directory_iterator(dir.path().toStdString());
    return std::size_t(std::distance(begin(list), end(list)));
  }
};

// A private file is made 0600 whatever the umask, never over a file and never through a link
// (whose target stays as it was), and is this user's alone; one of mode 0644 is the user's but
// not theirs alone, and a link is no file of theirs at all.
TEST_F(SpareFiles, APrivateFileIsMadeOnlyWhereNothingIs) {
  const mode_t mask = umask(0);
  FileIdentity written;
  EXPECT_EQ(fs.writePrivateNewFile(path("tavolin-a-unsaved.zkd"), "work", written), FileSystem::NewFile::Written);
  umask(mask);
  EXPECT_EQ(mode("tavolin-a-unsaved.zkd"), 0600u);
  EXPECT_EQ(fs.readFile(path("tavolin-a-unsaved.zkd")), std::optional<std::string>("work"));
  const std::optional<OwnFile> own = fs.ownFile(path("tavolin-a-unsaved.zkd"));
  ASSERT_TRUE(own);
  EXPECT_EQ(own->identity, written);
  EXPECT_TRUE(own->ownerOnly);

  ASSERT_TRUE(fs.writeFileAtomic(path("target"), "someone's"));
  ASSERT_EQ(symlink(path("target").c_str(), path("link").c_str()), 0);
  for (const char* name : {"target", "link"}) {
    SCOPED_TRACE(name);
    EXPECT_EQ(fs.writePrivateNewFile(path(name), "work", written), FileSystem::NewFile::Taken);
    EXPECT_EQ(fs.lastError(), EEXIST);
  }
  EXPECT_EQ(fs.readFile(path("target")), std::optional<std::string>("someone's"));
  chmod(path("target").c_str(), 0644);
  EXPECT_FALSE(fs.ownFile(path("target"))->ownerOnly);
  EXPECT_FALSE(fs.ownFile(path("link"))) << "a link is looked at, not followed";
  EXPECT_FALSE(fs.ownFile(path("missing")));
}

// A start takes the lock of a file that is there, never of a link, and never makes one.
TEST_F(SpareFiles, OnlyAFileThatIsThereIsLocked) {
  ASSERT_TRUE(fs.writeFileAtomic(path("kept-1.rec"), "record"));
  ASSERT_EQ(symlink(path("kept-1.rec").c_str(), path("link").c_str()), 0);
  EXPECT_FALSE(fs.lockExistingFile(path("missing")));
  EXPECT_FALSE(fs.lockExistingFile(path("link")));
  EXPECT_EQ(entries(), 2u) << "nothing made";
  std::unique_ptr<FileLock> held = fs.lockExistingFile(path("kept-1.rec"));
  ASSERT_TRUE(held);
  EXPECT_FALSE(fs.lockExistingFile(path("kept-1.rec"))) << "a second holder";
  held.reset();
  EXPECT_TRUE(fs.lockExistingFile(path("kept-1.rec")));
}

// The temporary folder is $TMPDIR when that is an absolute path, after /var/tmp.
TEST_F(SpareFiles, TheScratchFoldersAreVarTmpThenTheTemporaryFolder) {
  test::ScopedEnvironment env;
  const struct {
    const char* tmpdir;
    std::vector<std::string> folders;
  } cases[] = {
      {"/home/u/tmp", {"/var/tmp", "/home/u/tmp"}},
      {"relative", {"/var/tmp", "/tmp"}},
      {"", {"/var/tmp", "/tmp"}},
      {"/var/tmp", {"/var/tmp"}},
  };
  for (const auto& c : cases) {
    env.set("TMPDIR", c.tmpdir);
    EXPECT_EQ(fs.scratchFolders(), c.folders) << c.tmpdir;
  }
}

// A folder that cannot be made, and a write whose folder is gone, say why, on this thread and on
// the writing thread.
TEST_F(SpareFiles, AFailedWriteSaysWhy) {
  ASSERT_TRUE(fs.writeFileAtomic(path("file"), "x"));
  EXPECT_FALSE(fs.makePrivateFolder(path("file/state")));
  EXPECT_EQ(fs.lastError(), ENOTDIR);
  EXPECT_FALSE(fs.writeFileAtomic(path("gone/a.zkr"), "x"));
  EXPECT_EQ(fs.lastError(), ENOENT);
  fs.writeFileAtomicLater(path("file/a.zkr"), "x");
  EXPECT_FALSE(fs.finishLaterWrites());
  EXPECT_EQ(fs.lastError(), ENOTDIR);
  fs.writeFileAtomicLater(path("a.zkr"), "x");
  EXPECT_TRUE(fs.finishLaterWrites()) << "the failure is told once";
}

// On a disc with no room, every kind of write fails with the system's reason and leaves nothing
// behind, a private file included.
TEST_F(SpareFiles, AFullDiscKeepsNothingOfAFailedWrite) {
  const test::SmallDisc disc(dir.filePath("small"), 64);
  if (!disc.mounted()) GTEST_SKIP() << "needs root and a tmpfs mount to fill a disc";
  ASSERT_TRUE(disc.fill());
  const std::string big(128 * 1024, 'w');
  const std::string folder = path("small");
  FileIdentity written;
  EXPECT_EQ(fs.writePrivateNewFile(joinPath(folder, "tavolin-a-unsaved.zkd"), big, written),
            FileSystem::NewFile::Failed);
  EXPECT_EQ(fs.lastError(), ENOSPC);
  EXPECT_EQ(fs.writeNewFile(joinPath(folder, "a-unsaved.zkd"), big, written), FileSystem::NewFile::Failed);
  EXPECT_EQ(fs.lastError(), ENOSPC);
  EXPECT_FALSE(fs.writeFileAtomic(joinPath(folder, "a.zkd"), big));
  EXPECT_EQ(fs.lastError(), ENOSPC);
  fs.writeFileAtomicLater(joinPath(folder, "drawing-1.zkr"), big);
  EXPECT_FALSE(fs.finishLaterWrites());
  EXPECT_EQ(fs.lastError(), ENOSPC);
  EXPECT_EQ(fs.files(folder, "*"), std::vector<std::string>{"filler"});
}

// The bytes this thread has read from files and pipes so far, as the system counts them.
std::uint64_t BytesReadByThisThread() {
  std::ifstream io("/proc/thread-self/io");
  std::string key;
  std::uint64_t value = 0;
  while (io >> key >> value)
    if (key == "rchar:") return value;
  ADD_FAILURE() << "no count of the bytes read";
  return 0;
}

// A start looks at a file of a spare place by its first record alone, so that a large one costs
// no more than a small one: a drawing header followed by 256 MiB (of holes, which cost no disc)
// is offered, and this thread reads a few headers' worth of bytes to offer it.
TEST_F(SpareFiles, AStartReadsALargeSpareFileOnlyAsFarAsItsFirstRecord) {
  test::ScopedEnvironment env;
  for (const char* folder : {"home", "tmp", "state"}) ASSERT_TRUE(std::filesystem::create_directory(path(folder)));
  env.set("HOME", QFile::encodeName(dir.filePath("home")));
  env.set("TMPDIR", QFile::encodeName(dir.filePath("tmp")));
  env.set("XDG_STATE_HOME", QFile::encodeName(dir.filePath("state")));
  QtPlatform qt(dir.filePath("config"));
  test::FakeDesktopServices desktop;
  const auto program = std::make_unique<Program>(Platform{qt.canvas, qt.metrics, qt.settings, qt.printer, qt.files, desktop});
  StoreSettingsInHeader(*program);
  const std::string large = path("home/tavolin-plan-unsaved.zkd");
  FileIdentity written;
  ASSERT_EQ(fs.writePrivateNewFile(large, EncodeDrawing(*program, DrawingSaveMode::Whole), written),
            FileSystem::NewFile::Written);
  std::filesystem::resize_file(large, std::uintmax_t(256) << 20);

  const std::uint64_t before = BytesReadByThisThread();
  const std::vector<KeptOffer> offers = FindLeftWork(*program);
  const std::uint64_t read = BytesReadByThisThread() - before;
  EXPECT_TRUE(std::any_of(offers.begin(), offers.end(), [&](const KeptOffer& o) { return o.path == large; }));
  // /var/tmp may hold other programs' files: their headers are read too.
  EXPECT_LT(read, 1u << 20);
}

}  // namespace
}  // namespace tav
