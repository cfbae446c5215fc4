// A save that runs into the file-size limit, with the real file system, in a child process.
#include <gtest/gtest.h>

#include <QDir>
#include <QTemporaryDir>
#include <csignal>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include "database/journal.h"
#include "files/file_actions.h"
#include "mainwindow/file_menu.h"
#include "mainwindow/main_events.h"
#include "program/program.h"
#include "qt/qt_file_system.h"
#include "support/fakes.h"
#include "support/recording_canvas.h"

namespace tav {
namespace {

// Runs in the child: a drawing of 1000 lines asked to be saved before an exit, with files
// limited to 4 KB. Exit code 0 when the save was refused as it should be.
int SaveUnderTheLimit(const std::string& folder) {
  test::RecordingCanvas canvas;
  test::FakeTextMetrics metrics;
  test::MemorySettingsStore settings;
  test::RecordingPrinter printer;
  QtFileSystem files;
  test::FakeDesktopServices desktop;
  Program p(Platform{canvas, metrics, settings, printer, files, desktop});
  frmMain::Form_Load(p);
  p.wkDirDrawing = folder;
  for (int i = 1; i <= 1000; ++i) {
    p.entType[i] = EntityType::Line;
    p.entStatus[i] = Status::On;
    p.entX2[i] = float(i);
  }
  p.entCount = 1001;
  MarkDrawingUnsaved(p);

  std::signal(SIGXFSZ, SIG_IGN);
  const rlimit limit{4096, 4096};
  if (setrlimit(RLIMIT_FSIZE, &limit) != 0) return 10;
  frmMain::fil14_Click(p);
  if (p.frmfile.caption != "Save Changes" || p.pendingAction != PendingAction::Exit) return 11;
  p.frmfile.Text1.text = "plan.zkd";
  frmfile::Command1_Click(p);
  if (p.frmMain.entry.text != "File not saved!") return 12;
  if (desktop.quits != 0 || !p.frmfile.visible || p.pendingAction != PendingAction::Exit) return 13;
  if (!DrawingChanged(p) || p.drawingName != "untitled.zkd") return 14;
  return 0;
}

TEST(FileSizeLimit, ASaveCutShortKeepsTheOldFileAndThePendingExitDoesNotRun) {
  QTemporaryDir dir;
  const std::string folder = dir.path().toStdString();
  QtFileSystem files;
  ASSERT_TRUE(files.writeFileAtomic(joinPath(folder, "plan.zkd"), "old drawing"));

  const pid_t child = fork();
  ASSERT_NE(child, -1);
  if (child == 0) _exit(SaveUnderTheLimit(folder));
  int status = 0;
  ASSERT_EQ(waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFEXITED(status)) << "the child was ended by a signal";
  EXPECT_EQ(WEXITSTATUS(status), 0);
  EXPECT_EQ(files.readFile(joinPath(folder, "plan.zkd")), std::optional<std::string>("old drawing"));
  EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"plan.zkd"});
}

}  // namespace
}  // namespace tav
