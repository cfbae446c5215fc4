/*
 * Connects the program's work-keeping steps to Qt. A QTimer runs the automatic save and then
 * refreshes the windows. The file system's after-write callback is queued onto this object's
 * thread, where the write is checked. An ending signal keeps any unsaved work before the program
 * ends. The destructor passes the file system a null callback in place of the one capturing this
 * object.
 */
#include "qt/work_keeper.h"

#include <chrono>
#include <cstdio>

#include "mainwindow/auto_save.h"
#include "mainwindow/recovery_question.h"
#include "mainwindow/session_end.h"
#include "program/program.h"
#include "qt/program_windows.h"
#include "qt/qt_file_system.h"
#include "qt/qt_settings_store.h"

namespace tav {

WorkKeeper::WorkKeeper(Program& p, ProgramWindows& windows, QtSettingsStore& settings, QtFileSystem& files)
    : p_(p),
      windows_(windows),
      settings_(settings),
      files_(files),
      signals_([this](int signal) { signalArrived(signal); }) {
  connect(&autoSave_, &QTimer::timeout, this, [this] {
    AutoSave(p_);
    windows_.refresh();
  });
  // The writing thread says when the automatic save's write is made; the window looks at how it
  // went in its own time.
  files_.whenLaterWritten([this] {
    // Queued to the event loop of this object's thread, so the check and refresh run there and not
    // inside the callback.
    QMetaObject::invokeMethod(this, [this] {
      CheckAutoSaveWrites(p_);
      windows_.refresh();
    }, Qt::QueuedConnection);
  });
}

WorkKeeper::~WorkKeeper() { files_.whenLaterWritten(nullptr); }

void WorkKeeper::start(bool plainStart, const std::string& session) {
  // A zero or negative interval leaves the timer stopped, so no automatic save ever runs.
  if (p_.autoSaveSeconds > 0) autoSave_.start(std::chrono::seconds(p_.autoSaveSeconds));
  if (!plainStart) return;
  // A plain start with no session, or a session whose work did not restore, falls back to the
  // recovery question.
  if (session.empty() || !RestoreSessionWork(p_, session)) OfferRecoveredDrawings(p_);
  windows_.refresh();
}

void WorkKeeper::signalArrived(int signal) {
  const KeptWork kept = KeepWorkBeforeSignalEnd(p_);
  // Settings are synced and a message printed only when unsaved work was kept; otherwise the
  // signal ends the program straight away.
  if (kept.unsaved) {
    settings_.sync();
    std::fprintf(stderr, "tavolin: %s\n", KeptWorkMessage(kept, kept.path).c_str());
    std::fflush(stderr);
  }
  EndingSignals::EndWith(signal);
}

}  // namespace tav
