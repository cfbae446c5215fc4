// The rubber band of Line: mouse moves over a drawing of 60,000 lines. A move restores the
// backdrop and draws one segment, so its cost must not grow with the drawing. Measured on a
// surface that only counts (the engine's own cost) and on the Qt canvas (what a move costs in
// the program).
#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <cmath>
#include <memory>
#include <type_traits>

#include "engine/geometry.h"
#include "engine/surface_events.h"
#include "mainwindow/palette.h"
#include "platform/canvas.h"
#include "program/program.h"
#include "qt/qt_canvas.h"
#include "render/redraw.h"
#include "entity_mix.h"
#include "support/counting_canvas.h"
#include "support/test_program.h"

namespace tav {
namespace {

using test::CountingCanvas;

void ensureApplication() { bench::EnsureGuiApplication(); }

template <typename Surface>
struct Bench : test::ProgramOn<Surface> {
  explicit Bench(int lineCount) : test::ProgramOn<Surface>(800, 600, 96) {
    Program& p = *this->program;
    for (int i = 1; i <= lineCount; ++i) {
      p.entType[i] = EntityType::Line;
      p.entStatus[i] = Status::On;
      p.entX1[i] = float(i % 800), p.entY1[i] = 0;
      p.entX2[i] = float(i % 800), p.entY2[i] = 600;
      p.entColour[i] = p.curColour;
    }
    p.entCount = lineCount + 1;
    RedrawAll(p);
    frmMain::pic1_MouseDown(p, 1, 0, 400, 300);  // Line's first point: the rubber band runs
  }
};

constexpr int kMoves = 10000;

template <typename Surface>
void runMoves(benchmark::State& state, Bench<Surface>& b) {
  Program& p = *b.program;
  for (auto _ : state) {
    for (int i = 0; i < kMoves; ++i) {
      const double a = i * 0.000628;
      frmMain::pic1_MouseMove(p, 0, 0, float(400 + 250 * std::cos(a)), float(300 - 250 * std::sin(a)));
    }
    benchmark::DoNotOptimize(p.ptCurX);
  }
  state.counters["per_move"] =
      benchmark::Counter(double(kMoves), benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

void BM_LineRubberBandEngine(benchmark::State& state) {
  Bench<CountingCanvas> b(int(state.range(0)));
  b.canvas.lines = b.canvas.restores = 0;
  runMoves(state, b);
  state.counters["lines_per_move"] = double(b.canvas.lines) / double(b.canvas.restores);
}
BENCHMARK(BM_LineRubberBandEngine)->Arg(0)->Arg(60000)->Unit(benchmark::kMillisecond);

void BM_LineRubberBandQtCanvas(benchmark::State& state) {
  ensureApplication();
  Bench<QtCanvas> b(int(state.range(0)));
  runMoves(state, b);
}
BENCHMARK(BM_LineRubberBandQtCanvas)->Arg(0)->Arg(60000)->Unit(benchmark::kMillisecond);

// The rubber bands of the dimension commands over the same 60,000 lines: Ortho Dimension after
// its two measured points, Angular Dimension after its two legs. A move restores the backdrop
// and draws the figure and its value text, however large the drawing.
enum class Dimension { Ortho, Angular };

template <typename Surface>
void startDimension(Bench<Surface>& b, Dimension kind) {
  Program& p = *b.program;
  // Ctrl is held, and the point snap it runs marks every point as snapped.
  p.applySnap = [](Program& q, Snap) { q.ptSnapped = 1; };
  frmMain::pic1_KeyDown(p, 17, 2);
  if (kind == Dimension::Ortho) {
    frmMain::Command11_Click(p);
  } else {
    frmMain::Command13_Click(p);
    frmMain::pic1_MouseDown(p, 1, 0, 500, 500);  // the vertex
  }
  frmMain::pic1_MouseDown(p, 1, 0, 300, 300);
  frmMain::pic1_MouseDown(p, 1, 0, 500, 300);
  frmMain::pic1_KeyUp(p, 17, 0);
}

void BM_DimensionRubberBandEngine(benchmark::State& state) {
  Bench<CountingCanvas> b(60000);
  startDimension(b, Dimension(state.range(0)));
  b.canvas.lines = b.canvas.restores = 0;
  runMoves(state, b);
  state.counters["lines_per_move"] = double(b.canvas.lines) / double(b.canvas.restores);
}
BENCHMARK(BM_DimensionRubberBandEngine)->ArgName("angular")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

void BM_DimensionRubberBandQtCanvas(benchmark::State& state) {
  ensureApplication();
  Bench<QtCanvas> b(60000);
  startDimension(b, Dimension(state.range(0)));
  runMoves(state, b);
}
BENCHMARK(BM_DimensionRubberBandQtCanvas)->ArgName("angular")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace tav

// The rubber bands of a 64-side polygon (64 sides a move) and of "3pt. Arc" after its second
// point (the arc through three points, a line and an arc a move), over the same drawings.
namespace tav {
namespace {

template <typename Surface>
void startShape(Bench<Surface>& b, void (*button)(Program&), std::initializer_list<PointF> points) {
  Program& p = *b.program;
  p.frmMain.freecurs.caption = "Ortho/Off";
  p.polySides = 64;
  button(p);
  for (const PointF& c : points) frmMain::pic1_MouseDown(p, 1, 0, c.x, c.y);
}

template <typename Surface>
void runShapeMoves(benchmark::State& state, void (*button)(Program&), std::initializer_list<PointF> points) {
  if constexpr (std::is_same_v<Surface, QtCanvas>) ensureApplication();
  Bench<Surface> b(int(state.range(0)));
  startShape(b, button, points);
  runMoves(state, b);
  if (b.program->entCount != int(state.range(0)) + 1) state.SkipWithError("the rubber band stored something");
}

void BM_PolygonRubberBandEngine(benchmark::State& state) {
  runShapeMoves<CountingCanvas>(state, frmMain::Command9_Click, {{400, 300}});
}
BENCHMARK(BM_PolygonRubberBandEngine)->Arg(0)->Arg(60000)->Unit(benchmark::kMillisecond);

void BM_PolygonRubberBandQtCanvas(benchmark::State& state) {
  runShapeMoves<QtCanvas>(state, frmMain::Command9_Click, {{400, 300}});
}
BENCHMARK(BM_PolygonRubberBandQtCanvas)->Arg(0)->Arg(60000)->Unit(benchmark::kMillisecond);

void BM_Arc3ptRubberBandEngine(benchmark::State& state) {
  runShapeMoves<CountingCanvas>(state, frmMain::Command5_Click, {{150, 300}, {400, 50}});
}
BENCHMARK(BM_Arc3ptRubberBandEngine)->Arg(0)->Arg(60000)->Unit(benchmark::kMillisecond);

void BM_Arc3ptRubberBandQtCanvas(benchmark::State& state) {
  runShapeMoves<QtCanvas>(state, frmMain::Command5_Click, {{150, 300}, {400, 50}});
}
BENCHMARK(BM_Arc3ptRubberBandQtCanvas)->Arg(0)->Arg(60000)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace tav

// The rubber band of Multiple Lines with a style of 100 members, after the path's second point,
// over the same 60,000 lines: a move restores the backdrop and draws each member along the
// segment under way to its mitred corner and along the next segment, 200 lines a move.
namespace tav {
namespace {

constexpr int kStyleMembers = 100;

template <typename Surface>
void runMultipleLinesMoves(benchmark::State& state) {
  if constexpr (std::is_same_v<Surface, QtCanvas>) ensureApplication();
  Bench<Surface> b(60000);
  Program& p = *b.program;
  for (int row = 0; row < kStyleMembers; ++row) {
    p.mlName[row] = "WALL";
    p.mlOffset[row] = float(row - kStyleMembers / 2) * 4;
    p.mlColour[row] = p.curColour;
  }
  p.mlCount = kStyleMembers;
  p.mlCurrent = "WALL";
  p.frmMain.freecurs.caption = "Ortho/Off";
  p.funcName = p.lastFunc = "Multiple Lines";
  p.stepNo = 0;
  frmMain::pic1_MouseDown(p, 1, 0, 150, 300);
  frmMain::pic1_MouseDown(p, 1, 0, 400, 300);
  if constexpr (std::is_same_v<Surface, CountingCanvas>) b.canvas.lines = b.canvas.restores = 0;
  runMoves(state, b);
  if constexpr (std::is_same_v<Surface, CountingCanvas>)
    state.counters["lines_per_move"] = double(b.canvas.lines) / double(b.canvas.restores);
  if (p.entCount != 60001) state.SkipWithError("the rubber band stored something");
}

void BM_MultipleLinesRubberBandEngine(benchmark::State& state) { runMultipleLinesMoves<CountingCanvas>(state); }
BENCHMARK(BM_MultipleLinesRubberBandEngine)->Unit(benchmark::kMillisecond);

void BM_MultipleLinesRubberBandQtCanvas(benchmark::State& state) { runMultipleLinesMoves<QtCanvas>(state); }
BENCHMARK(BM_MultipleLinesRubberBandQtCanvas)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace tav
