// Starts Tavolin: the Program on the Qt platform layer, shown in its windows.
#include <QApplication>
#include <QEvent>
#include <QTimer>
#include <cstdlib>
#include <memory>

#include "program/program.h"
#include "qt/form_view.h"
#include "qt/program_windows.h"
#include "qt/qt_platform.h"
#include "qt/session_guard.h"
#include "qt/work_keeper.h"

namespace {

// With TAVOLIN_QUIT_WHEN_SHOWN set, the program quits as soon as its main window has been
// painted for the first time: a timed start of the whole process (scripts/startup-time.sh). The
// event loop just ends: no window closes, so no Exit runs and the user's settings stay as they
// were.
class QuitWhenShown : public QObject {
 public:
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::Paint) QTimer::singleShot(0, qApp, [] { QCoreApplication::exit(0); });
    return false;
  }
};

}  // namespace

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QApplication::setApplicationName("tavolin");
  tav::QtPlatform platform;
  // The Program holds the whole drawing in fixed tables: it lives on the heap.
  auto program = std::make_unique<tav::Program>(platform.platform());
  tav::ProgramWindows windows(*program, platform.canvas);
  platform.desktop.setParent(&windows.main());
  tav::SessionGuard sessionGuard(*program, windows);
  tav::WorkKeeper workKeeper(*program, windows, platform.settings);
  QuitWhenShown quitWhenShown;
  if (std::getenv("TAVOLIN_QUIT_WHEN_SHOWN")) windows.main().installEventFilter(&quitWhenShown);
  windows.start();
  workKeeper.start(/*plainStart=*/true);
  return app.exec();
}
