// A fill of a 2400-unit square with a 24-unit cell: 10,000 cells, each with one line, cut at the
// boundary, tested inside and stored; the table is emptied between runs so every run fills the
// same empty table. And Measure Area of a boundary of 99 clicked edges and the closing edge,
// simple and crossing itself at every pair of its edges' neighbours.
#include <benchmark/benchmark.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/geometry.h"
#include "libraries/measure_area.h"
#include "libraries/place_hatch.h"
#include "program/program.h"
#include "support/counting_canvas.h"
#include "support/test_program.h"

namespace tav {
namespace {

using Bench = test::ProgramOn<test::CountingCanvas>;

void closeBoundary(Program& p, const std::vector<PointF>& vertices) {
  p.stepNo = 1;
  p.ptBaseX = vertices[0].x, p.ptBaseY = vertices[0].y;
  PlaceHatchStep(p);
  for (std::size_t k = 1; k <= vertices.size(); ++k) {
    const PointF v = vertices[k % vertices.size()];
    ++p.stepNo;
    p.ptCurX = v.x, p.ptCurY = v.y;
    PlaceHatchStep(p);
  }
}

void BM_FillSquareOf10000Cells(benchmark::State& state) {
  Bench b;
  Program& p = b.p();
  const std::string name = "h";
  p.htName[0] = name, p.htType[0] = EntityType::Line, p.htCellW[0] = p.htCellH[0] = 24;
  p.htX1[0] = 0, p.htY1[0] = 12, p.htX2[0] = 24, p.htY2[0] = 12;
  p.htCount = 1;
  p.htCurrent = name;
  p.funcName = p.lastFunc = std::string("Place Hatch");
  const std::vector<PointF> square = {{0, 0}, {2400, 0}, {2400, 2400}, {0, 2400}};
  for (auto _ : state) {
    closeBoundary(p, square);
    state.PauseTiming();
    if (p.entCount != 10001) state.SkipWithError("the fill did not store 10,000 lines");
    p.entCount = 1;  // the next run fills the same empty table
    state.ResumeTiming();
  }
}
BENCHMARK(BM_FillSquareOf10000Cells)->Unit(benchmark::kMillisecond);

// 100 vertices round a circle: every 1st (simple) or every 47th (a star whose edges cross
// nearly every other edge).
std::vector<PointF> ring(int step) {
  std::vector<PointF> v;
  for (int k = 0; k < 100; ++k) {
    const double a = kTwoPi * ((k * step) % 100) / 100;
    v.push_back({float(1200 + 1000 * std::cos(a)), float(1200 - 1000 * std::sin(a))});
  }
  return v;
}

void BM_MeasureAreaOf99Edges(benchmark::State& state) {
  Bench b;
  Program& p = b.p();
  const std::vector<PointF> vertices = ring(int(state.range(0)));
  for (int k = 0; k < 100; ++k) {
    const PointF s = vertices[k], e = vertices[(k + 1) % 100];
    p.bndX1[k] = s.x, p.bndY1[k] = s.y, p.bndX2[k] = e.x, p.bndY2[k] = e.y;
  }
  p.bndCount = 99;
  for (auto _ : state) benchmark::DoNotOptimize(BoundaryArea(p));
}
BENCHMARK(BM_MeasureAreaOf99Edges)->Arg(1)->Arg(47)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace tav
