// The associate preview: mouse moves while Place Associate waits for its click, with an
// associate of 20 members (lines, circles, arcs, texts and an ortho dimension) in a drawing of
// 60,000 entities. Each move restores the backdrop, scans every slot for the members and draws
// them turned by 30 degrees. Compare with bench_engine's rubber band of Line, which draws one
// segment: on a surface that only counts (the engine's own cost) and on the Qt canvas.
#include <benchmark/benchmark.h>

#include <cmath>

#include "engine/surface_events.h"
#include "program/program.h"
#include "qt/qt_canvas.h"
#include "render/redraw.h"
#include "entity_mix.h"
#include "support/counting_canvas.h"
#include "support/mixed_drawing.h"
#include "support/test_program.h"

namespace tav {
namespace {

constexpr int kEntities = 60000, kMembers = 20;
constexpr int kMoves = 1000;

// Member k of "Door": its offsets lie within 60 units of the reference point.
void putMember(Program& p, int i, int k) {
  p.entStatus[i] = Status::Out;
  p.entAssoc[i] = "Door";
  const float x = float(k % 5) * 12 - 30, y = float(k / 5) * 12 - 24;
  p.entX1[i] = x, p.entY1[i] = y;
  if (k < 10) {
    p.entType[i] = EntityType::MemberLine;
    p.entX2[i] = x + 10, p.entY2[i] = y + 4;
  } else if (k < 14) {
    p.entType[i] = EntityType::MemberCircle;
    p.entRadius[i] = 5;
  } else if (k < 17) {
    p.entType[i] = EntityType::MemberArc;
    p.entRadius[i] = 6;
    p.entAngle1[i] = 0.5, p.entAngle2[i] = 2.5;
    p.entX2[i] = x + 6 * float(std::cos(0.5)), p.entY2[i] = y - 6 * float(std::sin(0.5));
  } else if (k < 19) {
    p.entType[i] = EntityType::MemberText;
    p.entX2[i] = 8;
    p.entText[i] = "Door";
    p.entFont[i] = "Garamond";
  } else {
    p.entType[i] = EntityType::MemberOrthoDimension;
    p.entX2[i] = x + 40, p.entY2[i] = y;
    p.entX3[i] = x, p.entY3[i] = y + 10;
    p.entX4[i] = x + 40, p.entY4[i] = y + 10;
    p.entX5[i] = x + 15, p.entY5[i] = y + 6;
    p.entTermStyle[i] = 1, p.entArrowSize[i] = 4;
    p.entText[i] = "3'-4\"";
    p.entFont[i] = "Garamond";
  }
}

// A Program on 800 x 600 pixels showing 0..1600 x 0..1200: 59,980 lines, circles and arcs, and
// the 20 members in the last slots. Place Associate is armed with "Door" at 30 degrees.
template <typename Surface>
struct Drawing : test::ProgramOn<Surface> {
  Drawing() : test::ProgramOn<Surface>(800, 600, 96) {
    this->setView(0, 0, 1600, 1200);
    Program& p = *this->program;
    test::NumberStream next;
    const int drawn = kEntities - kMembers;
    for (int i = 1; i <= drawn; ++i) {
      p.entAssoc[i] = "??????";
      const float x = next(1600), y = next(1200);
      if (test::PutLineCircleOrArc(p, i, x, y, next)) continue;
      p.entType[i] = EntityType::Line, p.entStatus[i] = Status::On;
      p.entX1[i] = x, p.entY1[i] = y, p.entX2[i] = x + 30, p.entY2[i] = y;
    }
    for (int k = 0; k < kMembers; ++k) putMember(p, drawn + 1 + k, k);
    p.entCount = kEntities + 1;
    RedrawAll(p);
    p.assocRotation = 30 / 57.29578;
    p.assocCurrent = "Door";
    p.funcName = p.lastFunc = "Place Associate";
    p.stepNo = 1;
  }
};

template <typename Surface>
void runMoves(benchmark::State& state) {
  Drawing<Surface> b;
  Program& p = *b.program;
  for (auto _ : state) {
    for (int i = 0; i < kMoves; ++i) {
      const double a = i * 0.00628;
      frmMain::pic1_MouseMove(p, 0, 0, float(800 + 400 * std::cos(a)), float(600 - 400 * std::sin(a)));
    }
    benchmark::DoNotOptimize(p.ptCurX);
  }
  state.counters["per_move"] =
      benchmark::Counter(double(kMoves), benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

void BM_AssociatePreviewEngine(benchmark::State& state) { runMoves<test::CountingCanvas>(state); }
BENCHMARK(BM_AssociatePreviewEngine)->Unit(benchmark::kMillisecond);

void BM_AssociatePreviewQtCanvas(benchmark::State& state) {
  bench::EnsureGuiApplication();
  runMoves<QtCanvas>(state);
}
BENCHMARK(BM_AssociatePreviewQtCanvas)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace tav
