#include "qt/print_command.h"

#include <QGuiApplication>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "files/file_result.h"
#include "mainwindow/command_line.h"
#include "mainwindow/main_events.h"
#include "mainwindow/print_measure.h"
#include "mainwindow/print_start_file.h"
#include "program/program.h"
#include "platform/hidden_canvas.h"
#include "program/platform.h"
#include "qt/posix_files.h"
#include "qt/print_signals.h"
#include "qt/qt_desktop_services.h"
#include "qt/qt_file_system.h"
#include "qt/qt_printer.h"
#include "qt/qt_settings_store.h"
#include "qt/qt_text_metrics.h"

namespace tav {

namespace {

void say(std::FILE* to, const std::string& text) {
  if (!text.empty()) std::fprintf(to, "%s\n", text.c_str());
}

// Whether the page went where standard output goes (--output -, /dev/stdout, or a device that
// standard output is): a word said there would land in the page.
bool IsStandardOutput(const std::string& file) {
  if (posix::WritesStandardOutput(file)) return true;
  struct stat out {}, named {};
  return fstat(STDOUT_FILENO, &out) == 0 && stat(file.c_str(), &named) == 0 && out.st_dev == named.st_dev &&
         out.st_ino == named.st_ino;
}

// The descriptors 0 to 2 the program was started without are held by /dev/null, open for reading
// only: no file the print opens takes one of them, so that a page for standard output never
// lands in it, and a write there fails ("Bad file descriptor").
void HoldStandardDescriptors() {
  for (int fd = STDIN_FILENO; fd <= STDERR_FILENO; ++fd) {
    if (fcntl(fd, F_GETFD) != -1 || errno != EBADF) continue;
    const int held = open("/dev/null", O_RDONLY | O_CLOEXEC);
    if (held >= 0 && held != fd) {
      dup2(held, fd);
      close(held);
    }
  }
}

}  // namespace

int RunPrintCommand(const CommandLine& command, char* programName) {
  HoldStandardDescriptors();
  // No event loop runs here to clean up after a signal: the handlers do, before any file is made.
  EndAtSignalsLeavingNoTemporary();
  const std::string current = std::filesystem::current_path().string();
  const std::string path = CommandLinePath(command.files.front(), current);
  // "-" is standard output, as for any command-line program.
  const std::string output =
      command.output.empty() || command.output == "-" ? command.output : CommandLinePath(command.output, current);
  // No display, no window and no session: the offscreen platform, and none of the window
  // system's options.
  qputenv("QT_QPA_PLATFORM", "offscreen");
  unsetenv("SESSION_MANAGER");
  int argc = 1;
  char* argv[] = {programName, nullptr};
  QGuiApplication app(argc, argv);
  QGuiApplication::setApplicationName("tavolin");
  // With --output the page goes to that file: the system's printers are not asked for.
  QtFileSystem files;
  QtPrinter printer = output.empty() ? QtPrinter(files) : QtPrinter(files, output, QtPrinter::PdfOnly{});
  QtTextMetrics metrics;
  QtSettingsStore settings;
  QtDesktopServices desktop;
  // Nobody sees the drawing surface: the program draws on one that keeps only its scale.
  HiddenCanvas canvas(1600, 1000, 96);
  auto program = std::make_unique<Program>(Platform{canvas, metrics, settings, printer, files, desktop});
  Program& p = *program;
  frmMain::Form_Load(p);
  if (command.landscape) {
    printer.setOrientation(2);
    ReadPrinterMetrics(p);
  }
  const CommandLinePrint printed = PrintStartFile(p, path, command.scale);
  say(stderr, printed.notes);
  const PrintedPage& page = printer.lastPage();
  if (printed.status != 0) {
    // A file that could not be read, or a page that could not be written into its file, says why
    // first: the file as it was named (or the name the page was to take), and the reason.
    if (!printed.unread.empty()) say(stderr, "tavolin: cannot read " + command.files.front() + ": " + printed.unread);
    if (printed.message == FileResultMessage(FileResult::NotSaved) && !page.file.empty())
      say(stderr, "tavolin: cannot write " + (output.empty() ? page.file : command.output) + ": " +
                      SystemReason(files.lastError()));
    say(stderr, printed.message);
    return printed.status;
  }
  if (!page.file.empty()) {
    if (!IsStandardOutput(page.file)) say(stdout, "Printed to " + page.file);
  } else {
    say(stdout, "Sent to the printer " + printer.qprinter().printerName().toStdString());
  }
  // The page is out and nothing is left to keep: the process ends here, without tearing down
  // the drawing read for the page, which on a large drawing takes a good part of a print's time.
  std::fflush(stdout);
  std::fflush(stderr);
  std::_Exit(0);
}

}  // namespace tav
