// Move and Copy of 5,000, 10,000 and 20,000 selected entities of the mixed drawing: the click
// that gives the new reference point, with Google Benchmark's linear fit over the three sizes.
// On a surface that only counts, with the view moved off the drawing so that the closing redraw
// only walks the table, the time is the edit's own work: plan, check, appends, journal and close.
// On the Qt canvas at 1600 x 1000 it is the whole click as the user waits for it, redraw
// included, beside one full redraw of the result for comparison.
#include <benchmark/benchmark.h>

#include <type_traits>

#include "database/journal.h"
#include "engine/surface_events.h"
#include "entity_mix.h"
#include "program/program.h"
#include "qt/qt_canvas.h"
#include "render/redraw.h"
#include "support/counting_canvas.h"

namespace tav {
namespace {

// The drawing of `n` selected entities with Move or Copy armed on it and its reference point
// given at the origin, the journal empty: the state just before the timed click. The slots the
// last click filled are emptied again.
void armAfterReferencePoint(Program& p, const char* function, int n) {
  for (int i = 1; i <= n; ++i) p.entStatus[i] = Status::Sel;
  for (int i = n + 1; i < p.entCount; ++i) p.clearSlot(i);
  p.entCount = n + 1;
  EmptyJournal(p);
  p.funcName = function;
  p.lastFunc = p.lastFuncSeen = "Object Select";
  p.editActive = 1;
  p.stepNo = 1;
  SetBasePoint(p, 0, 0);
  p.frmMain.freecurs.caption = "Ortho/Off";
}

template <typename Surface>
void editClick(benchmark::State& state, const char* function) {
  bench::EnsureGuiApplication();
  Surface canvas(bench::kMixWidth, bench::kMixHeight, 96);
  const int n = int(state.range(0));
  bench::MixedDrawing drawing(canvas, n);
  Program& p = *drawing.program;
  if constexpr (std::is_same_v<Surface, test::CountingCanvas>) {
    constexpr float kAway = 1e6f;
    canvas.setScale(kAway, kAway, bench::kMixWidth, bench::kMixHeight);
    p.viewXMin = p.viewYMin = kAway;
    p.viewXMax = kAway + bench::kMixWidth, p.viewYMax = kAway + bench::kMixHeight;
  }
  for (auto _ : state) {
    state.PauseTiming();
    armAfterReferencePoint(p, function, n);
    state.ResumeTiming();
    frmMain::pic1_MouseDown(p, 1, 0, 12, 7);
  }
  if (p.entCount != 2 * n + 1) state.SkipWithError("the edit did not append one copy per entity");
  state.SetComplexityN(n);
  state.SetItemsProcessed(state.iterations() * n);
}

void BM_MoveAloneOnACountingSurface(benchmark::State& state) { editClick<test::CountingCanvas>(state, "Move"); }
void BM_CopyAloneOnACountingSurface(benchmark::State& state) { editClick<test::CountingCanvas>(state, "Copy"); }
void BM_MoveClickOnTheQtCanvas(benchmark::State& state) { editClick<QtCanvas>(state, "Move"); }
void BM_CopyClickOnTheQtCanvas(benchmark::State& state) { editClick<QtCanvas>(state, "Copy"); }

// One full redraw of what the click leaves: the yardstick of the whole click.
void redrawOfTheResult(benchmark::State& state, const char* function) {
  bench::EnsureGuiApplication();
  QtCanvas canvas(bench::kMixWidth, bench::kMixHeight, 96);
  const int n = int(state.range(0));
  bench::MixedDrawing drawing(canvas, n);
  Program& p = *drawing.program;
  armAfterReferencePoint(p, function, n);
  frmMain::pic1_MouseDown(p, 1, 0, 12, 7);
  for (auto _ : state) RedrawAll(p);
  state.SetComplexityN(n);
}
void BM_RedrawAfterMove(benchmark::State& state) { redrawOfTheResult(state, "Move"); }
void BM_RedrawAfterCopy(benchmark::State& state) { redrawOfTheResult(state, "Copy"); }

#define EDIT_SIZES ->Arg(5000)->Arg(10000)->Arg(20000)->Complexity(benchmark::oN)->Unit(benchmark::kMillisecond)
BENCHMARK(BM_MoveAloneOnACountingSurface) EDIT_SIZES;
BENCHMARK(BM_CopyAloneOnACountingSurface) EDIT_SIZES;
BENCHMARK(BM_MoveClickOnTheQtCanvas) EDIT_SIZES;
BENCHMARK(BM_RedrawAfterMove) EDIT_SIZES;
BENCHMARK(BM_CopyClickOnTheQtCanvas) EDIT_SIZES;
BENCHMARK(BM_RedrawAfterCopy) EDIT_SIZES;

}  // namespace
}  // namespace tav
