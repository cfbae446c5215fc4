#pragma once
#include <memory>
#include <utility>

#include "fakes.h"
#include "program/program.h"
#include "recording_canvas.h"

namespace tav::test {

// A Program on fakes and a surface of the caller's choice: fixed text metrics, an empty
// settings store, a recording printer, an in-memory file system and desktop services that
// accept. The surface is built from the constructor's arguments; the view starts at one
// drawing unit per pixel from the origin.
template <typename Surface>
struct ProgramOn {
  Surface canvas;
  FakeTextMetrics metrics;
  MemorySettingsStore settings;
  RecordingPrinter printer;
  MemoryFileSystem files;
  FakeDesktopServices desktop;
  std::unique_ptr<Program> program;

  template <typename... SurfaceArgs>
  explicit ProgramOn(SurfaceArgs&&... surfaceArgs) : canvas(std::forward<SurfaceArgs>(surfaceArgs)...) {
    program = std::make_unique<Program>(Platform{canvas, metrics, settings, printer, files, desktop});
    setView(0, 0, float(canvas.pixelWidth()), float(canvas.pixelHeight()));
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

// The usual fixture: the recording canvas, 800 x 600 pixels at 96 DPI, showing 0..800 by 0..600.
using TestProgram = ProgramOn<RecordingCanvas>;

}  // namespace tav::test
