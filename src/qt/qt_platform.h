#pragma once
#include "program/platform.h"
#include "qt/qt_canvas.h"
#include "qt/qt_desktop_services.h"
#include "qt/qt_file_system.h"
#include "qt/qt_printer.h"
#include "qt/qt_settings_store.h"
#include "qt/qt_text_metrics.h"

namespace tav {

// The Qt implementations of every platform service, owned together. Needs a QApplication.
struct QtPlatform {
  QtCanvas canvas;
  QtTextMetrics metrics;
  QtSettingsStore settings;
  QtFileSystem files;
  QtPrinter printer;
  QtDesktopServices desktop;

  // Settings go to `settingsFolder` (the user's configuration folder by default); a print with
  // no printer goes to a new PDF file in the documents folder, named as it is printed.
  explicit QtPlatform(QString settingsFolder = QtSettingsStore::userConfigFolder());
  Platform platform() { return Platform{canvas, metrics, settings, printer, files, desktop}; }
};

}  // namespace tav
