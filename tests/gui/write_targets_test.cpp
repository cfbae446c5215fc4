// The window's saves by what their target is: a fifo or a device written into and never replaced,
// a folder or a socket refused, a symbolic link followed to the file it names, a file replaced
// keeping its mode and owner; and a write cut short by a signal that leaves no temporary file.
#include <gtest/gtest.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <QProcess>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "gui/another_user.h"
#include "gui/fifo_reader.h"
#include "gui/socket_file.h"
#include "qt/posix_files.h"
#include "qt/print_signals.h"
#include "qt/qt_file_system.h"

namespace tav {
namespace {

struct WriteTargets : testing::Test {
  QTemporaryDir dir;
  QtFileSystem fs;
  std::string path(const std::string& name) const { return joinPath(dir.path().toStdString(), name); }
  // Every name under the folder, hidden ones too, as paths from it.
  std::vector<std::string> names() const {
    std::vector<std::string> out;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(dir.path().toStdString()))
      out.push_back(entry.path().lexically_relative(dir.path().toStdString()).string());
    std::sort(out.begin(), out.end());
    return out;
  }
  struct stat look(const std::string& name) const {
    struct stat st {};
    EXPECT_EQ(lstat(path(name).c_str(), &st), 0) << name;
    return st;
  }
};

// A fifo gets the bytes in one pass, and one whose reader leaves fails the save rather than
// ending the program; a device is written into, its failure a failed save. None is replaced.
TEST_F(WriteTargets, FifosAndDevicesAreWrittenIntoAndNeverReplaced) {
  ASSERT_EQ(mkfifo(path("pipe").c_str(), 0600), 0);
  {
    test::FifoReader reader(path("pipe"));
    EXPECT_TRUE(fs.writeFileAtomic(path("pipe"), "drawing bytes"));
    EXPECT_EQ(reader.all(), "drawing bytes");
  }
  {
    // More than the pipe holds, so that the write is still going on when the reader leaves.
    test::FifoReader reader(path("pipe"), /*leaveAtOnce=*/true);
    EXPECT_FALSE(fs.writeFileAtomic(path("pipe"), std::string(1 << 20, 'x')));
  }
  EXPECT_TRUE(S_ISFIFO(look("pipe").st_mode));

  // Copies of /dev/null and /dev/full, which a faulty save could replace without harm.
  if (mknod(path("null").c_str(), S_IFCHR | 0666, makedev(1, 3)) != 0 ||
      mknod(path("full").c_str(), S_IFCHR | 0666, makedev(1, 7)) != 0)
    GTEST_SKIP() << "devices cannot be made here";
  EXPECT_TRUE(fs.writeFileAtomic(path("null"), "drawing"));
  EXPECT_FALSE(fs.writeFileAtomic(path("full"), "drawing"));
  for (const char* device : {"null", "full"}) {
    SCOPED_TRACE(device);
    EXPECT_TRUE(S_ISCHR(look(device).st_mode));
  }
  EXPECT_EQ(names(), (std::vector<std::string>{"full", "null", "pipe"}));
}

// Each refused in its own words.
TEST_F(WriteTargets, AFolderOrASocketIsRefusedAndLeftAsItWas) {
  ASSERT_TRUE(std::filesystem::create_directory(path("folder.zkd")));
  const test::BoundSocket socket(path("socket.zkd"));
  ASSERT_TRUE(socket.bound());
  const struct {
    const char* name;
    const char* reason;
  } cases[] = {{"folder.zkd", "a folder"}, {"socket.zkd", "a socket"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_FALSE(fs.writeFileAtomic(path(c.name), "drawing"));
    EXPECT_EQ(SystemReason(fs.lastError()), c.reason);
  }
  EXPECT_TRUE(S_ISDIR(look("folder.zkd").st_mode));
  EXPECT_TRUE(S_ISSOCK(look("socket.zkd").st_mode));
  EXPECT_EQ(names(), (std::vector<std::string>{"folder.zkd", "socket.zkd"}));
}

// A link, a link to a link, and a link to nothing yet: each stays the link it was, and the file
// it ends at takes the bytes, from a temporary file of that file's own folder.
TEST_F(WriteTargets, ALinkIsFollowedToTheFileItEndsAt) {
  ASSERT_TRUE(std::filesystem::create_directory(path("plans")));
  ASSERT_TRUE(std::filesystem::create_directory(path("work")));
  ASSERT_TRUE(fs.writeFileAtomic(path("plans/house.zkd"), "old"));
  std::filesystem::create_symlink("../plans/house.zkd", path("work/house.zkd"));
  std::filesystem::create_symlink("house.zkd", path("work/again.zkd"));
  std::filesystem::create_symlink("../plans/shed.zkd", path("work/shed.zkd"));
  ASSERT_TRUE(fs.writeFileAtomic(path("work/house.zkd"), "new"));
  EXPECT_EQ(fs.readFile(path("plans/house.zkd")), std::optional<std::string>("new"));
  ASSERT_TRUE(fs.writeFileAtomic(path("work/again.zkd"), "newer"));
  EXPECT_EQ(fs.readFile(path("plans/house.zkd")), std::optional<std::string>("newer"));
  ASSERT_TRUE(fs.writeFileAtomic(path("work/shed.zkd"), "shed"));
  EXPECT_EQ(fs.readFile(path("plans/shed.zkd")), std::optional<std::string>("shed"));
  for (const char* link : {"work/house.zkd", "work/again.zkd", "work/shed.zkd"}) {
    SCOPED_TRACE(link);
    EXPECT_TRUE(S_ISLNK(look(link).st_mode));
  }
  EXPECT_EQ(names(), (std::vector<std::string>{"plans", "plans/house.zkd", "plans/shed.zkd", "work",
                                               "work/again.zkd", "work/house.zkd", "work/shed.zkd"}));
}

// The mode comes back exactly, whatever the umask would make of it; the owner too, where the
// user may give it (root may give any).
TEST_F(WriteTargets, AFileReplacedKeepsItsModeAndOwner) {
  for (const mode_t mode : {0600, 0640, 0664, 0444}) {
    SCOPED_TRACE(testing::Message() << std::oct << mode);
    const std::string file = path("plan.zkd");
    ASSERT_TRUE(fs.writeFileAtomic(file, "old"));
    ASSERT_EQ(chmod(file.c_str(), mode), 0);
    ASSERT_TRUE(fs.writeFileAtomic(file, "new"));
    EXPECT_EQ(look("plan.zkd").st_mode & 07777, mode);
    EXPECT_EQ(fs.readFile(file), std::optional<std::string>("new"));
  }
  if (geteuid() != 0) GTEST_SKIP() << "only root may keep another user's file theirs";
  ASSERT_EQ(chown(path("plan.zkd").c_str(), 1234, 1234), 0);
  ASSERT_TRUE(fs.writeFileAtomic(path("plan.zkd"), "newer"));
  EXPECT_EQ(look("plan.zkd").st_uid, 1234u);
  EXPECT_EQ(look("plan.zkd").st_gid, 1234u);
  EXPECT_EQ(names(), std::vector<std::string>{"plan.zkd"});
}

// A folder every user may write in, where only an entry's owner may remove it (sticky and
// world-writable, as /tmp): the user's own link is followed, while another user's link, fifo or
// file is refused with its reason, whatever the system's protected_* settings say, and nothing
// there changes. Another user makes theirs, as a user of the machine would, through setpriv.
TEST_F(WriteTargets, InASharedFolderOnlyTheUsersOwnNamesAreWritten) {
  if (geteuid() != 0) GTEST_SKIP() << "needs root, to make files as another user with setpriv";
  const std::string shared = path("shared"), victim = path("home/.profile");
  const QString sharedFolder = QString::fromStdString(shared);
  ASSERT_TRUE(std::filesystem::create_directories(path("home")));
  ASSERT_TRUE(std::filesystem::create_directory(shared));
  ASSERT_EQ(chmod(dir.path().toLocal8Bit().constData(), 0755), 0);
  ASSERT_EQ(chmod(shared.c_str(), 01777), 0);
  ASSERT_TRUE(fs.writeFileAtomic(victim, "the user's profile"));
  ASSERT_TRUE(fs.writeFileAtomic(path("home/page.pdf"), "old page"));
  ASSERT_EQ(symlink(path("home/page.pdf").c_str(), (shared + "/own-link.pdf").c_str()), 0);
  ASSERT_TRUE(test::AsAnotherUser({"ln", "-s", QString::fromStdString(victim), "theirs-link.pdf"}, sharedFolder));
  ASSERT_TRUE(test::AsAnotherUser({"mkfifo", "theirs-fifo.pdf"}, sharedFolder));
  ASSERT_TRUE(test::AsAnotherUser({"sh", "-c", "echo theirs > theirs-file.pdf"}, sharedFolder));
  const std::vector<std::string> before = names();

  const struct {
    const char* name;
    const char* reason;  // nullptr: written
  } cases[] = {
      {"own-link.pdf", nullptr},
      {"theirs-link.pdf", "a link in a shared folder that belongs to another user"},
      {"theirs-fifo.pdf", "a fifo in a shared folder that belongs to another user"},
      {"theirs-file.pdf", "a file in a shared folder that belongs to another user"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string target = shared + "/" + c.name;
    // A reader at a fifo, so that a write into one ends rather than waits.
    std::unique_ptr<test::FifoReader> reader;
    if (S_ISFIFO(look("shared/" + std::string(c.name)).st_mode)) reader = std::make_unique<test::FifoReader>(target);
    EXPECT_EQ(fs.writeFileAtomic(target, "the page"), c.reason == nullptr);
    if (c.reason != nullptr) {
      EXPECT_EQ(SystemReason(fs.lastError()), c.reason);
    }
    if (reader) {
      EXPECT_EQ(reader->all(), "") << "nothing went into their fifo";
    }
  }
  EXPECT_EQ(fs.readFile(path("home/page.pdf")), std::optional<std::string>("the page")) << "the user's own link";
  EXPECT_EQ(fs.readFile(victim), std::optional<std::string>("the user's profile"));
  EXPECT_EQ(fs.readFile(shared + "/theirs-file.pdf"), std::optional<std::string>("theirs\n"));
  EXPECT_TRUE(S_ISLNK(look("shared/theirs-link.pdf").st_mode));
  EXPECT_TRUE(S_ISFIFO(look("shared/theirs-fifo.pdf").st_mode));
  EXPECT_EQ(names(), before);
}

// The handlers a print from the command line puts in place, and a write of `target` that SIGTERM
// stops while its temporary file is half written. The signal comes at a known point: a write
// beyond the file size limit raises SIGXFSZ in the middle of the write, and its handler raises
// SIGTERM there. Returns only if the program goes on.
void WriteStoppedBySigterm(const std::string& target) {
  const rlimit small{4096, 4096};
  setrlimit(RLIMIT_FSIZE, &small);
  signal(SIGXFSZ, [](int) { raise(SIGTERM); });
  EndAtSignalsLeavingNoTemporary();
  posix::WriteAtomic(target, std::string(1 << 20, 'x'));
}

// The temporary file is removed, the file it was to replace stays, and the program ends with the
// signal.
TEST_F(WriteTargets, ASignalDuringAWriteLeavesNoTemporaryFile) {
  ASSERT_TRUE(fs.writeFileAtomic(path("page.pdf"), "old page"));
  EXPECT_EXIT(WriteStoppedBySigterm(path("page.pdf")), testing::KilledBySignal(SIGTERM), "");
  EXPECT_EQ(names(), std::vector<std::string>{"page.pdf"});
  EXPECT_EQ(fs.readFile(path("page.pdf")), std::optional<std::string>("old page"));
}

}  // namespace
}  // namespace tav
