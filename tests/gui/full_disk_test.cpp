// Unsaved work on a disc with no room, on the real file system: the automatic save that fails
// says why in the entry line and writes once there is room again; and the real program, ended
// by a signal or a fault with its drawing's folder and the state folder full, keeps the work in
// the home folder and says so on standard error.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <functional>

#include "gui/fake_session_manager.h"
#include "gui/gui_program.h"
#include "gui/kept_work_fixture.h"
#include "mainwindow/recovery_question.h"
#include "mainwindow/session_end.h"
#include "qt/session_guard.h"
#include "qt/work_keeper.h"

namespace tav {
namespace {

// The automatic save every second into a state folder that cannot take it: the entry line says
// why, and once there is room the recovery file is written.
TEST(FullDisk, AFailedAutomaticSaveSaysWhyAndWritesOnceThereIsRoom) {
  QTemporaryDir folder;
  struct Case {
    const char* what;
    std::function<bool(const QString& state)> noRoom;  // false: the case cannot be set up here
    std::function<void(const QString& state)> room;
    const char* reason;
  };
  std::unique_ptr<test::SmallDisc> disc;
  const Case cases[] = {
      {"the state folder cannot be made: a file has its name",
       [](const QString& state) {
         QFile file(state);
         return file.open(QIODevice::WriteOnly);
       },
       [](const QString& state) { QFile::remove(state), QDir().mkpath(state); }, "Not a directory"},
      {"the state folder's disc is full",
       [&](const QString& state) {
         disc = std::make_unique<test::SmallDisc>(state + "/tavolin", 64);
         return disc->mounted() && disc->fill();
       },
       [](const QString& state) { QFile::remove(state + "/tavolin/filler"); }, "No space left on device"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const QString state = folder.filePath(QString::number(&c - cases));
    if (!c.noRoom(state)) GTEST_SKIP() << "needs root and a tmpfs mount to fill a disc";
    test::ScopedEnvironment env;
    env.set("HOME", QFile::encodeName(folder.path()));
    env.set("XDG_STATE_HOME", QFile::encodeName(state));
    test::GuiProgram gui;
    ASSERT_TRUE(gui.exposed());
    WorkKeeper keeper(gui.p, gui.windows, gui.platform.settings, gui.platform.files);
    gui.p.autoSaveSeconds = 1;
    keeper.start(false, "");
    test::AddUnsavedLine(gui.p, 40);
    const std::string said = std::string("Automatic save failed: ") + c.reason;
    EXPECT_TRUE(test::WaitUntil([&] { return gui.p.frmMain.entry.text == said; }))
        << gui.p.frmMain.entry.text;
    c.room(state);
    EXPECT_TRUE(test::WaitUntil([&] { return QFile::exists(state + "/tavolin/drawing-1.zkr"); }))
        << "not written once there was room";
  }
}

// The real program ended by SIGTERM, or by a fault of its own, with unsaved work, its drawing's
// folder and the state folder full: the work goes to the home folder, in a private file named
// after the drawing, standard error says where, the status is the signal's, and the full folders
// are left as they were. The unsaved work is the drawing a session's restart opened.
TEST(FullDisk, ASignalKeepsTheWorkWhereThereIsRoomAndSaysWhere) {
  for (const test::Ending& ending : test::kEndings) {
    SCOPED_TRACE(ending.what);
    QTemporaryDir folder;
    test::ProgramProcess program{folder.path()};
    const QString plans = folder.filePath("plans");
    const test::SmallDisc planDisc(plans, 64), stateDisc(program.state(), 64);
    if (!planDisc.mounted() || !stateDisc.mounted()) GTEST_SKIP() << "needs root and a tmpfs mount to fill a disc";
    QDir().mkpath(program.home());
    ASSERT_EQ(test::KeepForTheSessionsRestart(program, plans, "site.zkd", "1_2"), (plans + "/site-unsaved.zkd").toStdString());
    ASSERT_TRUE(planDisc.fill());
    const QStringList plansBefore = QDir(plans).entryList(QDir::Files | QDir::Hidden);
    // The restart takes the work, and its record with it; then the state folder fills up too.
    ASSERT_TRUE(test::RestartAndFillTheStateFolder(program, "1_2", stateDisc, ending.environment));
    ASSERT_TRUE(program.endWith(ending.sent, ending.ending)) << "the program did not end with the signal";
    const QString kept = program.home() + "/tavolin-site-unsaved.zkd";
    EXPECT_EQ(program.errors(), ("tavolin: Unsaved work kept in " + kept).toStdString());
    EXPECT_EQ(test::LinesInFile(kept), 2);
    struct stat st {};
    ASSERT_EQ(stat(QFile::encodeName(kept).constData(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0600u);
    EXPECT_EQ(QDir(plans).entryList(QDir::Files | QDir::Hidden), plansBefore);
    EXPECT_EQ(QDir(program.state()).entryList(QDir::Files | QDir::Hidden), QStringList{"filler"});
  }
}

// The real program ended by SIGTERM, or by a fault of its own, with unsaved work that it has
// written to its recovery file every second, and its drawing's folder full: the work goes to the
// recovery file, which standard error names and a plain start offers.
TEST(FullDisk, ASignalWithTheDrawingsFolderFullKeepsTheWorkInTheRecoveryFile) {
  for (const test::Ending& ending : test::kEndings) {
    SCOPED_TRACE(ending.what);
    QTemporaryDir folder;
    test::ProgramProcess program{folder.path()};
    const QString plans = folder.filePath("plans"), recovery = program.state() + "/drawing-1.zkr";
    const test::SmallDisc planDisc(plans, 64);
    if (!planDisc.mounted()) GTEST_SKIP() << "needs root and a tmpfs mount to fill a disc";
    QDir().mkpath(program.home());
    QDir().mkpath(folder.filePath("config/tavolin"));
    QFile settings(folder.filePath("config/tavolin/Tavolin 4.00.ini"));
    ASSERT_TRUE(settings.open(QIODevice::WriteOnly) && settings.write("[datest]\nAutoSaveSeconds=1\n") > 0);
    settings.close();
    ASSERT_EQ(test::KeepForTheSessionsRestart(program, plans, "site.zkd", "1_2"), (plans + "/site-unsaved.zkd").toStdString());
    ASSERT_TRUE(planDisc.fill());
    const QStringList plansBefore = QDir(plans).entryList(QDir::Files | QDir::Hidden);
    ASSERT_TRUE(program.start({"-session", "client_1_2"}, ending.environment));
    ASSERT_TRUE(test::WaitUntil([&] { return QFile::exists(recovery); })) << "no automatic save";
    ASSERT_TRUE(program.endWith(ending.sent, ending.ending)) << "the program did not end with the signal";
    EXPECT_EQ(program.errors(), ("tavolin: Unsaved work kept in " + recovery).toStdString());
    EXPECT_EQ(QDir(plans).entryList(QDir::Files | QDir::Hidden), plansBefore);

    test::PlainStart start(program);
    ASSERT_TRUE(start.gui.exposed());
    ASSERT_EQ(start.asked(), recovery.toStdString());
    frmrecover::Command1_Click(start.gui.p);
    EXPECT_EQ(start.gui.p.entCount, 3) << "the work whole";
  }
}

// The real program ended by SIGTERM, or by a fault of its own, with unsaved work, the state folder
// full and the drawing's folder not: the copy beside the drawing is written, but no record of it
// can be, so the work goes to the home folder too, which standard error names. A plain start then
// asks about that file, and Recover opens the work whole. The unsaved work is the drawing a
// session's restart opened.
TEST(FullDisk, ASignalWithTheStateFolderFullKeepsTheWorkWhereAStartFindsIt) {
  for (const test::Ending& ending : test::kEndings) {
    SCOPED_TRACE(ending.what);
    QTemporaryDir folder;
    test::ProgramProcess program{folder.path()};
    const QString plans = folder.filePath("plans"), copy = plans + "/site-unsaved.zkd";
    const test::SmallDisc stateDisc(program.state(), 64);
    if (!stateDisc.mounted()) GTEST_SKIP() << "needs root and a tmpfs mount to fill a disc";
    QDir().mkpath(plans);
    QDir().mkpath(program.home());
    ASSERT_EQ(test::KeepForTheSessionsRestart(program, plans, "site.zkd", "1_2"), copy.toStdString());
    ASSERT_TRUE(test::RestartAndFillTheStateFolder(program, "1_2", stateDisc, ending.environment));
    ASSERT_TRUE(program.endWith(ending.sent, ending.ending)) << "the program did not end with the signal";
    const QString kept = program.home() + "/tavolin-site-unsaved.zkd";
    EXPECT_EQ(program.errors(), ("tavolin: Unsaved work kept in " + kept).toStdString());
    EXPECT_EQ(test::LinesInFile(kept), 2);
    EXPECT_EQ(test::LinesInFile(copy), 2) << "the copy beside the drawing stays";

    test::PlainStart start(program);
    ASSERT_TRUE(start.gui.exposed());
    ASSERT_EQ(start.asked(), kept.toStdString());
    frmrecover::Command1_Click(start.gui.p);
    EXPECT_FALSE(start.gui.p.frmrecover.visible) << "nothing else to offer";
    EXPECT_EQ(start.gui.p.entCount, 3) << "the work whole";
    EXPECT_EQ(start.gui.p.drawingName, "site.zkd");
  }
}

}  // namespace
}  // namespace tav
