// Stretch's rubber band and Trim's click over 5,000, 10,000 and 20,000 selected entities of the
// mixed drawing, with Google Benchmark's linear fit over the three sizes.
//   The rubber band on the Qt canvas at 1600 x 1000, with the window over the left half of the
//   view: the time of one mouse move until its pixels are ready to show, as the user waits for
//   it (wall-clock time, since the picture is painted in bands on several threads).
//   Trim's click, on a surface that only counts, is the edit's own work: the cutting-object
//   scan, every cut, the appends, the journal and the close with its redraw of the results.
#include <benchmark/benchmark.h>

#include <cmath>

#include "database/journal.h"
#include "engine/surface_events.h"
#include "entity_mix.h"
#include "program/program.h"
#include "qt/qt_canvas.h"
#include "render/redraw.h"
#include "support/counting_canvas.h"

namespace tav {
namespace {

constexpr int kMoves = 20;

void BM_StretchRubberBandQtCanvas(benchmark::State& state) {
  bench::EnsureGuiApplication();
  QtCanvas canvas(bench::kMixWidth, bench::kMixHeight, 96);
  const int n = int(state.range(0));
  bench::MixedDrawing drawing(canvas, n);
  Program& p = *drawing.program;
  for (int i = 1; i <= n; ++i) p.entStatus[i] = Status::Sel;
  p.funcName = "Stretch";
  p.lastFunc = p.lastFuncSeen = "Object Select";
  p.editActive = 1;
  p.frmMain.freecurs.caption = "Ortho/Off";
  RedrawAll(p);
  frmMain::pic1_MouseDown(p, 1, 0, 0, 0);
  frmMain::pic1_MouseDown(p, 1, 0, 800, 1000);
  frmMain::pic1_MouseDown(p, 1, 0, 400, 500);  // the reference point
  for (auto _ : state)
    for (int k = 0; k < kMoves; ++k) {
      frmMain::pic1_MouseMove(p, 0, 0, float(400 + 100 * std::cos(k)), float(500 - 100 * std::sin(k)));
      benchmark::DoNotOptimize(canvas.image().constBits());  // the pixels the window shows
    }
  if (p.stepNo != 3) state.SkipWithError("Stretch is not at its new point");
  state.counters["move"] =
      benchmark::Counter(double(kMoves), benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
  state.SetComplexityN(n);
}

void BM_TrimAloneOnACountingSurface(benchmark::State& state) {
  test::CountingCanvas canvas(bench::kMixWidth, bench::kMixHeight, 96);
  const int n = int(state.range(0));
  bench::MixedDrawing drawing(canvas, 0);
  Program& p = *drawing.program;
  // n selected lines across the cutting line x = 800, picked left of it, then the cutting line.
  for (int i = 1; i <= n; ++i) {
    const float y = float(i % 1000);
    p.entType[i] = EntityType::Line;
    p.entX1[i] = 0, p.entY1[i] = y, p.entX2[i] = 1600, p.entY2[i] = y + 1;
    p.entX5[i] = 100, p.entY5[i] = y;
  }
  const int cutter = n + 1;
  p.entType[cutter] = EntityType::Line;
  p.entStatus[cutter] = Status::On;
  p.entX1[cutter] = 800, p.entY1[cutter] = -10, p.entX2[cutter] = 800, p.entY2[cutter] = 1010;
  for (auto _ : state) {
    state.PauseTiming();
    for (int i = 1; i <= n; ++i) p.entStatus[i] = Status::Sel;
    for (int i = n + 2; i < p.entCount; ++i) p.clearSlot(i);
    p.entCount = n + 2;
    EmptyJournal(p);
    p.funcName = "Trim";
    p.lastFunc = p.lastFuncSeen = "Object Select";
    p.editActive = 1;
    p.stepNo = 0;
    state.ResumeTiming();
    frmMain::pic1_MouseDown(p, 1, 0, 801, 500);
  }
  if (p.entCount != 2 * n + 2) state.SkipWithError("Trim did not cut every line");
  state.SetComplexityN(n);
  state.SetItemsProcessed(state.iterations() * n);
}

#define CUT_SIZES ->Arg(5000)->Arg(10000)->Arg(20000)->Complexity(benchmark::oN)->Unit(benchmark::kMillisecond)
BENCHMARK(BM_StretchRubberBandQtCanvas) CUT_SIZES->UseRealTime();
BENCHMARK(BM_TrimAloneOnACountingSurface) CUT_SIZES;

}  // namespace
}  // namespace tav
