#pragma once
// What the tests of kept work share: the program's folders in a temporary folder, a disc with no
// room (a small tmpfs, where the test may mount one), the program as a process of its own ended
// by a signal, and a drawing with unsaved work.
#include <gtest/gtest.h>
#include <signal.h>
#include <fcntl.h>
#include <sys/mount.h>
#include <sys/statvfs.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <map>
#include <memory>

#include "database/journal.h"
#include "gui/gui_program.h"
#include "gui/waits.h"
#include "mainwindow/session_end.h"
#include "program/program.h"
#include "qt/session_guard.h"
#include "qt/work_keeper.h"
#include "support/drawing_fixtures.h"

namespace tav::test {

// Environment variables set for as long as this lives, then put back as they were.
class ScopedEnvironment {
 public:
  void set(const char* name, const QByteArray& value) {
    if (!saved_.count(name)) saved_[name] = qgetenv(name);
    qputenv(name, value);
  }
  ~ScopedEnvironment() {
    for (const auto& [name, value] : saved_) {
      if (value.isNull())
        qunsetenv(name.c_str());
      else
        qputenv(name.c_str(), value);
    }
  }

 private:
  std::map<std::string, QByteArray> saved_;
};

// A file system of its own with little room (tmpfs), mounted on a folder made for it, for a disc
// that fills up. Only root may mount one, and not in every container: a test without it skips.
class SmallDisc {
 public:
  SmallDisc(const QString& folder, int kilobytes) : folder_(QFile::encodeName(folder)) {
    QDir().mkpath(folder);
    const std::string size = "size=" + std::to_string(kilobytes) + "k,mode=0755";
    mounted_ = geteuid() == 0 && mount("tmpfs", folder_.constData(), "tmpfs", 0, size.c_str()) == 0;
  }
  ~SmallDisc() {
    if (mounted_) umount2(folder_.constData(), MNT_DETACH);
  }
  SmallDisc(const SmallDisc&) = delete;
  SmallDisc& operator=(const SmallDisc&) = delete;
  bool mounted() const { return mounted_; }
  // Whether every block is free: no file holds any, a removed one's included. A file removed
  // while open gives its blocks back only once the last holder has let go of it, which can come
  // a moment after the file has left the holder's list of open files.
  bool allFree() const {
    struct statvfs disc {};
    return statvfs(folder_.constData(), &disc) == 0 && disc.f_bfree == disc.f_blocks;
  }
  // Takes every byte left with a file of its own; whether none is left.
  bool fill() const {
    const std::string filler = folder_.toStdString() + "/filler";
    const int fd = open(filler.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644);
    if (fd < 0) return false;
    const std::string block(4096, 'x');
    for (std::size_t size : {block.size(), std::size_t(1)})
      while (write(fd, block.data(), size) > 0) {
      }
    close(fd);
    struct statvfs disc {};
    return statvfs(folder_.constData(), &disc) == 0 && disc.f_bavail == 0;
  }

 private:
  QByteArray folder_;
  bool mounted_ = false;
};

// Whether a process catches a signal now (its handler is in place): /proc says so.
inline bool Catches(qint64 pid, int signal) {
  QFile status(QStringLiteral("/proc/%1/status").arg(pid));
  if (!status.open(QIODevice::ReadOnly)) return false;
  for (const QByteArray& line : status.readAll().split('\n'))
    if (line.startsWith("SigCgt:")) return (line.mid(7).trimmed().toULongLong(nullptr, 16) >> (signal - 1)) & 1;
  return false;
}

// Whether a process holds a file of `folder` open, one removed since included.
inline bool HasFilesOpenIn(qint64 pid, const QString& folder) {
  const QString prefix = folder + "/";
  for (const QFileInfo& fd : QDir(QStringLiteral("/proc/%1/fd").arg(pid)).entryInfoList(QDir::System))
    if (fd.symLinkTarget().startsWith(prefix)) return true;
  return false;
}

// The program as a process of its own, offscreen, joined to no session manager, with its home,
// settings, state and temporary folders in `folder`.
struct ProgramProcess {
  QString folder;
  // Made here: left to ProgramProcess{folder}, it would be initialised from {}, which QProcess's
  // explicit constructor does not allow.
  QProcess process{};

  QString home() const { return folder + "/home"; }
  QString state() const { return folder + "/state/tavolin"; }

