// One snapped click at Line's second point over a drawing of 60,000 mixed entities, for each
// of the seven snaps. Every snap scans the whole table in index order (the intersection snap
// twice), so the cost is the table's length; the goal is under 2 ms a click.
#include <benchmark/benchmark.h>

#include <random>

#include "engine/snaps.h"
#include "program/program.h"
#include "support/test_program.h"

namespace tav {
namespace {

constexpr int kEntities = 60000;

// 60 % lines, 15 % circles, 15 % arcs, 5 % ellipses, 5 % texts and dimensions, crowded into the
// 800 x 600 view, so that many entities lie within reach of every click.
struct Drawing : test::TestProgram {
  Drawing() {
    Program& p = *program;
    std::mt19937 rng(12);
    std::uniform_real_distribution<float> x(0, 800), y(0, 600), size(5, 60), angle(0, 6.2831853f);
    for (int i = 1; i <= kEntities; ++i) {
      const int kind = i % 20;  // 12 lines, 3 circles, 3 arcs, 1 ellipse, 1 text or dimension
      p.entStatus[i] = Status::On;
      p.entX1[i] = x(rng), p.entY1[i] = y(rng);
      p.entX2[i] = p.entX1[i] + size(rng), p.entY2[i] = p.entY1[i] + size(rng);
      p.entRadius[i] = size(rng);
      p.entAngle1[i] = angle(rng), p.entAngle2[i] = angle(rng);
      p.entX3[i] = 0.5f;
      if (kind < 12) p.entType[i] = EntityType::Line;
      else if (kind < 15) p.entType[i] = EntityType::Circle;
      else if (kind < 18) p.entType[i] = EntityType::Arc;
      else if (kind < 19) p.entType[i] = EntityType::Ellipse;
      else p.entType[i] = i % 40 < 20 ? EntityType::Text : EntityType::OrthoDimension;
    }
    p.entCount = kEntities + 1;
  }
};

void BM_SnapClick(benchmark::State& state) {
  Drawing drawing;
  Program& p = drawing.p();
  const Snap snap = Snap(state.range(0));
  p.funcName = p.lastFunc = "Line";
  for (auto _ : state) {
    p.stepNo = 2;
    p.ptBaseX = 100, p.ptBaseY = 100;
    p.ptCurX = p.ptClickX = 400, p.ptCurY = p.ptClickY = 300;
    ApplySnap(p, snap);
    benchmark::DoNotOptimize(p.ptCurX);
  }
}
BENCHMARK(BM_SnapClick)
    ->ArgName("snap")
    ->DenseRange(int(Snap::Point), int(Snap::Midpoint))
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace tav
