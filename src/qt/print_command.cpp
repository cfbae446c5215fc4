#include "qt/print_command.h"

#include <QGuiApplication>
#include <QFile>
#include <QTemporaryFile>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <sys/stat.h>

#include "files/file_result.h"
#include "mainwindow/command_line.h"
#include "mainwindow/main_events.h"
#include "mainwindow/print_measure.h"
#include "mainwindow/print_start_file.h"
#include "program/program.h"
#include "platform/hidden_canvas.h"
#include "program/platform.h"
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

// The PDF file the page is written to before it is renamed over `target`: a new file beside it.
std::unique_ptr<QTemporaryFile> TemporaryBeside(const std::string& target) {
  const std::filesystem::path folder = std::filesystem::path(target).parent_path();
  auto file = std::make_unique<QTemporaryFile>(QFile::decodeName((folder / ".tavolin-print-XXXXXX.pdf").string().c_str()));
  file->setAutoRemove(true);
  if (!file->open()) return nullptr;
  file->close();
  // A temporary file is the user's alone; the PDF gets the access any new file of theirs gets.
  const mode_t mask = umask(0);
  umask(mask);
  chmod(QFile::encodeName(file->fileName()).constData(), 0666 & ~mask);
  return file;
}

}  // namespace

int RunPrintCommand(const CommandLine& command, char* programName) {
  const std::string current = std::filesystem::current_path().string();
  const std::string path = CommandLinePath(command.files.front(), current);
  const std::string output = command.output.empty() ? "" : CommandLinePath(command.output, current);
  // No display, no window and no session: the offscreen platform, and none of the window
  // system's options.
  qputenv("QT_QPA_PLATFORM", "offscreen");
  unsetenv("SESSION_MANAGER");
  int argc = 1;
  char* argv[] = {programName, nullptr};
  QGuiApplication app(argc, argv);
  QGuiApplication::setApplicationName("tavolin");
  // With --output the page goes to a file: the system's printers are not asked for.
  std::unique_ptr<QTemporaryFile> page;
  if (!output.empty()) {
    page = TemporaryBeside(output);
    if (!page) {
      say(stderr, std::string(FileResultMessage(FileResult::NotSaved)));
      return 1;
    }
  }
  QtFileSystem files;
  QtPrinter printer = page ? QtPrinter(page->fileName(), QtPrinter::PdfOnly{})
                           : QtPrinter(QString::fromStdString(joinPath(files.documentsFolder(), "tavolin-print.pdf")));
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
  if (printed.status != 0) {
    say(stderr, printed.message);
    return printed.status;
  }
  if (page) {
    std::error_code failed;
    std::filesystem::rename(QFile::encodeName(page->fileName()).toStdString(), output, failed);
    if (failed) {
      say(stderr, std::string(FileResultMessage(FileResult::NotSaved)));
      return 1;
    }
    page->setAutoRemove(false);
    say(stdout, "Printed to " + output);
  } else if (printer.printsToPdf()) {
    say(stdout, "Printed to " + printer.pdfFile().toStdString());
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
