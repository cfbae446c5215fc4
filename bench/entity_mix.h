#pragma once
// The drawing the rendering and edit benchmarks share: a deterministic mix of lines (some
// dashed), circles, arcs, texts and ortho dimensions spread over a view of 1600 x 1000 drawing
// units, on a Program with the test fakes and a surface of the benchmark's choice.
#include <QGuiApplication>
#include <cmath>
#include <memory>
#include <string>

#include "platform/canvas.h"
#include "program/program.h"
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
    unsigned seed = 12345;
    auto next = [&](float range) {
      seed = seed * 1664525u + 1013904223u;
      return float(seed >> 8) / float(1u << 24) * range;
    };
    const Rgb colours[] = {makeRgb(0, 0, 255), makeRgb(0, 255, 0), makeRgb(0, 255, 255), makeRgb(255, 0, 0)};
    for (int i = 1; i <= entities; ++i) {
      const float x = next(kMixWidth), y = next(kMixHeight);
      p.entStatus[i] = Status::On;
      p.entColour[i] = colours[i % 4];
      p.entX1[i] = x, p.entY1[i] = y;
      switch (i % 10) {
        case 0: case 1: case 2: case 3:  // lines, some dashed
          p.entType[i] = 1;
          p.entX2[i] = x + next(200) - 100, p.entY2[i] = y + next(200) - 100;
          p.entStyle[i] = std::int16_t(i % 3 == 0 ? kDash : kSolid);
          break;
        case 4: case 5:  // circles
          p.entType[i] = 2;
          p.entRadius[i] = 5 + next(60);
          break;
        case 6:  // arcs
          p.entType[i] = 3;
          p.entRadius[i] = 5 + next(60);
          p.entAngle1[i] = next(6.28f), p.entAngle2[i] = next(6.28f);
          p.entX2[i] = x + p.entRadius[i] * std::cos(float(p.entAngle1[i]));
          p.entY2[i] = y - p.entRadius[i] * std::sin(float(p.entAngle1[i]));
          break;
        case 7: case 8:  // texts
          p.entType[i] = 6;
          p.entText[i] = "Text " + std::to_string(i % 100);
          p.entFont[i] = "DejaVu Sans";
          p.entX2[i] = 10 + next(10);
          p.entRadius[i] = 1.2f * 0.5f * p.entX2[i] * float(p.entText[i].size());
          p.entAngle1[i] = (i % 4) * 30.0;
          break;
        default: {  // ortho dimensions
          p.entType[i] = 7;
          const float len = 20 + next(100);
          p.entX2[i] = x + len, p.entY2[i] = y;
          p.entX3[i] = x + len, p.entY3[i] = y - 20;
          p.entX4[i] = x, p.entY4[i] = y - 20;
          p.entX5[i] = x + len / 3, p.entY5[i] = y - 32;
          p.entTermStyle[i] = 1;
          p.entArrowSize[i] = 8;
          p.entText[i] = "1'-2\"";
          p.entFont[i] = "DejaVu Sans";
          break;
        }
      }
    }
    p.entCount = entities + 1;
  }
};

}  // namespace tav::bench
