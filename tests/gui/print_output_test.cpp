// Where a print's page goes: with --output, into what OUT is (a fifo or a device written into, a
// folder refused, a link followed, a file keeping its mode and owner, a descriptor written into),
// with nothing left beside it even when a signal ends the print; with no printer, from the command
// line and from File > Print, into a new file beside the prints already there. A page not written
// and a file not read each say why.
#include <gtest/gtest.h>
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QPrinterInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <algorithm>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "gui/another_user.h"
#include "gui/documents_folder.h"
#include "gui/fifo_reader.h"
#include "gui/kept_work_fixture.h"
#include "gui/program_process.h"
#include "gui/socket_file.h"
#include "gui/waits.h"
#include "files/records.h"
#include "mainwindow/main_events.h"
#include "program/event_registry.h"
#include "program/program.h"
#include "qt/qt_platform.h"

namespace tav {
namespace {

// A line through a circle, as a DXF file.
constexpr char kFigure[] =
    "0\nSECTION\n2\nENTITIES\n0\nLINE\n8\n0\n10\n0\n20\n300\n11\n1200\n21\n300\n"
    "0\nCIRCLE\n8\n0\n10\n600\n20\n300\n40\n300\n0\nENDSEC\n0\nEOF\n";

void WriteFile(const QString& path, const QByteArray& bytes) {
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.write(bytes);
}

QByteArray ReadFile(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

struct stat Look(const QString& path) {
  struct stat st {};
  EXPECT_EQ(lstat(QFile::encodeName(path).constData(), &st), 0) << path.toStdString();
  return st;
}

// Every name under a folder, hidden ones too, as paths from it.
std::vector<std::string> Names(const QString& folder) {
  std::vector<std::string> out;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(folder.toStdString()))
    out.push_back(entry.path().lexically_relative(folder.toStdString()).string());
  std::sort(out.begin(), out.end());
  return out;
}

// A process set up to run in `folder`, its home, with no display, in the C locale: the system's
// words for an error (strerror) are the English ones the tests compare.
void WithoutDisplayInC(QProcess& process, const QString& folder) {
  test::WithoutDisplay(process, folder);
  QProcessEnvironment env = process.processEnvironment();
  env.insert("LC_ALL", "C");
  process.setProcessEnvironment(env);
}

// `tavolin --print ...` started in `folder`, which is also its home, with no display; `inChild`
// runs in the new process before the program starts.
struct PrintRun {
  QProcess process;
  PrintRun(const QStringList& args, const QString& folder, const std::function<void()>& inChild = {}) {
    WithoutDisplayInC(process, folder);
    if (inChild) process.setChildProcessModifier(inChild);
    process.start(QStringLiteral(TAVOLIN_PROGRAM), QStringList{"--print"} + args);
  }
  // The exit status once it has ended; -1 when it did not end or ended by a signal.
  int status() {
    EXPECT_TRUE(process.waitForFinished(test::kPatienceMs));
    return process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
  }
  std::string out() { return process.readAllStandardOutput().toStdString(); }
  // What the program said on standard error, less the platform's own notes.
  std::string err() { return process.readAllStandardError().toStdString(); }
};

// A figure of `count` lines scattered over the page; the PDF of five hundred is many times larger
// than a fifo of one page holds.
QByteArray ScatteredLines(int count = 500) {
  QByteArray lines = "0\nSECTION\n2\nENTITIES\n";
  for (int i = 0; i < count; ++i)
    lines += QString("0\nLINE\n8\n0\n10\n%1\n20\n%2\n11\n%3\n21\n%4\n")
                 .arg(i * 7 % 1000).arg(i * 13 % 700).arg(i * 31 % 1200).arg(i * 17 % 600).toUtf8();
  return lines + "0\nENDSEC\n0\nEOF\n";
}

// The reading end of a fifo, opened before the print, holding one page of memory, so that a
// print into it waits once it has begun; `begun` tells when it has.
struct SmallFifo {
  int fd;
  explicit SmallFifo(const QByteArray& fifo) : fd(open(fifo.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC)) {
    if (fd >= 0) fcntl(fd, F_SETPIPE_SZ, 4096);
  }
  ~SmallFifo() {
    if (fd >= 0) close(fd);
  }
  bool begun() const {
    pollfd ready{fd, POLLIN, 0};
    return poll(&ready, 1, 0) == 1 && (ready.revents & POLLIN);
  }
  // Everything the writer writes, until it closes its end.
  QByteArray all() const {
    QByteArray read;
    char buffer[65536];
    for (;;) {
      pollfd ready{fd, POLLIN, 0};
      if (poll(&ready, 1, test::kPatienceMs) != 1) return read;
      const ssize_t n = ::read(fd, buffer, sizeof buffer);
      if (n <= 0) return read;
      read.append(buffer, n);
    }
  }
};

struct PrintOutput : testing::Test {
  QTemporaryDir folder;
  void SetUp() override { WriteFile(path("figure.dxf"), kFigure); }
  QString path(const QString& name) const { return folder.filePath(name); }
  std::string file(const QString& name) const { return path(name).toStdString(); }
  std::vector<std::string> names() const { return Names(folder.path()); }
};

TEST_F(PrintOutput, AFifoGetsThePageAndStaysAFifo) {
  ASSERT_EQ(mkfifo(QFile::encodeName(path("page.pdf")).constData(), 0600), 0);
  test::FifoReader reader(path("page.pdf").toStdString());
  PrintRun run({"figure.dxf", "--output", "page.pdf"}, folder.path());
  EXPECT_EQ(run.status(), 0) << run.err();
  EXPECT_EQ(run.out(), "Printed to " + file("page.pdf") + "\n");
  EXPECT_TRUE(reader.all().starts_with("%PDF-"));
  EXPECT_TRUE(S_ISFIFO(Look(path("page.pdf")).st_mode));
  EXPECT_EQ(names(), (std::vector<std::string>{"figure.dxf", "page.pdf"}));
}

// Standard output named as the output, through a link of the test's own: the page goes there
// whole, and no word of the program's joins it.
TEST_F(PrintOutput, StandardOutputGetsThePageAlone) {
  ASSERT_TRUE(QFile::link("/proc/self/fd/1", path("out.pdf")));
  PrintRun run({"figure.dxf", "--output", "out.pdf"}, folder.path());
  EXPECT_EQ(run.status(), 0) << run.err();
  const std::string out = run.out();
  EXPECT_TRUE(out.starts_with("%PDF-"));
  EXPECT_TRUE(out.ends_with("%%EOF\n")) << "nothing after the page";
  EXPECT_TRUE(S_ISLNK(Look(path("out.pdf")).st_mode));
}

// A device is written into: its failure is a page not saved. Copies of /dev/null and /dev/full,
// which a faulty print could replace without harm.
TEST_F(PrintOutput, ADeviceIsWrittenIntoAndItsFailureSaysSo) {
  if (mknod(QFile::encodeName(path("null")).constData(), S_IFCHR | 0666, makedev(1, 3)) != 0 ||
      mknod(QFile::encodeName(path("full")).constData(), S_IFCHR | 0666, makedev(1, 7)) != 0)
    GTEST_SKIP() << "devices cannot be made here";
  struct Case {
    const char* device;
    int status;
    std::string out;
    bool saved;
  } cases[] = {
      {"null", 0, "Printed to " + file("null") + "\n", true},
      {"full", 1, "", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.device);
    PrintRun run({"figure.dxf", "--output", c.device}, folder.path());
    EXPECT_EQ(run.status(), c.status);
    EXPECT_EQ(run.out(), c.out);
    EXPECT_EQ(run.err().ends_with("File not saved!\n"), !c.saved);
    EXPECT_TRUE(S_ISCHR(Look(path(c.device)).st_mode));
  }
  EXPECT_EQ(names(), (std::vector<std::string>{"figure.dxf", "full", "null"}));
}

TEST_F(PrintOutput, AFolderIsRefusedAndLeftAsItWas) {
  ASSERT_TRUE(QDir(folder.path()).mkdir("page.pdf"));
  PrintRun run({"figure.dxf", "--output", "page.pdf"}, folder.path());
  EXPECT_EQ(run.status(), 1);
  EXPECT_EQ(run.out(), "");
  EXPECT_TRUE(run.err().ends_with("File not saved!\n"));
  EXPECT_EQ(names(), (std::vector<std::string>{"figure.dxf", "page.pdf"}));
}

// A file replaced keeps its mode, and its owner when root prints; named through a link, it takes
// the page in the link's place, and the link stays a link.
TEST_F(PrintOutput, AFileKeepsItsModeAndOwnerAndALinkToItStaysALink) {
  ASSERT_TRUE(QDir(folder.path()).mkpath("pages"));
  ASSERT_TRUE(QDir(folder.path()).mkpath("prints"));
  const QByteArray page = QFile::encodeName(path("pages/plan.pdf"));
  ASSERT_TRUE(QFile::link("../pages/plan.pdf", path("prints/plan.pdf")));
  const bool root = geteuid() == 0;
  for (const char* output : {"pages/plan.pdf", "prints/plan.pdf"}) {
    SCOPED_TRACE(output);
    WriteFile(path("pages/plan.pdf"), "old page");
    ASSERT_EQ(chmod(page.constData(), 0600), 0);
    if (root) {
      ASSERT_EQ(chown(page.constData(), 1234, 1234), 0);
    }
    PrintRun run({"figure.dxf", "--output", output}, folder.path());
    EXPECT_EQ(run.status(), 0) << run.err();
    EXPECT_EQ(run.out(), "Printed to " + file(output) + "\n");
    EXPECT_TRUE(ReadFile(path("pages/plan.pdf")).startsWith("%PDF-"));
    EXPECT_TRUE(S_ISLNK(Look(path("prints/plan.pdf")).st_mode));
    const struct stat written = Look(path("pages/plan.pdf"));
    EXPECT_EQ(written.st_mode & 07777, 0600u);
    if (root) {
      EXPECT_EQ(written.st_uid, 1234u);
      EXPECT_EQ(written.st_gid, 1234u);
    }
  }
  EXPECT_EQ(names(), (std::vector<std::string>{"figure.dxf", "pages", "pages/plan.pdf", "prints", "prints/plan.pdf"}));
}

// Each ending signal stops a print in the middle of its page: the page, five hundred lines
// scattered over it, is many times larger than the fifo it goes into holds, and nobody reads it.
// The program ends with the signal, and nothing of the print is left beside the fifo.
TEST_F(PrintOutput, ASignalEndsAPrintWithItsStatusAndLeavesNothingBeside) {
  WriteFile(path("figure.dxf"), ScatteredLines());
  const QByteArray fifo = QFile::encodeName(path("page.pdf"));
  ASSERT_EQ(mkfifo(fifo.constData(), 0600), 0);
  for (const int number : {SIGINT, SIGTERM, SIGHUP}) {
    SCOPED_TRACE(strsignal(number));
    const SmallFifo reader(fifo);
    ASSERT_GE(reader.fd, 0);
    PrintRun run({"figure.dxf", "--output", "page.pdf"}, folder.path());
    ASSERT_TRUE(test::WaitUntil([&] { return reader.begun() || run.process.state() == QProcess::NotRunning; }));
    ASSERT_EQ(run.process.state(), QProcess::Running) << "the page fitted in the fifo";
    kill(pid_t(run.process.processId()), number);
    EXPECT_EQ(run.status(), -1);
    EXPECT_EQ(run.process.exitCode(), number);
    EXPECT_TRUE(S_ISFIFO(Look(path("page.pdf")).st_mode));
    EXPECT_EQ(names(), (std::vector<std::string>{"figure.dxf", "page.pdf"}));
  }
}

// A print started with SIGHUP ignored (under nohup) keeps it ignored: the SIGHUP of a terminal
// closed in the middle of the page does not end it, and the page comes whole.
TEST_F(PrintOutput, APrintThatIgnoresSIGHUPOutlivesOne) {
  WriteFile(path("figure.dxf"), ScatteredLines());
  const QByteArray fifo = QFile::encodeName(path("page.pdf"));
  ASSERT_EQ(mkfifo(fifo.constData(), 0600), 0);
  const SmallFifo reader(fifo);
  ASSERT_GE(reader.fd, 0);
  PrintRun run({"figure.dxf", "--output", "page.pdf"}, folder.path(), [] { signal(SIGHUP, SIG_IGN); });
  ASSERT_TRUE(test::WaitUntil([&] { return reader.begun() || run.process.state() == QProcess::NotRunning; }));
  ASSERT_EQ(run.process.state(), QProcess::Running) << "the page fitted in the fifo";
  kill(pid_t(run.process.processId()), SIGHUP);
  const QByteArray page = reader.all();
  EXPECT_EQ(run.status(), 0) << "ended by signal " << run.process.exitCode();
  EXPECT_TRUE(page.startsWith("%PDF-"));
  EXPECT_TRUE(page.endsWith("%%EOF\n"));
}

// Standard output as the output, however it is named: the page goes into the descriptor the
// program was given, at its place, and nothing it leads to is replaced. A file opened for
// appending keeps what it held; between two echoes, the three come in order; a link of the
// user's own to it stays a link. Nothing else the program says goes there.
TEST_F(PrintOutput, StandardOutputTakesThePageWhereItStands) {
  const struct {
    const char* what;
    const char* script;  // run by sh, $0 the program
    const char* before;
    const char* after;
  } cases[] = {
      {"appended to a file", "echo H > out; \"$0\" --print figure.dxf --output /dev/stdout >> out", "H\n", ""},
      {"between two echoes", "{ echo H; \"$0\" --print figure.dxf --output /dev/stdout; echo T; } > out", "H\n", "T\n"},
      {"as /dev/fd/1", "{ echo H; \"$0\" --print figure.dxf --output /dev/fd/1; echo T; } > out", "H\n", "T\n"},
      {"through the user's own link",
       "ln -sf /proc/self/fd/1 page.pdf; { echo H; \"$0\" --print figure.dxf --output page.pdf; echo T; } > out", "H\n",
       "T\n"},
      {"as -", "{ echo H; \"$0\" --print figure.dxf --output -; echo T; } > out", "H\n", "T\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    QProcess shell;
    test::WithoutDisplay(shell, folder.path());
    shell.start("sh", {"-c", c.script, QStringLiteral(TAVOLIN_PROGRAM)});
    ASSERT_TRUE(shell.waitForFinished(test::kPatienceMs));
    EXPECT_EQ(shell.exitCode(), 0) << shell.readAllStandardError().toStdString();
    const QByteArray out = ReadFile(path("out"));
    EXPECT_TRUE(out.startsWith(QByteArray(c.before) + "%PDF-")) << out.left(40).toStdString();
    EXPECT_TRUE(out.endsWith(QByteArray("%%EOF\n") + c.after)) << out.right(40).toStdString();
  }
  EXPECT_TRUE(S_ISLNK(Look(path("page.pdf")).st_mode));
  EXPECT_EQ(names(), (std::vector<std::string>{"figure.dxf", "out", "page.pdf"}));
}

// Standard output a pipe of the user who started the print, the print run as another user
// (sudo -u someone tavolin ... | reader): the page goes into the pipe it was given, which that
// user could not open by name.
TEST_F(PrintOutput, AnotherUsersPipeTakesThePage) {
  if (geteuid() != 0) GTEST_SKIP() << "needs root, to print as another user with setpriv";
  ASSERT_EQ(chmod(QFile::encodeName(folder.path()).constData(), 0755), 0);
  PrintRun run({"figure.dxf", "--output", "/dev/stdout"}, folder.path(), test::BecomeAnotherUser);
  EXPECT_EQ(run.status(), 0) << run.err();
  const std::string out = run.out();
  EXPECT_TRUE(out.starts_with("%PDF-"));
  EXPECT_TRUE(out.ends_with("%%EOF\n"));
}

// A descriptor other than standard output named as the output (standard error, descriptor 3,
// bash's process substitution): the page goes whole into what the descriptor is, a pipe or a
// file, the status is 0, and standard output says only where the page went, by the name given.
TEST_F(PrintOutput, ADescriptorOtherThanStandardOutputTakesThePage) {
  const struct {
    const char* what;
    // Run by bash, $0 the program: the name given goes to `name`, the page to got.pdf, what the
    // program says on standard output to `out`, and its status to `status`.
    const char* script;
  } cases[] = {
      {"standard error, a pipe",
       "{ echo /dev/stderr > name; \"$0\" --print figure.dxf --output /dev/stderr 2>&1 > out; echo $? > status; } | "
       "cat > got.pdf"},
      {"descriptor 3, a pipe",
       "{ echo /dev/fd/3 > name; \"$0\" --print figure.dxf --output /dev/fd/3 3>&1 > out; echo $? > status; } | "
       "cat > got.pdf"},
      {"descriptor 3, a file",
       "echo /dev/fd/3 > name; \"$0\" --print figure.dxf --output /dev/fd/3 3> got.pdf > out; echo $? > status"},
      {"process substitution",
       "print() { echo \"$2\" > name; \"$1\" --print figure.dxf --output \"$2\" > out; echo $? > status; }; "
       "print \"$0\" >(cat > got.pdf)"},
  };
  // A runtime folder of the user's own, so that the platform has no note to make on standard error.
  const QTemporaryDir runtime;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    for (const char* made : {"name", "got.pdf", "out", "status"}) QFile::remove(path(made));
    QProcess shell;
    WithoutDisplayInC(shell, folder.path());
    QProcessEnvironment env = shell.processEnvironment();
    env.insert("XDG_RUNTIME_DIR", runtime.path());
    shell.setProcessEnvironment(env);
    shell.start("bash", {"-c", c.script, QStringLiteral(TAVOLIN_PROGRAM)});
    ASSERT_TRUE(shell.waitForFinished(test::kPatienceMs));
    EXPECT_EQ(shell.exitCode(), 0) << shell.readAllStandardError().toStdString();
    // A process substitution's reader may still be writing when the shell has ended.
    EXPECT_TRUE(test::WaitUntil([&] { return ReadFile(path("got.pdf")).endsWith("%%EOF\n"); }));
    const QByteArray page = ReadFile(path("got.pdf"));
    EXPECT_TRUE(page.startsWith("%PDF-")) << page.left(80).toStdString();
    EXPECT_EQ(page.count("%%EOF"), 1) << "one page, whole";
    EXPECT_EQ(ReadFile(path("status")), "0\n");
    EXPECT_EQ(ReadFile(path("out")), "Printed to " + ReadFile(path("name")));
  }
}

// Standard output a pipe whose writing end is non-blocking (as some parents leave it), read only
// once the pipe is full: the print waits for room rather than failing, and the reader gets the
// whole page, larger than the pipe holds.
TEST_F(PrintOutput, ANonBlockingPipeReadLateTakesTheWholePage) {
  WriteFile(path("figure.dxf"), ScatteredLines(12000));
  int ends[2];
  ASSERT_EQ(pipe2(ends, O_CLOEXEC), 0);
  const int reader = ends[0], writer = ends[1];
  ASSERT_EQ(fcntl(writer, F_SETFL, O_NONBLOCK), 0);
  const int room = fcntl(reader, F_GETPIPE_SZ);
  ASSERT_GT(room, 0);
  PrintRun run({"figure.dxf", "--output", "-"}, folder.path(), [writer] { dup2(writer, STDOUT_FILENO); });
  close(writer);
  const auto held = [&] {
    int bytes = 0;
    return ioctl(reader, FIONREAD, &bytes) == 0 ? bytes : 0;
  };
  ASSERT_TRUE(test::WaitUntil([&] { return held() >= room || run.process.state() == QProcess::NotRunning; }));
  QByteArray page;
  char buffer[65536];
  for (pollfd ready{reader, POLLIN, 0}; poll(&ready, 1, test::kPatienceMs) == 1;) {
    const ssize_t n = read(reader, buffer, sizeof buffer);
    if (n <= 0) break;
    page.append(buffer, n);
  }
  close(reader);
  EXPECT_EQ(run.status(), 0) << run.err();
  EXPECT_GT(page.size(), room);
  EXPECT_TRUE(page.startsWith("%PDF-"));
  EXPECT_TRUE(page.endsWith("%%EOF\n")) << page.size() << " bytes";
}

// A file that cannot be read says why on standard error, named as it was given, before the
// program's message, with the status 1; nothing is printed or made.
TEST_F(PrintOutput, AFileNotReadSaysWhy) {
  const bool root = geteuid() == 0;
  ASSERT_TRUE(QDir(folder.path()).mkdir("folder.dxf"));
  WriteFile(path("secret.dxf"), kFigure);
  // Root reads any file: root's own, read as another user.
  ASSERT_EQ(chmod(QFile::encodeName(path("secret.dxf")).constData(), root ? 0600 : 0), 0);
  ASSERT_EQ(chmod(QFile::encodeName(folder.path()).constData(), 0755), 0);
  ASSERT_EQ(mkfifo(QFile::encodeName(path("pipe.dxf")).constData(), 0600), 0);
  WriteFile(path("notes.txt"), "a note");
  WriteFile(path("empty.dxf"), "");
  WriteFile(path("bad.zkd"), "bad");
  WriteFile(path("cut.dxf"), "0\nSECTION\n2\nENTITIES\n0\nLINE\n8\n0\n10\n");
  const std::vector<std::string> before = names();
  const struct {
    const char* what;
    const char* file;
    const char* reason;
    const char* message;
    std::function<void()> inChild = {};
  } cases[] = {
      {"a missing file", "missing.dxf", "No such file or directory", "File not read!"},
      {"a missing folder", "nowhere/plan.zkd", "No such file or directory", "File not read!"},
      {"a folder", "folder.dxf", "a folder", "File not read!"},
      {"a fifo", "pipe.dxf", "not a regular file", "File not read!"},
      {"a file the user may not read", "secret.dxf", "Permission denied", "File not read!",
       root ? test::BecomeAnotherUser : std::function<void()>()},
      {"a name of another type", "notes.txt", "not a drawing or DXF file", "File not read!"},
      {"a DXF name on no DXF file", "empty.dxf", "not a drawing or DXF file", "File not read!"},
      {"a damaged drawing", "bad.zkd", "damaged", "File is damaged!"},
      {"a damaged DXF file", "cut.dxf", "damaged", "File is damaged!"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    PrintRun run({c.file, "--output", "page.pdf"}, folder.path(), c.inChild);
    EXPECT_EQ(run.status(), 1);
    EXPECT_EQ(run.out(), "");
    const std::string err = run.err();
    EXPECT_TRUE(err.ends_with("tavolin: cannot read " + std::string(c.file) + ": " + c.reason + "\n" + c.message + "\n"))
        << err;
  }
  EXPECT_EQ(names(), before);
}

// A file that was read but is refused for what it holds (every entity passed over, more entities
// than the table holds) says only the program's message, with the status 1: no "cannot read"
// line, which would say it was not read.
TEST_F(PrintOutput, AFileReadButRefusedSaysItsMessageAlone) {
  WriteFile(path("passed.dxf"), "0\nSECTION\n2\nENTITIES\n0\nLINE\n8\n0\n10\nabc\n20\n0\n11\n1200\n21\n0\n"
                                "0\nENDSEC\n0\nEOF\n");
  std::string full;
  EntityRecord r;
  r.type = EntityType::Header, r.x1 = r.y1 = 48, r.x2 = 1, r.x3 = 0.125f, r.layer = 1, r.text = "us", r.font = "Garamond";
  EncodeRecord(full, r, kEntityLayout);
  r = {};
  r.type = EntityType::Line, r.x2 = 100, r.layer = 1;
  for (int i = 0; i < kEntitySlots; ++i) EncodeRecord(full, r, kEntityLayout);
  WriteFile(path("full.zkd"), QByteArray::fromStdString(full));
  const std::vector<std::string> before = names();
  const struct {
    const char* file;
    const char* message;
  } cases[] = {
      {"passed.dxf", "Nothing read: 1 entity passed over: LINE 1"},
      {"full.zkd", "You are out of memory! Save and exit now."},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.file);
    PrintRun run({c.file, "--output", "page.pdf"}, folder.path());
    EXPECT_EQ(run.status(), 1);
    EXPECT_EQ(run.out(), "");
    const std::string err = run.err();
    EXPECT_TRUE(err.ends_with(std::string(c.message) + "\n")) << err;
    EXPECT_EQ(err.find("cannot read"), std::string::npos) << err;
  }
  EXPECT_EQ(names(), before);
}

// A page that cannot be written says why on standard error, the output named as it was given,
// before "File not saved!", with the status 1; nothing is made or changed. The link another user
// put in a folder every user may write in is one: the file it leads to stays as it was.
TEST_F(PrintOutput, APageNotWrittenSaysWhy) {
  const bool root = geteuid() == 0;
  ASSERT_TRUE(QDir(folder.path()).mkdir("folder.pdf"));
  ASSERT_TRUE(QDir(folder.path()).mkdir("locked"));
  // A folder the printing user may not write in: root's own, printed into as another user.
  if (!root) {
    ASSERT_EQ(chmod(QFile::encodeName(path("locked")).constData(), 0555), 0);
  }
  ASSERT_EQ(chmod(QFile::encodeName(folder.path()).constData(), 0755), 0);
  std::unique_ptr<test::SmallDisc> disc;
  if (root) {
    // A copy of /dev/full, a full disc, and a link to the user's profile that another user put
    // in a shared folder.
    ASSERT_EQ(mknod(QFile::encodeName(path("full")).constData(), S_IFCHR | 0666, makedev(1, 7)), 0);
    disc = std::make_unique<test::SmallDisc>(path("small"), 64);
    ASSERT_TRUE(disc->mounted() && disc->fill());
    WriteFile(path("profile"), "the user's profile");
    ASSERT_TRUE(QDir(folder.path()).mkdir("shared"));
    ASSERT_EQ(chmod(QFile::encodeName(path("shared")).constData(), 01777), 0);
    ASSERT_TRUE(test::AsAnotherUser({"ln", "-s", path("profile"), "report.pdf"}, path("shared")));
  }
  const test::BoundSocket socket(path("socket.pdf").toStdString());
  ASSERT_TRUE(socket.bound());
  const std::vector<std::string> before = names();
  const auto closeStandardOutput = [] { close(STDOUT_FILENO); };
  const struct {
    const char* what;
    const char* output;
    const char* reason;
    bool asRoot;  // set up only by root
    std::function<void()> inChild = {};
  } cases[] = {
      {"a device with no room", "full", "No space left on device", true},
      {"a full disc", "small/page.pdf", "No space left on device", true},
      {"a missing folder", "missing/page.pdf", "No such file or directory", false},
      {"a folder the user may not write in", "locked/page.pdf", "Permission denied", false,
       root ? test::BecomeAnotherUser : std::function<void()>()},
      {"a folder", "folder.pdf", "a folder", false},
      {"a socket", "socket.pdf", "a socket", false},
      {"another user's link in a shared folder", "shared/report.pdf",
       "a link in a shared folder that belongs to another user", true},
      // The program started with no standard output: no file it opens takes that descriptor.
      {"standard output closed", "-", "Bad file descriptor", false, closeStandardOutput},
  };
  for (const auto& c : cases) {
    if (c.asRoot && !root) continue;
    SCOPED_TRACE(c.what);
    PrintRun run({"figure.dxf", "--output", c.output}, folder.path(), c.inChild);
    EXPECT_EQ(run.status(), 1);
    EXPECT_EQ(run.out(), "");
    const std::string said = "tavolin: cannot write " + std::string(c.output) + ": " + c.reason + "\nFile not saved!\n";
    const std::string err = run.err();
    EXPECT_TRUE(err.ends_with(said)) << err;
  }
  EXPECT_EQ(names(), before);
  if (root) {
    EXPECT_EQ(ReadFile(path("profile")), "the user's profile");
  }
  if (!root) GTEST_SKIP() << "the device, the full disc and the shared folder need root";
}

// With no printer, a documents folder the printing user may not write in (root may write in any:
// root's folder, printed into as another user): the reason names the tavolin-print file the page
// was to take, before "File not saved!".
TEST_F(PrintOutput, WithNoPrinterAPageNotWrittenNamesTheFileItWasToTake) {
  if (!QPrinterInfo::availablePrinters().isEmpty()) GTEST_SKIP() << "a printer is installed";
  const bool root = geteuid() == 0;
  ASSERT_TRUE(QDir(folder.path()).mkpath("Documents"));
  ASSERT_EQ(chmod(QFile::encodeName(folder.path()).constData(), 0755), 0);
  if (!root) {
    ASSERT_EQ(chmod(QFile::encodeName(path("Documents")).constData(), 0555), 0);
  }
  PrintRun run({"figure.dxf"}, folder.path(), root ? test::BecomeAnotherUser : std::function<void()>());
  EXPECT_EQ(run.status(), 1);
  EXPECT_EQ(run.out(), "");
  const std::string err = run.err();
  EXPECT_TRUE(err.ends_with("tavolin: cannot write " + file("Documents/tavolin-print.pdf") +
                            ": Permission denied\nFile not saved!\n"))
      << err;
  EXPECT_EQ(QDir(path("Documents")).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot), QStringList{});
}

// With no printer, a print takes the first name of tavolin-print.pdf, tavolin-print-2.pdf ...
// that no file has: the user's own file of the first name stays as it was.
TEST_F(PrintOutput, WithNoPrinterAPrintTakesANewNameInTheDocumentsFolder) {
  if (!QPrinterInfo::availablePrinters().isEmpty()) GTEST_SKIP() << "a printer is installed";
  ASSERT_TRUE(QDir(folder.path()).mkpath("Documents"));
  WriteFile(path("Documents/tavolin-print.pdf"), "the user's own");
  for (const char* name : {"tavolin-print-2.pdf", "tavolin-print-3.pdf"}) {
    PrintRun run({"figure.dxf"}, folder.path());
    EXPECT_EQ(run.status(), 0) << run.err();
    EXPECT_EQ(run.out(), "Printed to " + file("Documents/") + name + "\n");
    EXPECT_TRUE(ReadFile(path("Documents/") + name).startsWith("%PDF-"));
  }
  EXPECT_EQ(ReadFile(path("Documents/tavolin-print.pdf")), "the user's own");
  EXPECT_EQ(QDir(path("Documents")).entryList(QDir::Files | QDir::Hidden),
            (QStringList{"tavolin-print-2.pdf", "tavolin-print-3.pdf", "tavolin-print.pdf"}));
}

// File > Print in the window, with no printer: the entry line names the file the page went to.
TEST_F(PrintOutput, WithNoPrinterFilePrintNamesTheNewFileInTheEntryLine) {
  if (!QPrinterInfo::availablePrinters().isEmpty()) GTEST_SKIP() << "a printer is installed";
  WriteFile(path("tavolin-print.pdf"), "the user's own");
  QtPlatform platform(path("settings"));
  test::FilesWithDocuments files(folder.path().toStdString());
  QtPrinter printer(files);
  // The Program holds the whole drawing in fixed tables: it lives on the heap.
  const auto program =
      std::make_unique<Program>(Platform{platform.canvas, platform.metrics, platform.settings, printer, files, platform.desktop});
  Program& p = *program;
  frmMain::Form_Load(p);
  const int line = p.entCount++;
  p.entType[line] = EntityType::Line;
  p.entX2[line] = 1200;
  for (const char* name : {"tavolin-print-2.pdf", "tavolin-print-3.pdf"}) {
    p.entStatus[line] = Status::Sel;
    ASSERT_TRUE(ClickControl(p, "picset"));
    ASSERT_TRUE(RaiseEvent(p, "frmprintset.Command1", Event::Click));
    EXPECT_EQ(p.frmMain.entry.text, "Printed to " + file(name));
    EXPECT_TRUE(ReadFile(path(name)).startsWith("%PDF-"));
  }
  EXPECT_EQ(ReadFile(path("tavolin-print.pdf")), "the user's own");
}

}  // namespace
}  // namespace tav
