#pragma once
#include <QObject>
#include <QTimer>
#include <string>

#include "qt/ending_signals.h"

namespace tav {

struct Program;
class ProgramWindows;
class QtFileSystem;
class QtSettingsStore;

// Keeps the user's work when the program is ended from outside or killed. Every interval the
// settings give, unsaved work is written to the recovery file (see AutoSave); how the write went
// is looked at as soon as it is made. A SIGTERM, SIGHUP or SIGINT keeps unsaved work (the copy
// beside the drawing first, see KeepWorkBeforeSignalEnd), stores the settings, says on standard
// error where the work went or why it could go nowhere, and ends the program with the signal's
// own status; without unsaved work it ends at once.
class WorkKeeper : public QObject {
 public:
  WorkKeeper(Program& p, ProgramWindows& windows, QtSettingsStore& settings, QtFileSystem& files);
  ~WorkKeeper() override;

  // Once the main window has loaded the settings: the automatic save starts. At the session's
  // restart (`session` the "ID_KEY" it restores) the work kept under that request opens; at a
  // plain start (no file named on the command line), or a restart with no work to open, the
  // recovery question offers what programs that ended unsaved left behind.
  void start(bool plainStart, const std::string& session);

 private:
  void signalArrived(int signal);

  Program& p_;
  ProgramWindows& windows_;
  QtSettingsStore& settings_;
  QtFileSystem& files_;
  QTimer autoSave_;
  EndingSignals signals_;
};

}  // namespace tav
