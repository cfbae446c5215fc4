// The real program with unsaved work, made to fault for real (a library preloaded by the test
// makes the fault on SIGUSR1, so the program ships no switch for it) or sent a SIGSEGV: it keeps
// the work in its copy beside the drawing, says so on standard error and ends by the signal; the
// next start offers the copy. A fault inside the handler ends the program by the first signal.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include "gui/kept_work_fixture.h"
#include "gui/waits.h"
#include "mainwindow/recovery_question.h"

namespace tav {
namespace {

// The program restarted by the session manager on two unsaved lines of the drawing "site.zkd" in
// the folder "plans", kept for it there as "site-unsaved.zkd": it opens them as unsaved work, and
// that copy is its own. The drawing's own file holds what was last saved.
struct CrashedProgram {
  QTemporaryDir folder;
  test::ProgramProcess program{folder.path()};
  QString plans = folder.filePath("plans");
  QString copy = plans + "/site-unsaved.zkd", saved = plans + "/site.zkd";
  static constexpr char kSaved[] = "what was last saved";

  // Starts the program, with the fault `fault` armed when there is one, on the kept work.
  bool start(const char* fault) {
    QDir().mkpath(plans);
    QDir().mkpath(program.home());
    QFile file(saved);
    if (!file.open(QIODevice::WriteOnly) || file.write(kSaved) != qint64(sizeof kSaved - 1)) return false;
    file.close();
    if (test::KeepForTheSessionsRestart(program, plans, "site.zkd", "1700000000_7") != copy.toStdString())
      return false;
    // The restart has the work once it has taken its record.
    return program.start({"-session", "client_1700000000_7"}, fault ? test::FaultOnSigusr1(fault) : QProcessEnvironment()) &&
           test::WaitUntil([&] { return QDir(program.state()).entryList({"*.rec"}, QDir::Files).isEmpty(); });
  }
  // The file a plain start of the program with these folders asks about first; empty for none.
  // The question is closed: the file stays.
  std::string offered() {
    test::PlainStart start(program);
    const std::string asked = start.asked();
    int cancel = 0;
    if (!asked.empty()) frmrecover::Form_Unload(start.gui.p, cancel);
    return asked;
  }
  // The drawing's own file as it was saved, and no other file beside it than the copy.
  bool onlyTheCopyChanged() {
    QFile file(saved);
    return file.open(QIODevice::ReadOnly) && file.readAll() == kSaved &&
           QDir(plans).entryList(QDir::Files | QDir::Hidden) == QStringList{"site-unsaved.zkd", "site.zkd"};
  }
};

// The files of a folder, hidden ones included, joined by commas.
std::string FilesIn(const QString& folder) {
  return QDir(folder).entryList(QDir::Files | QDir::Hidden).join(", ").toStdString();
}

// Which file a path names now: its inode; 0 for none.
ino_t FileNumber(const QString& path) {
  struct stat st {};
  return stat(QFile::encodeName(path).constData(), &st) == 0 ? st.st_ino : 0;
}

// Each fault a program can meet, made for real on the main thread, and a SIGSEGV sent from outside:
// the program replaces its own copy with the work as it is (the drawing's own file untouched, no
// other file left beside them), says so, and ends by the signal; a plain start then offers
// the copy. The stack that overflowed leaves no room on it: the handler runs on its own.
TEST(CrashKeeper, AFaultKeepsTheUnsavedWorkInItsCopyAndEndsByTheSignal) {
  struct Case {
    const char* what;
    const char* fault;  // none: the signal itself is sent
    int signal;
  } cases[] = {
      {"a write where nothing is mapped", "segv", SIGSEGV},
      {"a stack that overflows", "stack", SIGSEGV},
      {"an integer division by zero", "fpe", SIGFPE},
#if defined(__x86_64__) || defined(__i386__)
      {"an instruction that is none", "ill", SIGILL},
#endif
      {"a read past the end of a mapped file", "bus", SIGBUS},
      {"abort()", "abort", SIGABRT},
      {"a SIGSEGV sent", nullptr, SIGSEGV},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    CrashedProgram crashed;
    ASSERT_TRUE(crashed.start(c.fault));
    const ino_t before = FileNumber(crashed.copy);
    EXPECT_TRUE(crashed.program.endWith(c.fault ? SIGUSR1 : c.signal, c.signal));
    EXPECT_NE(FileNumber(crashed.copy), before) << "the copy was not written again";
    EXPECT_EQ(crashed.program.errors(), ("tavolin: Unsaved work kept in " + crashed.copy).toStdString());
    EXPECT_EQ(test::LinesInFile(crashed.copy), 2);
    EXPECT_TRUE(crashed.onlyTheCopyChanged()) << FilesIn(crashed.plans);
    EXPECT_EQ(crashed.offered(), crashed.copy.toStdString());
  }
}

// A fault inside the handler, as it writes the copy after an abort(), ends the program by the
// first signal at once: the copy is not replaced, nothing is said, and the handler's temporary
// file goes.
TEST(CrashKeeper, AFaultInsideTheHandlerEndsTheProgramByTheFirstSignal) {
  CrashedProgram crashed;
  ASSERT_TRUE(crashed.start("abort-then-fault"));
  const QByteArray before = [&] {
    QFile file(crashed.copy);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
  }();
  EXPECT_TRUE(crashed.program.endWith(SIGUSR1, SIGABRT));
  EXPECT_EQ(crashed.program.errors(), "");
  EXPECT_TRUE(crashed.onlyTheCopyChanged()) << FilesIn(crashed.plans);
  QFile copy(crashed.copy);
  ASSERT_TRUE(copy.open(QIODevice::ReadOnly));
  EXPECT_EQ(copy.readAll(), before);
}

}  // namespace
}  // namespace tav
