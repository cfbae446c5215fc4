// Unsaved work on a disc with no room, on the real file system: the automatic save that fails
// says why in the entry line and writes once there is room again.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <functional>

#include "gui/gui_program.h"
#include "gui/kept_work_fixture.h"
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
    keeper.start(false);
    test::AddUnsavedLine(gui.p, 40);
    const std::string said = std::string("Automatic save failed: ") + c.reason;
    EXPECT_TRUE(QTest::qWaitFor([&] { return gui.p.frmMain.entry.text == said; }, test::kProcessWaitMs))
        << gui.p.frmMain.entry.text;
    c.room(state);
    EXPECT_TRUE(QTest::qWaitFor([&] { return QFile::exists(state + "/tavolin/drawing-1.zkr"); }, test::kProcessWaitMs))
        << "not written once there was room";
  }
}

}  // namespace
}  // namespace tav
