// The object pick and the window selection on a full table of 60,000 mixed entities (60 %
// lines, 15 % circles, 15 % arcs, 5 % ellipses, 5 % texts and dimensions), on a surface that
// only counts: the repaint that follows a selection is bench_redraw's. Goal: a pick under 2 ms.
#include <benchmark/benchmark.h>

#include <cmath>
#include <string>

#include "engine/object_pick.h"
#include "engine/window_select.h"
#include "program/program.h"
#include "support/counting_canvas.h"
#include "support/mixed_drawing.h"
#include "support/test_program.h"

namespace tav {
namespace {

constexpr int kEntities = 60000;
constexpr float kWidth = 1600, kHeight = 1200;

// A Program on 800 x 600 pixels at 96 DPI showing 0..1600 x 0..1200, with a deterministic mix
// of entities spread over the view.
struct FullTable : test::ProgramOn<test::CountingCanvas> {
  FullTable() : test::ProgramOn<test::CountingCanvas>(800, 600, 96) {
    setView(0, 0, kWidth, kHeight);
    Program& p = *program;
    test::NumberStream next;
    for (int i = 1; i <= kEntities; ++i) {
      const float x = next(kWidth), y = next(kHeight);
      if (test::PutLineCircleOrArc(p, i, x, y, next)) continue;
      p.entStatus[i] = Status::On;
      p.entX1[i] = x, p.entY1[i] = y;
      const int kind = i % 20;
      if (kind == 18) {  // ellipses: axis end, centre, ratio
        p.entType[i] = EntityType::Ellipse;
        p.entX2[i] = x + next(80) - 40, p.entY2[i] = y + next(80) - 40;
        p.entX3[i] = 0.2f + next(0.8f);
      } else if (i % 40 == 19) {  // texts
        p.entType[i] = EntityType::Text;
        p.entText[i] = "Note " + std::to_string(i % 100);
        p.entFont[i] = "Garamond";
        p.entX2[i] = 12;
      } else {  // ortho dimensions
        p.entType[i] = EntityType::OrthoDimension;
        p.entX2[i] = x + 60, p.entY2[i] = y;
        p.entX3[i] = x + 60, p.entY3[i] = y - 20;
        p.entX4[i] = x, p.entY4[i] = y - 20;
        p.entX5[i] = x + 20, p.entY5[i] = y - 32;
        p.entArrowSize[i] = 8;
        p.entText[i] = "5'-0\"";
        p.entFont[i] = "Garamond";
      }
    }
    p.entCount = kEntities + 1;
  }
};

// One pick per iteration at a different click each time. Radial Dimension's pick only
// reports, so no repaint follows and the figure is the scan alone.
void BM_PickNearestEntity(benchmark::State& state) {
  FullTable t;
  Program& p = t.p();
  p.funcName = "Radial Dimension";
  int n = 0;
  long long found = 0;
  for (auto _ : state) {
    p.ptClickX = float((n * 37) % 1600), p.ptClickY = float((n * 53) % 1200);
    ++n;
    PickNearestEntity(p);
    found += p.pickIndex >= 0;
    benchmark::DoNotOptimize(p.pickIndex);
  }
  state.counters["found"] = double(found) / double(n);
}
BENCHMARK(BM_PickNearestEntity)->Unit(benchmark::kMicrosecond);

// A Window Select over the left half of the drawing, ending with its repaint on the counting
// surface. The statuses go back to "on" outside the timing, so every window selects afresh.
void BM_CompleteWindowOverHalf(benchmark::State& state) {
  FullTable t;
  Program& p = t.p();
  p.funcName = p.lastFunc = "Window Select";
  long long selected = 0;
  for (auto _ : state) {
    state.PauseTiming();
    for (int i = 1; i <= kEntities; ++i) p.entStatus[i] = Status::On;
    state.ResumeTiming();
    p.winX1 = 0, p.winY1 = 0, p.winX2 = kWidth / 2, p.winY2 = kHeight;
    CompleteWindow(p);
    benchmark::DoNotOptimize(p.entStatus.data());
  }
  for (int i = 1; i <= kEntities; ++i) selected += p.entStatus[i] == Status::Sel;
  state.counters["selected"] = double(selected);
}
BENCHMARK(BM_CompleteWindowOverHalf)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace tav
