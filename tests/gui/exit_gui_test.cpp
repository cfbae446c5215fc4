// Ending the program through the real windows with the event loop running, as the user ends
// it: Exit or the close button, answered in the Save Changes dialog, or the end of the desktop
// session; and the session manager going away. A loop the program did not end is left once
// what the test did has been handled, or by a watchdog when that never comes.
#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QAction>
#include <QListWidget>
#include <QProcess>
#include <QSocketNotifier>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <functional>
#include <memory>

#include "gui/fake_session_manager.h"
#include "gui/waits.h"
#include "mainwindow/session_end.h"
#include "platform/settings_store.h"
#include "program/program.h"
#include "qt/ice_lib.h"
#include "qt/program_windows.h"
#include "qt/qt_platform.h"
#include "qt/session_guard.h"

namespace tav {
namespace {

constexpr int kRanOn = 99;     // what exec() returns when the program ran on after what the test did
constexpr int kWatchdog = 98;  // what exec() returns when the watchdog had to end the loop

// The settings store of the Qt platform, counting how often all the settings were saved (the
// font name is the first value a save writes).
class SavesCounted : public SettingsStore {
 public:
  explicit SavesCounted(SettingsStore& real) : real_(real) {}
  std::string get(const std::string& app, const std::string& section, const std::string& key) const override {
    return real_.get(app, section, key);
  }
  void set(const std::string& app, const std::string& section, const std::string& key,
           const std::string& value) override {
    if (key == "tnam") ++saves;
    real_.set(app, section, key, value);
  }
  int saves = 0;

 private:
  SettingsStore& real_;
};

// The desktop services of the Qt platform, noting whether the program asked to end: its end is
// queued, and a test that leaves the loop must know whether that end is on its way.
class QuitsNoted : public QtDesktopServices {
 public:
  void quit() override {
    quitting = true;
    QtDesktopServices::quit();
  }
  bool quitting = false;
};

// The program in its real windows, offscreen, with its settings and drawings in a temporary
// folder, the home folder ("home" in it) standing in for the user's and "state" for the folder
// of the recovery files.
struct RunningProgram {
  const QByteArray userHome = qgetenv("HOME"), userState = qgetenv("XDG_STATE_HOME");
  QTemporaryDir folder;
  QtPlatform qt{folder.path()};
  SavesCounted settings{qt.settings};
  QuitsNoted desktop;
  Program p{Platform{qt.canvas, qt.metrics, settings, qt.printer, qt.files, desktop}};
  ProgramWindows windows{p, qt.canvas};
  SessionGuard sessionGuard{p, windows};

  RunningProgram() {
    desktop.setParent(&windows.main());
    windows.start();
    p.wkDirDrawing = folder.path().toStdString();
    p.wkDriveDrawing = qt.files.volumeOf(p.wkDirDrawing);
    QDir().mkpath(home());
    qputenv("HOME", home().toLocal8Bit());
    qputenv("XDG_STATE_HOME", folder.filePath("state").toLocal8Bit());
  }
  ~RunningProgram() {
    for (const auto& [name, value] : {std::pair{"HOME", userHome}, std::pair{"XDG_STATE_HOME", userState}}) {
      if (value.isNull())
        qunsetenv(name);
      else
        qputenv(name, value);
    }
  }
  QString home() const { return folder.filePath("home"); }
  // The recovery files in the state folder.
  QStringList recoveryFiles() const { return QDir(folder.filePath("state/tavolin")).entryList({"*.zkr"}, QDir::Files); }
  // The file the copy of the untitled drawing is; 0 when there is none.
  ino_t copyInode() const {
    struct stat st {};
    return stat((home() + "/untitled-unsaved.zkd").toLocal8Bit().constData(), &st) == 0 ? st.st_ino : 0;
  }
  // The copy of the untitled drawing, with the lines it holds; -1 when there is none.
  int copiedLines() const {
    QFile copy(home() + "/untitled-unsaved.zkd");
    if (!copy.open(QIODevice::ReadOnly)) return -1;
    return int((copy.size() - 100) / 90);
  }
  FormView& main() { return windows.main(); }
  FormView& dialog() { return *windows.view("frmfile"); }
  QPushButton* button(const char* name) { return qobject_cast<QPushButton*>(dialog().control(name)); }
  bool saved() const { return QFile::exists(folder.filePath("untitled.zkd")); }

