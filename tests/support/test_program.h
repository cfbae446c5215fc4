#pragma once
#include <memory>

#include "fakes.h"
#include "program/program.h"
#include "recording_canvas.h"

namespace tav::test {

// A Program on fakes: the recording canvas (800 x 600 pixels at 96 DPI, showing drawing units
// 0..800 by 0..600), fixed text metrics, an empty settings store, a recording printer, an
// in-memory file system and desktop services that accept.
struct TestProgram {
  RecordingCanvas canvas;
  FakeTextMetrics metrics;
  MemorySettingsStore settings;
  RecordingPrinter printer;
  MemoryFileSystem files;
  FakeDesktopServices desktop;
  std::unique_ptr<Program> program;

  TestProgram() {
    program = std::make_unique<Program>(Platform{canvas, metrics, settings, printer, files, desktop});
    setView(0, 0, 800, 600);
  }
  Program& p() { return *program; }
  Program* operator->() { return program.get(); }

  // Sets the surface's scale and the view window together, as zoom does.
  void setView(float left, float top, float width, float height) {
    canvas.setScale(left, top, width, height);
    Program& pr = *program;
    pr.viewXMin = left;
    pr.viewYMin = top;
    pr.viewXMax = left + width;
    pr.viewYMax = top + height;
  }
};

}  // namespace tav::test
