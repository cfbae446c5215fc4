/*
 * Waits for the main window's first paint. It then uses a zero-delay timer to resolve the first
 * command-line name against the current folder, passes it with the remaining names to the core's
 * opener, and refreshes every window.
 */
#include "qt/open_when_shown.h"

#include <QEvent>
#include <QTimer>
#include <filesystem>

#include "mainwindow/command_line.h"
#include "mainwindow/start_file.h"
#include "qt/program_windows.h"

namespace tav {

OpenWhenShown::OpenWhenShown(Program& p, ProgramWindows& windows, std::vector<std::string> files)
    : p_(p), windows_(windows), files_(std::move(files)) {
  if (!files_.empty()) windows_.main().installEventFilter(this);
}

bool OpenWhenShown::eventFilter(QObject*, QEvent* event) {
  // done_ makes later paints do nothing. The timer lets the current paint finish before the files
  // are opened.
  if (event->type() == QEvent::Paint && !done_) {
    done_ = true;
    QTimer::singleShot(0, this, [this] { open(); });
  }
  return false;
}

void OpenWhenShown::open() {
  std::error_code noFolder;
  const std::filesystem::path current = std::filesystem::current_path(noFolder);
  const std::string path = CommandLinePath(files_.front(), current.string());
  OpenCommandLineFiles(p_, path, {files_.begin() + 1, files_.end()});
  windows_.refresh();
}

}  // namespace tav
