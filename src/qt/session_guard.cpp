#include "qt/session_guard.h"

#include <QEventLoop>
#include <QGuiApplication>
#include <QSessionManager>
#include <QTimer>

#include "mainwindow/file_menu.h"
#include "mainwindow/session_end.h"
#include "program/program.h"
#include "qt/program_windows.h"
#include "qt/session_connection.h"

namespace tav {

namespace {

class QtSessionManager : public SessionManagerAccess {
 public:
  explicit QtSessionManager(QSessionManager& manager) : manager_(manager) {}
  bool allowsInteraction() override { return manager_.allowsInteraction(); }
  void release() override { manager_.release(); }
  void cancel() override { manager_.cancel(); }

 private:
  QSessionManager& manager_;
};

// How often the local event loop looks whether Save Changes has been answered.
constexpr int kAnswerPollMs = 50;

}  // namespace

SessionGuard::SessionGuard(Program& p, ProgramWindows& windows) : p_(p), windows_(windows) {
  connect(qApp, &QGuiApplication::commitDataRequest, this, [this](QSessionManager& manager) {
    QtSessionManager access(manager);
    commitData(access);
  }, Qt::DirectConnection);
  qApp->installEventFilter(this);
  LetBrokenSessionConnectionsGo();
}

SessionGuard::~SessionGuard() {
  if (qApp) qApp->removeEventFilter(this);
}

void SessionGuard::commitData(SessionManagerAccess& manager) {
  if (!UnsavedAtSessionEnd(p_)) return;
  if (!manager.allowsInteraction()) {
    // Nobody can be asked, and the session may end at any moment: the work goes to a copy
    // rather than be lost. Only if that fails is the logout cancelled, which a session manager
    // that refused interaction may ignore; the quit then asks Save Changes as a close does.
    if (SaveCopyBeforeSessionEnd(p_).empty()) manager.cancel();
    return;
  }
  AskBeforeSessionEnd(p_);
  windows_.refresh();
  QEventLoop answered;
  QTimer poll;
  connect(&poll, &QTimer::timeout, &answered, [&] {
    if (!WaitingForSessionEndAnswer(p_)) answered.quit();
  });
  poll.start(kAnswerPollMs);
  answered.exec();
  manager.release();
  if (!SessionMayEnd(p_)) manager.cancel();
}

bool SessionGuard::eventFilter(QObject* watched, QEvent* event) {
  // The session manager ends the program with a quit. When the session may end (nothing
  // unsaved, or the user let it end unsaved and nothing changed since) the program ends as Exit
  // ends it; otherwise the quit closes the windows, and closing the main window asks Save
  // Changes and stays open. The quit that follows the main window's own close (the last window
  // closed) finds the program ended already.
  if (watched != qApp || event->type() != QEvent::Quit) return false;
  if (!windows_.main().isVisible() || !SessionMayEnd(p_)) return false;
  EndProgram(p_);
  return true;
}

}  // namespace tav
