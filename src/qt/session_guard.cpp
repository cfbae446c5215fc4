#include "qt/session_guard.h"

#include <QEventLoop>
#include <QGuiApplication>
#include <QSessionManager>
#include <QTimer>

#include "mainwindow/file_menu.h"
#include "mainwindow/session_end.h"
#include "platform/desktop_services.h"
#include "program/program.h"
#include "qt/program_windows.h"
#include "qt/session_connection.h"

namespace tav {

namespace {

class QtSessionManager : public SessionManagerAccess {
 public:
  explicit QtSessionManager(QSessionManager& manager) : manager_(manager) {}
  bool allowsInteraction() override { return manager_.allowsInteraction(); }
  bool allowsErrorInteraction() override { return manager_.allowsErrorInteraction(); }
  void release() override { manager_.release(); }
  void cancel() override { manager_.cancel(); }
  std::string requestKey() override { return manager_.sessionKey().toStdString(); }
  std::string sessionId() override { return manager_.sessionId().toStdString(); }
  void setDiscardCommand(const std::vector<std::string>& command) override {
    QStringList words;
    for (const std::string& word : command) words << QString::fromStdString(word);
    manager_.setDiscardCommand(words);
  }

 private:
  QSessionManager& manager_;
};

// How often the local event loop looks whether Save Changes has been answered.
constexpr int kAnswerPollMs = 50;

}  // namespace

std::string SessionName(const std::string& id, const std::string& key) { return id + "_" + key; }

SessionGuard::SessionGuard(Program& p, ProgramWindows& windows) : p_(p), windows_(windows) {
  connect(qApp, &QGuiApplication::commitDataRequest, this, [this](QSessionManager& manager) {
    QtSessionManager access(manager);
    commitData(access);
  }, Qt::DirectConnection);
  connect(qApp, &QGuiApplication::saveStateRequest, this, [this](QSessionManager& manager) {
    QtSessionManager access(manager);
    saveState(access);
  }, Qt::DirectConnection);
  qApp->installEventFilter(this);
  LetBrokenSessionConnectionsGo();
}

SessionGuard::~SessionGuard() {
  if (qApp) qApp->removeEventFilter(this);
}

void SessionGuard::commitData(SessionManagerAccess& manager) {
  committed_.clear();
  if (!UnsavedAtSessionEnd(p_)) return;
  if (!manager.allowsInteraction()) {
    // Nobody can be asked, and the session may end at any moment: the work is kept rather than
    // lost. Only if that fails is the logout cancelled, which a session manager that refused
    // interaction may ignore; the quit then keeps what it can. Either way the save of the state
    // that follows has nothing to add.
    keepWithoutAsking(manager);
    committed_ = manager.requestKey();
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
  if (SessionMayEnd(p_))
    committed_ = manager.requestKey();
  else
    manager.cancel();
}

void SessionGuard::saveState(SessionManagerAccess& manager) {
  if (!committed_.empty() && committed_ == manager.requestKey()) return;
  keepWithoutAsking(manager);
}

void SessionGuard::keepWithoutAsking(SessionManagerAccess& manager) {
  const KeptWork kept = KeepWorkWithoutAsking(p_, SessionName(manager.sessionId(), manager.requestKey()));
  windows_.refresh();
  // The state the request saved is replaced by a later request's: its record goes with it.
  if (!kept.record.empty()) manager.setDiscardCommand({"rm", "-f", "--", kept.record});
  if (!kept.unsaved || !kept.path.empty()) return;
  if (manager.allowsErrorInteraction()) {
    p_.platform.desktop.ask("Tavolin 4.00", KeptWorkMessage(kept, {}) + ". Save the drawing before you log out.",
                            Buttons::Ok);
    manager.release();
  }
  manager.cancel();
}

bool SessionGuard::eventFilter(QObject* watched, QEvent* event) {
  // The session manager ends the program with a quit: its unsaved work is kept, and the program
  // ends without asking. The quit that follows the main window's own close (the last window
  // closed) finds the program ended already.
  if (watched != qApp || event->type() != QEvent::Quit) return false;
  if (!windows_.main().isVisible()) return false;
  EndAtSessionQuit(p_);
  return true;
}

}  // namespace tav
