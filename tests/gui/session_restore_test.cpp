// The desktop session's save keeps unsaved work without asking and records it under the request;
// the restart the session manager makes (-session ID_KEY) opens it again, in the real windows and
// in the real program. Work that can be written nowhere stops the save and says so.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include "gui/fake_session_manager.h"
#include "gui/gui_program.h"
#include "gui/kept_work_fixture.h"
#include "mainwindow/main_events.h"
#include "mainwindow/recovery_question.h"
#include "mainwindow/session_end.h"
#include "qt/session_guard.h"
#include "qt/work_keeper.h"
#include "support/fakes.h"

namespace tav {
namespace {

// The program's folders in a temporary folder, for as long as this lives.
struct SessionFolders {
  QTemporaryDir folder;
  test::ScopedEnvironment env;
  SessionFolders() {
    QDir().mkpath(home());
    env.set("HOME", QFile::encodeName(home()));
    env.set("XDG_STATE_HOME", QFile::encodeName(folder.filePath("state")));
  }
  QString home() const { return folder.filePath("home"); }
  QString record(int n) const { return folder.filePath(QStringLiteral("state/tavolin/kept-%1.rec").arg(n)); }
};

// A save request ("Local", or a checkpoint) keeps the work in the copy, says so in the entry line
// and gives the session manager a discard command for its record. The restart with a request's
// key opens the work kept under it; with a key whose record was discarded, the start is a plain
// one and its question offers the work.
TEST(SessionRestore, TheRestartOpensTheWorkKeptUnderItsRequest) {
  SessionFolders folders;
  {
    test::GuiProgram gui;
    ASSERT_TRUE(gui.exposed());
    SessionGuard guard(gui.p, gui.windows);
    test::AddUnsavedLine(gui.p, 40);
    test::FakeSessionManager first, second;
    first.key = "1_2", second.key = "3_4";
    guard.saveState(first);
    EXPECT_EQ(gui.p.frmMain.entry.text, "Unsaved work kept in ~/untitled-unsaved.zkd");
    test::AddUnsavedLine(gui.p, 80);
    guard.saveState(second);
    for (const auto* m : {&first, &second}) {
      EXPECT_EQ(m->cancelled, 0);
      EXPECT_EQ(m->asked + m->errorsAsked, 0) << "the save of the state asked";
    }
    EXPECT_EQ(second.discard, (std::vector<std::string>{"rm", "-f", "--", folders.record(2).toStdString()}));
    ASSERT_EQ(first.discard, (std::vector<std::string>{"rm", "-f", "--", folders.record(1).toStdString()}));
    // The session manager runs the first request's discard command once the second's state replaced it.
    QProcess::execute(QString::fromStdString(first.discard[0]),
                      {"-f", "--", QString::fromStdString(first.discard[3])});
    EXPECT_FALSE(QFile::exists(folders.record(1)));
  }  // the program ends with the session

  for (const char* session : {"client_1_2", "client_3_4"}) {
    SCOPED_TRACE(session);
    test::GuiProgram gui;
    ASSERT_TRUE(gui.exposed());
    WorkKeeper keeper(gui.p, gui.windows, gui.platform.settings, gui.platform.files);
    keeper.start(true, session);
    const bool restored = std::string(session) == "client_3_4";
    EXPECT_EQ(gui.p.frmrecover.visible, !restored);
    if (!restored) {
      EXPECT_EQ(gui.p.frmrecover.asked.path, (folders.home() + "/untitled-unsaved.zkd").toStdString());
      int cancel = 0;
      frmrecover::Form_Unload(gui.p, cancel);  // the question closed: the work waits
      continue;
    }
    EXPECT_EQ(gui.p.entCount, 3) << "both lines";
    EXPECT_EQ(gui.p.drawingName, "untitled.zkd");
    EXPECT_TRUE(DrawingChanged(gui.p));
    EXPECT_FALSE(QFile::exists(folders.record(2))) << "the restart took it";
  }
}

// Work that can be written nowhere: the session manager is asked for an error interaction, the
// user is told, and the save is cancelled, which stops a logout. A commit that may not interact
// does it once for its request, and a refused error interaction still cancels.
TEST(SessionRestore, WorkWrittenNowhereIsToldAndCancelsTheSave) {
  struct Case {
    const char* what;
    bool commit;        // the commit half first, with interaction refused
    bool grantsErrors;
  } cases[] = {
      {"a save of the state", false, true},
      {"a commit that may not interact, then the save of its state", true, true},
      {"no error interaction either", false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    QtPlatform qt;
    test::MemoryFileSystem files;
    files.freeBytes = 0;  // no room anywhere
    test::FakeDesktopServices desktop;
    Program p{Platform{qt.canvas, qt.metrics, qt.settings, qt.printer, files, desktop}};
    ProgramWindows windows{p, qt.canvas};
    windows.start();
    SessionGuard guard(p, windows);
    test::AddUnsavedLine(p, 40);
    test::FakeSessionManager manager;
    manager.grants = false;
    manager.grantsErrors = c.grantsErrors;
    if (c.commit) guard.commitData(manager);
    guard.saveState(manager);
    EXPECT_EQ(manager.errorsAsked, 1);
    EXPECT_EQ(manager.cancelled, 1);
    EXPECT_EQ(manager.released, c.grantsErrors ? 1 : 0);
    EXPECT_TRUE(manager.discard.empty());
    ASSERT_EQ(desktop.questions.size(), c.grantsErrors ? 1u : 0u);
    if (c.grantsErrors) {
      EXPECT_EQ(desktop.questions[0].text,
                "Unsaved work could not be written anywhere: No space left on device. Save the drawing before you "
                "log out.");
    }
    EXPECT_EQ(p.frmMain.entry.text, "Unsaved work could not be written anywhere: No space left on device");
  }
}

// The state folder full at a save of the state: the copy beside the drawing is written, but no
// record of it can be, so the work goes to the home folder too, which the entry line names;
// nothing is asked, and the logout goes ahead. The restart with the request's key finds no
// record and asks about that file; Recover opens the work whole.
TEST(SessionRestore, WithTheStateFolderFullTheRestartStillFindsTheWork) {
  test::MemoryFileSystem files;
  files.extraFolders = {"/home/user", "/home/user/plans", "/var/tmp", "/tmp"};
  files.fullFolders = {files.state};
  const std::string copy = "/home/user/plans/site-unsaved.zkd", spare = "/home/user/tavolin-site-unsaved.zkd";
  {
    QtPlatform qt;
    test::FakeDesktopServices desktop;
    Program p{Platform{qt.canvas, qt.metrics, qt.settings, qt.printer, files, desktop}};
    ProgramWindows windows{p, qt.canvas};
    windows.start();
    SessionGuard guard(p, windows);
    p.drawingName = "site.zkd";
    p.drawingFolder = "/home/user/plans";
    test::AddUnsavedLine(p, 40);
    test::AddUnsavedLine(p, 80);
    test::FakeSessionManager manager;
    manager.key = "1_2";
    guard.saveState(manager);
    EXPECT_EQ(p.frmMain.entry.text, "Unsaved work kept in ~/tavolin-site-unsaved.zkd");
    EXPECT_EQ(manager.cancelled, 0);
    EXPECT_EQ(manager.asked + manager.errorsAsked, 0);
    EXPECT_TRUE(desktop.questions.empty());
    EXPECT_TRUE(manager.discard.empty()) << "no record to discard";
    EXPECT_TRUE(files.contents.count(copy));
    EndAtSessionQuit(p);
  }  // the program ends with the session

  QtPlatform qt;
  test::FakeDesktopServices desktop;
  Program restarted{Platform{qt.canvas, qt.metrics, qt.settings, qt.printer, files, desktop}};
  frmMain::Form_Load(restarted);
  EXPECT_FALSE(RestoreSessionWork(restarted, SessionName("client", "1_2")));
  OfferRecoveredDrawings(restarted);
  ASSERT_EQ(restarted.frmrecover.asked.path, spare);
  frmrecover::Command1_Click(restarted);
  EXPECT_EQ(restarted.entCount, 3) << "both lines";
  EXPECT_EQ(restarted.drawingName, "site.zkd");
  EXPECT_TRUE(DrawingChanged(restarted));
}

// The real program, restarted by the session manager with the request's key, opens the work
// kept under it: ended by SIGTERM, it keeps that work again in the copy it opened, beside the
// drawing, and says so.
TEST(SessionRestore, TheRealProgramRestartedWithTheKeyOpensTheKeptWork) {
  QTemporaryDir folder;
  test::ProgramProcess program{folder.path()};
  const QString plans = folder.filePath("plans"), copy = plans + "/site.v2-unsaved.zkd";
  QDir().mkpath(plans);
  QDir().mkpath(program.home());
  {
    test::ScopedEnvironment env;
    env.set("HOME", QFile::encodeName(program.home()));
    env.set("XDG_STATE_HOME", QFile::encodeName(folder.filePath("state")));
    test::GuiProgram gui;
    SessionGuard guard(gui.p, gui.windows);
    gui.p.drawingName = "site.v2.zkd";
    gui.p.drawingFolder = plans.toStdString();
    test::AddUnsavedLine(gui.p, 40);
    test::AddUnsavedLine(gui.p, 80);
    test::FakeSessionManager manager;
    manager.key = "1700000000_5";
    guard.saveState(manager);
    ASSERT_EQ(test::LinesInFile(copy), 2);
  }
  ASSERT_TRUE(program.start({"-session", "client_1700000000_5"}));
  ASSERT_TRUE(program.endWith(SIGTERM)) << "the program did not end with the signal";
  EXPECT_EQ(program.errors(), ("tavolin: Unsaved work kept in " + copy).toStdString()) << "no work was opened";
  EXPECT_EQ(test::LinesInFile(copy), 2);
  EXPECT_EQ(QDir(plans).entryList(QDir::Files), QStringList{"site.v2-unsaved.zkd"}) << "its own copy replaced";
}

}  // namespace
}  // namespace tav