  // Starts the program with `args` (and the variables `extra` besides its folders) and waits until
  // it takes the ending signals, which it handles once its start is over.
  bool start(const QStringList& args, const QProcessEnvironment& extra = {}) {
    QDir().mkpath(home());
    QDir().mkpath(folder + "/tmp");
    QDir().mkpath(folder + "/runtime");
    QFile::setPermissions(folder + "/runtime",
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "SESSION_MANAGER"}) env.remove(name);
    env.insert("QT_QPA_PLATFORM", "offscreen");
    env.insert("HOME", home());
    env.insert("XDG_CONFIG_HOME", folder + "/config");
    env.insert("XDG_STATE_HOME", folder + "/state");
    env.insert("TMPDIR", folder + "/tmp");
    env.insert("XDG_RUNTIME_DIR", folder + "/runtime");
    env.insert(extra);
    process.setProcessEnvironment(env);
    process.setWorkingDirectory(home());
    process.start(QStringLiteral(TAVOLIN_PROGRAM), args);
    if (!process.waitForStarted(kPatienceMs)) return false;
    return WaitUntil([&] { return Catches(process.processId(), SIGTERM); });
  }
  // Sends the signal `sent` and waits for the end: whether the program ended with the status of
  // the signal `ending` (by default the one sent).
  bool endWith(int sent, int ending = 0) {
    ::kill(pid_t(process.processId()), sent);
    return process.waitForFinished(kPatienceMs) && process.exitStatus() == QProcess::CrashExit &&
           process.exitCode() == (ending != 0 ? ending : sent);
  }
  // What the program itself wrote on standard error (lines beginning "tavolin:"), other
  // libraries' notes left out.
  std::string errors() {
    QStringList own;
    for (const QString& line : QString::fromLocal8Bit(process.readAllStandardError()).split('\n'))
      if (line.startsWith("tavolin:")) own << line;
    return own.join('\n').toStdString();
  }
  ~ProgramProcess() {
    if (process.state() == QProcess::NotRunning) return;
    process.kill();
    process.waitForFinished(kPatienceMs);
  }
};

// The variables that preload into the program the library that makes it fault for real on
// SIGUSR1 (gui/preload_fault.cpp): "segv", "stack", "fpe", "ill", "bus", "abort" or
// "abort-then-fault".
inline QProcessEnvironment FaultOnSigusr1(const char* fault) {
  QProcessEnvironment env;
  env.insert("LD_PRELOAD", TAVOLIN_PRELOAD_FAULT);
  env.insert("TAVOLIN_TEST_FAULT", fault);
  return env;
}

// How a program with unsaved work ends with that work kept: a SIGTERM from outside, or a fault of
// its own (a write where nothing is mapped), which ends it by SIGSEGV.
struct Ending {
  const char* what;
  QProcessEnvironment environment;  // for the program's start
  int sent, ending;
};
inline const Ending kEndings[] = {{"SIGTERM", {}, SIGTERM, SIGTERM},
                                  {"a fault", FaultOnSigusr1("segv"), SIGUSR1, SIGSEGV}};

// A line added to the drawing, as unsaved work.
inline void AddUnsavedLine(Program& p, float y) {
  AddShownEntity(p, 1, 0x00FFFF, {10, y, 300, y});
  CountDrawingChange(p);
}

// The work the session's restart of `program` opens: two unsaved lines of the drawing NAME in
// `plans`, kept without asking at the session's save request "client_KEY" by a program on the Qt
// platform with `program`'s home and state folders. The file it was kept in.
inline std::string KeepForTheSessionsRestart(const ProgramProcess& program, const QString& plans,
                                             const std::string& name, const std::string& key) {
  ScopedEnvironment env;
  env.set("HOME", QFile::encodeName(program.home()));
  env.set("XDG_STATE_HOME", QFile::encodeName(program.folder + "/state"));
  GuiProgram gui;
  gui.p.drawingName = name;
  gui.p.drawingFolder = plans.toStdString();
  AddUnsavedLine(gui.p, 40);
  AddUnsavedLine(gui.p, 80);
  return KeepWorkWithoutAsking(gui.p, SessionName("client", key)).path;
}

// The program restarted by the session manager (-session client_KEY) on the work kept for it
// (with the variables `extra`), then, once it has taken that work and its record and the state
// folder's disc is all free again (a file removed gives back its blocks only once its last holder lets go), that disc
// filled. Whether it all went so.
inline bool RestartAndFillTheStateFolder(ProgramProcess& program, const std::string& key, const SmallDisc& stateDisc,
                                         const QProcessEnvironment& extra = {}) {
  return program.start({"-session", QString::fromStdString("client_" + key)}, extra) && WaitUntil([&] {
           return QDir(program.state()).entryList({"*.rec"}, QDir::Files).isEmpty() &&
                  !HasFilesOpenIn(program.process.processId(), program.state()) && stateDisc.allFree();
         }) && stateDisc.fill();
}

// The environment of `program`'s home and state folders, for as long as this lives.
inline ScopedEnvironment FoldersOf(const ProgramProcess& program) {
  ScopedEnvironment env;
  env.set("HOME", QFile::encodeName(program.home()));
  env.set("XDG_STATE_HOME", QFile::encodeName(program.folder + "/state"));
  return env;
}

// A plain start, in this process on the Qt platform, of a program with `program`'s home and state
// folders: what it leaves behind is offered in its recovery question.
struct PlainStart {
  ScopedEnvironment env;
  GuiProgram gui;
  WorkKeeper keeper{gui.p, gui.windows, gui.platform.settings, gui.platform.files};

  explicit PlainStart(const ProgramProcess& program) : env(FoldersOf(program)) { keeper.start(true, ""); }
  // The file the question asks about; empty when none is asked about.
  std::string asked() const { return gui.p.frmrecover.visible ? gui.p.frmrecover.asked.path : std::string(); }
};

// The lines a drawing file holds (its header and 90 bytes a line); -1 when there is no file.
inline int LinesInFile(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return -1;
  return int((file.size() - 100) / 90);
}

}  // namespace tav::test
