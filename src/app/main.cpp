// Starts Tavolin: the Program on the Qt platform layer, shown in its windows.
#include <QApplication>
#include <QEvent>
#include <QTimer>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <malloc.h>
#include <memory>
#include <optional>
#include <string>
#include <sys/mman.h>
#include <unistd.h>
#include <vector>

#include "mainwindow/command_line.h"
#include "program/program.h"
#include "qt/crash_keeper.h"
#include "qt/form_view.h"
#include "qt/open_when_shown.h"
#include "qt/print_command.h"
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

// The heap takes its memory in huge pages (2 MiB) where the system gives them to a program that
// asks (transparent huge pages in "madvise" mode). Reading a large drawing and printing it write
// tens of megabytes of fresh heap, and every 4 KiB page of it costs a fault of its own: on a
// virtual machine a fault costs some ten microseconds, a whole drawing's worth a good part of a
// print's time. The heap is grown now by address space enough for a large drawing, which takes
// no memory until it is written, and all of it is marked; the trim threshold keeps it the heap's.
void HeapOnHugePages() {
  constexpr std::size_t kReserve = std::size_t(128) << 20, kHuge = std::size_t(2) << 20;
  const auto brk = [] { return reinterpret_cast<std::uintptr_t>(sbrk(0)); };
  const std::uintptr_t before = brk();
  // A block below the mmap threshold comes from the heap, grown by the pad beyond it; freed, it
  // joins the free space at the heap's top, from its start to the new end of the heap.
  mallopt(M_TOP_PAD, int(kReserve));
  void* grown = std::malloc(kHuge);
  mallopt(M_TOP_PAD, 128 << 10);  // the default
  const std::uintptr_t block = reinterpret_cast<std::uintptr_t>(grown), after = brk();
  const std::uintptr_t start = (block + kHuge - 1) & ~(kHuge - 1), end = after & ~(kHuge - 1);
  // Nothing is marked when the heap did not grow so (another allocator, no room).
  const bool marked = grown && after >= before + kReserve && block < before && start < end;
  std::free(grown);
  if (!marked) return;
  // Taking the block wrote the free space's header past it, on a small page that would keep its
  // 2 MiB from becoming a huge page: the free space's pages, unused, go back first.
  madvise(reinterpret_cast<void*>(start), end - start, MADV_DONTNEED);
  madvise(reinterpret_cast<void*>(start), end - start, MADV_HUGEPAGE);
}

// What ends the program before the window system starts: the usage, the version, a print, a
// command line not understood. Empty: the window starts.
std::optional<int> RunWithoutWindow(const tav::CommandLine& command, char* programName) {
  using Action = tav::CommandLine::Action;
  switch (command.action) {
    case Action::Help: std::fputs(tav::UsageText().c_str(), stdout); return 0;
    case Action::Version: std::puts("Tavolin 4.00"); return 0;
    case Action::Usage:
      std::fprintf(stderr, "%s\n%s", command.error.c_str(), tav::UsageText().c_str());
      return 2;
    case Action::Print: return tav::RunPrintCommand(command, programName);
    case Action::Run: return std::nullopt;
  }
  return std::nullopt;
}

}  // namespace

int main(int argc, char** argv) {
  // Large blocks the program frees stay with it for the next ones, rather than going back to
  // the system: each fresh page costs a fault, and a large drawing's reading, drawing and
  // printing go through many megabytes of passing buffers.
  mallopt(M_MMAP_THRESHOLD, 32 << 20);
  mallopt(M_TRIM_THRESHOLD, 256 << 20);
  HeapOnHugePages();
  const tav::CommandLine command = tav::ParseCommandLine(argc, argv);
  if (const std::optional<int> status = RunWithoutWindow(command, argv[0])) return *status;
  // The window system sees only its own options.
  std::vector<std::string> qtArgs{argv[0]};
  qtArgs.insert(qtArgs.end(), command.qtArgs.begin(), command.qtArgs.end());
  std::vector<char*> qtArgv;
  for (std::string& arg : qtArgs) qtArgv.push_back(arg.data());
  qtArgv.push_back(nullptr);
  int qtArgc = int(qtArgs.size());
  QApplication app(qtArgc, qtArgv.data());
  QApplication::setApplicationName("tavolin");
  tav::QtPlatform platform;
  // The Program holds the whole drawing in fixed tables: it lives on the heap.
  auto program = std::make_unique<tav::Program>(platform.platform());
  tav::ProgramWindows windows(*program, platform.canvas);
  platform.desktop.setParent(&windows.main());
  tav::SessionGuard sessionGuard(*program, windows);
  tav::WorkKeeper workKeeper(*program, windows, platform.settings, platform.files);
  tav::CrashKeeper crashKeeper(*program, platform.files);
  QuitWhenShown quitWhenShown;
  if (std::getenv("TAVOLIN_QUIT_WHEN_SHOWN")) windows.main().installEventFilter(&quitWhenShown);
  tav::OpenWhenShown openWhenShown(*program, windows, command.files);
  windows.start();
  // A restart by the session manager (-session ID_KEY) opens the work kept at that session's end.
  const std::string session = app.isSessionRestored()
                                  ? tav::SessionName(app.sessionId().toStdString(), app.sessionKey().toStdString())
                                  : std::string();
  workKeeper.start(/*plainStart=*/command.files.empty(), session);
  return app.exec();
}
