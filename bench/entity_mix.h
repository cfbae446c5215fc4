#pragma once
// The drawing the rendering and edit benchmarks share: a deterministic mix of lines (some
// dashed), circles, arcs, texts and ortho dimensions spread over a view of 1600 x 1000 drawing
// units, on a Program with the test fakes and a surface of the benchmark's choice.
#include <QGuiApplication>
#include <memory>

#include "platform/canvas.h"
#include "program/program.h"
#include "support/drawing_fixtures.h"
#include "support/fakes.h"

namespace tav::bench {

constexpr int kMixWidth = 1600, kMixHeight = 1000;

// The Qt canvas needs an application; offscreen unless the caller chose a platform.
inline void EnsureGuiApplication() {
  static int argc = 1;
  static char name[] = "bench";
  static char* argv[] = {name, nullptr};
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  static QGuiApplication app(argc, argv);
}

// A Program on `canvas` showing drawing units 0..1600 x 0..1000 and holding `entities` mixed
// entities in slots 1 to `entities`, every one "on".
struct MixedDrawing {
  test::FakeTextMetrics metrics;
  test::MemorySettingsStore settings;
  test::RecordingPrinter printer;
  test::MemoryFileSystem files;
  test::FakeDesktopServices desktop;
  std::unique_ptr<Program> program;

  MixedDrawing(Canvas& canvas, int entities) {
    program = std::make_unique<Program>(Platform{canvas, metrics, settings, printer, files, desktop});
    Program& p = *program;
    canvas.setScale(0, 0, kMixWidth, kMixHeight);
    p.viewXMin = 0, p.viewYMin = 0, p.viewXMax = kMixWidth, p.viewYMax = kMixHeight;
    test::FillMixedDrawing(p, entities, kMixWidth, kMixHeight);
  }
};

}  // namespace tav::bench