  // "LI" and two clicks on the drawing surface, then a right click.
  void drawLine() {
    QWidget* surface = windows.surface();
    QTest::mouseClick(main().control("Command1"), Qt::LeftButton);
    QTest::mouseClick(surface, Qt::LeftButton, Qt::NoModifier, QPoint(60, 80));
    QTest::mouseMove(surface, QPoint(320, 80));
    QTest::mouseClick(surface, Qt::LeftButton, Qt::NoModifier, QPoint(320, 80));
    QTest::mouseClick(surface, Qt::RightButton, Qt::NoModifier, QPoint(200, 200));
  }
  void menu(const char* entry) { main().menuAction(entry)->trigger(); }
  void click(const char* dialogButton) { QTest::mouseClick(button(dialogButton), Qt::LeftButton); }

  // Runs the event loop with `act` as its first event; what exec() returned. When the program
  // asked to end, its queued end ends the loop (0); otherwise the loop is left (kRanOn) as soon
  // as `act` and the events it posted have been handled. A loop that neither ends (a wait that
  // never returns) is ended by the watchdog (kWatchdog).
  int runLoop(const std::function<void()>& act) {
    QTimer watchdog;
    watchdog.setSingleShot(true);
    QObject::connect(&watchdog, &QTimer::timeout, [] { QCoreApplication::exit(kWatchdog); });
    watchdog.start(test::kPatienceMs);
    const auto ranOn = [this] {
      if (!desktop.quitting) QCoreApplication::exit(kRanOn);
    };
    QMetaObject::invokeMethod(
        &main(),
        [this, act, ranOn] {
          act();
          QMetaObject::invokeMethod(&main(), ranOn, Qt::QueuedConnection);
        },
        Qt::QueuedConnection);
    return QApplication::exec();
  }
};

TEST(ExitGui, ExitAndTheCloseButtonEndTheProgramOnceAnswered) {
  const auto exitEntry = [](RunningProgram& r) { r.menu("fil14"); };
  const auto closeButton = [](RunningProgram& r) { r.main().close(); };
  struct Case {
    const char* what;
    bool unsaved;
    std::function<void(RunningProgram&)> ask;
    const char* answer;  // the Save Changes dialog's button, when it asks
    bool saved;
  } cases[] = {
      {"Exit, End", true, exitEntry, "Command2", false},
      {"Exit, Save", true, exitEntry, "Command1", true},
      {"the close button, End", true, closeButton, "Command2", false},
      {"Exit with nothing unsaved", false, exitEntry, nullptr, false},
      {"the close button with nothing unsaved", false, closeButton, nullptr, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    auto run = std::make_unique<RunningProgram>();
    ASSERT_TRUE(test::Exposed(&run->main()));
    if (c.unsaved) run->drawLine();
    ASSERT_EQ(run->p.entCount, c.unsaved ? 2 : 1);
    const int status = run->runLoop(
        [&] {
          c.ask(*run);
          if (!c.answer) return;
          ASSERT_EQ(run->dialog().windowTitle(), "Save Changes");
          ASSERT_EQ(run->button("Command2")->text(), "End");
          run->click(c.answer);
        });
    EXPECT_EQ(status, 0) << "the program did not end";
    EXPECT_EQ(run->settings.saves, 1);
    EXPECT_EQ(run->saved(), c.saved);
    EXPECT_FALSE(run->p.frmfile.visible) << "asked again";
  }
}

TEST(ExitGui, CloseAndOpenDrawingWithUnsavedWorkStillAskAndKeepTheProgramRunning) {
  for (const char* entry : {"fil5", "fil4"}) {
    SCOPED_TRACE(entry);
    auto run = std::make_unique<RunningProgram>();
    ASSERT_TRUE(test::Exposed(&run->main()));
    run->drawLine();
    const int status = run->runLoop(
        [&] {
          run->menu(entry);
          ASSERT_TRUE(run->dialog().isVisible());
          ASSERT_EQ(run->dialog().windowTitle(), "Save Changes");
          ASSERT_EQ(run->button("Command2")->text(), "Close");
          run->click("Command2");
        });
    EXPECT_EQ(status, kRanOn) << "the program ended";
    EXPECT_TRUE(run->main().isVisible());
    EXPECT_EQ(run->settings.saves, 0);
    EXPECT_EQ(run->p.entCount, 1) << "the drawing was not emptied";
    EXPECT_FALSE(run->saved());
    const bool open = std::string(entry) == "fil4";
    EXPECT_EQ(run->dialog().isVisible(), open);
    if (open) {
      EXPECT_EQ(run->dialog().windowTitle(), "Open Drawing");
      EXPECT_EQ(run->button("Command1")->text(), "Open");
    }
  }
}

using test::FakeSessionManager;

// The session manager's request to commit the data, as it comes while the event loop runs. A
// Save Changes shown while the program waits for its answer gets `answer` (when given), as the
// user would give it; whether one was shown is returned.
bool CommitData(RunningProgram& r, FakeSessionManager& manager,
                const std::function<void(RunningProgram&)>& answer) {
  bool asked = false;
  // Only a question asked while the session manager waits is answered: the timer looks in the
  // wait's own event loop, and goes with this function.
  QTimer shown;
  QObject::connect(&shown, &QTimer::timeout, [&] {
    if (!r.dialog().isVisible()) return;
    shown.stop();
    asked = true;
    ASSERT_EQ(r.dialog().windowTitle(), "Save Changes");
    ASSERT_EQ(r.button("Command2")->text(), "End");
    if (answer) answer(r);
  });
  shown.start(0);
  r.sessionGuard.commitData(manager);
  EXPECT_FALSE(WaitingForSessionEndAnswer(r.p)) << "the wait ended without an answer or another dialog";
  return asked;
}

// The quit the session manager sends when the session ends.
void SessionQuit() {
  QEvent quit(QEvent::Quit);
  QCoreApplication::sendEvent(qApp, &quit);
}

// After Exit asked: the program runs on with the drawing, and Save Changes is shown as before an
// exit.
void ExpectAskedBeforeTheEnd(RunningProgram& r, int status, int lines) {
  EXPECT_EQ(status, kRanOn) << "the program ended";
  EXPECT_EQ(r.settings.saves, 0);
  EXPECT_TRUE(r.dialog().isVisible()) << "Exit did not ask";
  EXPECT_EQ(r.dialog().windowTitle().toStdString(), "Save Changes");
  EXPECT_EQ(r.button("Command2")->text().toStdString(), "End");
  EXPECT_EQ(r.p.pendingAction, PendingAction::Exit);
  EXPECT_EQ(r.p.entCount, 1 + lines);
}

// The program ended as the session manager's quit ends it: settings stored once, nothing asked.
void ExpectEnded(RunningProgram& r, int status) {
  EXPECT_EQ(status, 0) << "the program did not end";
  EXPECT_EQ(r.settings.saves, 1);
  EXPECT_FALSE(r.p.frmfile.visible) << "asked";
}

const auto kSave = [](RunningProgram& r) { r.click("Command1"); };
const auto kEnd = [](RunningProgram& r) { r.click("Command2"); };
const auto kCloseQuestion = [](RunningProgram& r) { r.dialog().close(); };

// The desktop session ends: the session manager asks the program to commit its data, then sends
// the quit that ends the program (here also after a logout another program cancelled, as a
// manager may). The answer is given while the handler waits for it in its own event loop. The
// quit never asks: it keeps unsaved work, after End in the recovery file only, otherwise in the
// copy beside the drawing (the recovery file when the copy cannot be written).
TEST(ExitGui, TheEndOfTheDesktopSessionAsksAboutUnsavedWorkAndTheQuitKeepsIt) {
  struct Case {
    const char* what;
    bool unsaved, grants;
    std::function<void(RunningProgram&)> answer;  // given in Save Changes, when it asks
    bool cancelled;  // the program cancelled the logout
    bool saved;      // the drawing's own file was written
    bool copy;       // a copy of the unsaved drawing was written in the home folder
    bool recovery;   // the recovery file was kept for the next start
    bool homeGone = false;  // the home folder, where the copy of an untitled drawing goes, is gone
  } cases[] = {
      {"Save", true, true, kSave, false, true, false, false},
      {"End", true, true, kEnd, false, false, false, true},
      {"the question closed", true, true, kCloseQuestion, true, false, true, false},
      {"interaction refused", true, false, nullptr, false, false, true, false},
      {"interaction refused, the copy kept in the recovery file", true, false, nullptr, false, false, false, true,
       true},
      {"nothing unsaved", false, true, nullptr, false, false, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    auto run = std::make_unique<RunningProgram>();
    ASSERT_TRUE(test::Exposed(&run->main()));
    if (c.unsaved) run->drawLine();
    if (c.homeGone) {
      ASSERT_TRUE(QDir(run->home()).removeRecursively());
    }
    FakeSessionManager manager;
    manager.grants = c.grants;
    bool asked = false;
    const int status = run->runLoop(
        [&] {
          asked = CommitData(*run, manager, c.answer);
          // The program runs on, the drawing in memory, until the session manager ends it.
          EXPECT_TRUE(run->main().isVisible());
          EXPECT_EQ(run->saved(), c.saved);
          EXPECT_EQ(run->p.entCount, c.unsaved ? 2 : 1);
          EXPECT_EQ(run->settings.saves, 0);
          EXPECT_EQ(manager.cancelled, c.cancelled ? 1 : 0);
          SessionQuit();
        });
    EXPECT_EQ(asked, c.unsaved && c.grants);
    EXPECT_EQ(manager.asked, c.unsaved ? 1 : 0) << "interaction asked for";
    EXPECT_EQ(manager.released, c.unsaved && c.grants ? 1 : 0);
    EXPECT_EQ(run->saved(), c.saved);
    EXPECT_EQ(run->copiedLines(), c.copy ? 1 : -1);
    EXPECT_EQ(run->recoveryFiles().size(), c.recovery ? 1 : 0);
    ExpectEnded(*run, status);
  }
}

// An answer holds for its own request and the drawing as it was then. A line drawn after it (a
// checkpoint that could not ask and wrote a copy, End at a logout that another program
// cancelled, End at a checkpoint) is unsaved work the answer never saw: the quit that follows
// without a new request keeps it too, in the copy beside the drawing.
TEST(ExitGui, AChangeAfterTheSessionEndsAnswerIsKeptByTheQuit) {
  struct Case {
    const char* what;
    bool grants;
    std::function<void(RunningProgram&)> answer;
  } cases[] = {
      {"a checkpoint with interaction refused", false, nullptr},
      {"End at a logout that was cancelled", true, kEnd},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    auto run = std::make_unique<RunningProgram>();
    ASSERT_TRUE(test::Exposed(&run->main()));
    run->drawLine();
    FakeSessionManager manager;
    manager.grants = c.grants;
    const int status = run->runLoop(
        [&] {
          EXPECT_EQ(CommitData(*run, manager, c.answer), c.grants);
          EXPECT_EQ(manager.cancelled, 0);
          run->drawLine();
          SessionQuit();
        });
    ExpectEnded(*run, status);
    EXPECT_EQ(run->copiedLines(), 2);
    EXPECT_TRUE(run->recoveryFiles().isEmpty());
    EXPECT_FALSE(run->saved());
  }
}

// End answered at a checkpoint (a request that is no logout): the session goes on. A later
// "Shutdown Immediately" sends no request, only the quit: the work the End left unsaved goes to
// the recovery file, which the next start offers.
TEST(ExitGui, EndAtACheckpointThenTheQuitLeavesARecoveryFile) {
  auto run = std::make_unique<RunningProgram>();
  ASSERT_TRUE(test::Exposed(&run->main()));
  run->drawLine();
  FakeSessionManager manager;
  const int status = run->runLoop(
      [&] {
        EXPECT_TRUE(CommitData(*run, manager, kEnd));
        EXPECT_TRUE(run->recoveryFiles().isEmpty());
        // The quit comes later, from the event loop, as the session manager's would.
        QMetaObject::invokeMethod(&run->main(), [] { SessionQuit(); }, Qt::QueuedConnection);
      });
  ExpectEnded(*run, status);
  ASSERT_EQ(run->recoveryFiles().size(), 1);
  EXPECT_EQ(run->copiedLines(), -1) << "End writes nothing beside the drawing";
  EXPECT_FALSE(run->saved());
}

// An earlier request's End does not answer a later one: End at a logout that another program
// cancelled, then a logout with nothing changed whose question is closed. That logout is
// cancelled.
TEST(ExitGui, AnAnswerHoldsOnlyForItsOwnRequest) {
  auto run = std::make_unique<RunningProgram>();
  ASSERT_TRUE(test::Exposed(&run->main()));
  run->drawLine();
  FakeSessionManager first, second;
  second.key = "request 2";
  const int status = run->runLoop(
      [&] {
        EXPECT_TRUE(CommitData(*run, first, kEnd));
        EXPECT_EQ(first.cancelled, 0);
        EXPECT_TRUE(CommitData(*run, second, kCloseQuestion));
        EXPECT_EQ(second.cancelled, 1) << "the second logout went on, answered by the first";
      });
  EXPECT_EQ(status, kRanOn) << "the program ended";
  EXPECT_EQ(run->p.entCount, 2);
}

// A request to save the state never asks. A "Local" one, and the second half of a "Both" one
// whose commit half neither wrote a copy nor was answered, keeps the unsaved work in the copy;
// the program runs on.
TEST(ExitGui, ARequestToSaveTheStateKeepsTheWorkWithoutAsking) {
  struct Case {
    const char* what;
    std::function<void(RunningProgram&)> commitAnswer;  // the commit half of the same request; null: none
    bool commitGrants;
    int copiedLines;  // -1: none
    bool saved;
  } cases[] = {
      {"Local", nullptr, true, 1, false},
      {"Both, the question answered End", kEnd, true, -1, false},
      {"Both, the question answered Save", kSave, true, -1, true},
      {"Both at a checkpoint, the question closed", kCloseQuestion, true, 1, false},
      {"Both, interaction refused: the commit half wrote the copy", nullptr, false, 1, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    auto run = std::make_unique<RunningProgram>();
    ASSERT_TRUE(test::Exposed(&run->main()));
    run->drawLine();
    FakeSessionManager manager;
    manager.grants = c.commitGrants;
    const int status = run->runLoop(
        [&] {
          if (c.commitAnswer || !c.commitGrants) CommitData(*run, manager, c.commitAnswer);
          const int asked = manager.asked;
          const ino_t before = run->copyInode();
          run->sessionGuard.saveState(manager);
          EXPECT_EQ(manager.asked, asked) << "the save of the state asked for interaction";
          EXPECT_FALSE(run->dialog().isVisible()) << "the save of the state asked";
          if (before != 0) {
            EXPECT_EQ(run->copyInode(), before) << "the commit half's copy was written again";
          }
        });
    EXPECT_EQ(status, kRanOn) << "the program ended";
    EXPECT_EQ(run->copiedLines(), c.copiedLines);
    EXPECT_EQ(run->saved(), c.saved);
    EXPECT_EQ(run->p.entCount, 2);
  }
}

// A later "Local" request is no half of an earlier one: after End at a logout another program
// cancelled, a checkpoint keeps the work in the copy.
TEST(ExitGui, ALocalRequestAfterAnEarlierEndStillKeepsTheWork) {
  auto run = std::make_unique<RunningProgram>();
  ASSERT_TRUE(test::Exposed(&run->main()));
  run->drawLine();
  FakeSessionManager logout, checkpoint;
  checkpoint.key = "request 2";
  run->runLoop(
      [&] {
        EXPECT_TRUE(CommitData(*run, logout, kEnd));
        run->sessionGuard.saveState(checkpoint);
      });
  EXPECT_EQ(run->copiedLines(), 1);
}

// Save Changes asked at the end of the session, turned into another save by the user while it
// waits (File > Save Selected, Hatch > Save): the question is closed without an answer. The
// logout is cancelled, the other dialog's Close discards nothing, and a quit that comes anyway
// keeps the work in the copy.
TEST(ExitGui, TheSessionEndsQuestionTurnedIntoAnotherSaveCancelsTheLogout) {
  struct Case {
    const char* what;
    std::function<void(RunningProgram&)> turn;
    const char* caption;
  } cases[] = {
      {"Save Selected",
       [](RunningProgram& r) {
         r.p.entStatus[1] = Status::Sel;
         r.menu("fil9");
       },
       "Save Selected"},
      {"a library's save",
       [](RunningProgram& r) {
         r.menu("ht7");
         auto* list = qobject_cast<QListWidget*>(r.main().control("List1"));
         ASSERT_EQ(list->count(), 1);
         QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier,
                           list->visualItemRect(list->item(0)).center());
       },
       "Save Hatch"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    auto run = std::make_unique<RunningProgram>();
    ASSERT_TRUE(test::Exposed(&run->main()));
    run->drawLine();
    const int hatch = run->p.htCount++;
    run->p.htName[hatch] = "h", run->p.htType[hatch] = EntityType::Line;
    FakeSessionManager manager;
    const int status = run->runLoop(
        [&] {
          EXPECT_TRUE(CommitData(*run, manager, c.turn));
          EXPECT_EQ(manager.released, 1);
          EXPECT_EQ(manager.cancelled, 1) << "the logout went on";
          ASSERT_EQ(run->dialog().windowTitle().toStdString(), c.caption);
          run->click("Command2");
          EXPECT_FALSE(run->dialog().isVisible());
          EXPECT_EQ(run->p.entCount, 2) << "the drawing was discarded";
          SessionQuit();
        });
    ExpectEnded(*run, status);
    EXPECT_EQ(run->copiedLines(), 1);
  }
}

// A session manager of the test's own: a child process that accepts an ICE connection from the
// test and keeps it open until it is killed, as xsm killed with SIGKILL.
class DyingSessionManager {
 public:
  DyingSessionManager() {
    int count = 0;
    IceListenObj* listens = nullptr;
    char error[256] = "";
    if (!IceListenForConnections(&count, &listens, sizeof error, error)) {
      ADD_FAILURE() << "no ICE listener: " << error;
      return;
    }
    IceListenObj local = nullptr;
    for (int i = 0; i < count && !local; ++i) {
      char* id = IceGetListenConnectionString(listens[i]);
      if (std::string(id).starts_with("local/")) local = listens[i];
      free(id);
    }
    if (local) {
      IceSetHostBasedAuthProc(local, [](char*) { return 1; });  // any process of this machine
      char* id = IceGetListenConnectionString(local);
      manager_ = fork();
      if (manager_ == 0) serve(local);
      connection_ = IceOpenConnection(id, nullptr, 0, 0, sizeof error, error);
      free(id);
    }
    IceFreeListenObjs(count, listens);
    if (!connection_) ADD_FAILURE() << "no ICE connection: " << error;
  }
  ~DyingSessionManager() {
    kill();
    if (connection_) IceCloseConnection(connection_);
  }
  IceConn connection() const { return connection_; }
  void kill() {
    if (manager_ <= 0) return;
    ::kill(manager_, SIGKILL);
    waitpid(manager_, nullptr, 0);
    manager_ = 0;
  }

 private:
  // The child: accepts the one connection, answers its set-up, then waits to be killed.
  [[noreturn]] static void serve(IceListenObj listen) {
    pollfd incoming{IceGetListenConnectionNumber(listen), POLLIN, 0};
    IceAcceptStatus accepted;
    IceConn connection = poll(&incoming, 1, 10000) == 1 ? IceAcceptConnection(listen, &accepted) : nullptr;
    while (connection && IceConnectionStatus(connection) == IceConnectPending)
      if (IceProcessMessages(connection, nullptr, nullptr) != IceProcessMessagesSuccess) connection = nullptr;
    if (connection) pause();
    _exit(1);
  }

  pid_t manager_ = 0;
  IceConn connection_ = nullptr;
};

// The session manager goes away while the program runs with unsaved work (killed, or crashed).
// libICE's own handler of the broken connection would end the process there and then; the
// program lets the connection go and runs on with its drawing, as with no session manager at
// all, and Exit still asks. The connection's socket, watched as Qt watches it, is read once.
TEST(ExitGui, ASessionManagerThatGoesAwayLeavesTheProgramRunningWithItsDrawing) {
  auto run = std::make_unique<RunningProgram>();
  ASSERT_TRUE(test::Exposed(&run->main()));
  run->drawLine();
  DyingSessionManager manager;
  ASSERT_NE(manager.connection(), nullptr);
  int reads = 0;
  QSocketNotifier watch(IceConnectionNumber(manager.connection()), QSocketNotifier::Read);
  QObject::connect(&watch, &QSocketNotifier::activated, [&] {
    ++reads;
    EXPECT_EQ(IceProcessMessages(manager.connection(), nullptr, nullptr), IceProcessMessagesIOError);
  });
  manager.kill();
  const int status = run->runLoop(
      [&] {
        ASSERT_TRUE(test::WaitUntil([&] { return reads > 0; })) << "the broken connection was never read";
        // A socket still watched and readable would be read again by each of these passes.
        for (int pass = 0; pass < 3; ++pass) QCoreApplication::processEvents();
        EXPECT_EQ(reads, 1) << "the broken connection was read again and again";
        EXPECT_EQ(run->p.entCount, 2);
        run->menu("fil14");
      });
  watch.setEnabled(false);
  ExpectAskedBeforeTheEnd(*run, status, 1);
}

// The timed start (scripts/startup-time.sh) as a process of its own: it ends with status 0 as
// soon as the window is shown and leaves the user's settings file as it was.
TEST(ExitGui, TheTimedStartEndsWithoutWritingTheSettings) {
  QTemporaryDir home;
  const QString config = home.filePath("config"), ini = config + "/tavolin/Tavolin 4.00.ini";
  ASSERT_TRUE(QDir().mkpath(config + "/tavolin"));
  const std::string stored = "[datest]\ntsize=60\n";
  QFile seed(ini);
  ASSERT_TRUE(seed.open(QIODevice::WriteOnly));
  seed.write(stored.data(), qint64(stored.size()));
  seed.close();

  QProcess program;
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  env.insert("QT_QPA_PLATFORM", "offscreen");
  env.insert("TAVOLIN_QUIT_WHEN_SHOWN", "1");
  env.insert("HOME", home.path());
  env.insert("XDG_CONFIG_HOME", config);
  env.insert("XDG_STATE_HOME", home.filePath("state"));
  program.setProcessEnvironment(env);
  program.start(QStringLiteral(TAVOLIN_PROGRAM), {});
  ASSERT_TRUE(program.waitForFinished(test::kPatienceMs)) << "the timed start did not end";
  EXPECT_EQ(program.exitStatus(), QProcess::NormalExit);
  EXPECT_EQ(program.exitCode(), 0);
  QFile after(ini);
  ASSERT_TRUE(after.open(QIODevice::ReadOnly));
  EXPECT_EQ(after.readAll().toStdString(), stored);
}

}  // namespace
}  // namespace tav
