#pragma once

namespace tav {

class Canvas;
class TextMetrics;
class SettingsStore;
class Printer;
class FileSystem;
class DesktopServices;

// The outside world as the core sees it: the Qt implementations in the program, fakes in tests.
struct Platform {
  Canvas& canvas;         // the drawing surface pic1 and its backdrop pic2
  TextMetrics& metrics;
  SettingsStore& settings;
  Printer& printer;
  FileSystem& files;
  DesktopServices& desktop;
};

}  // namespace tav
