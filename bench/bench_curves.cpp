// Curves of a DXF file as arc chains: a SPLINE's groups read and its chain made, for a typical
// cubic of 12 control points (8 to 20 is what drawings hold), and the chain of a whole ellipse
// of ratio 0.5, each within 1/1000 of its box. Items are the arcs made, so the time per item
// sits beside the time per stored entity of the R12 mix in bench_dxf
// (BM_ReadDxfFileZoomAndRedrawOnQtCanvas/60000), each arc being one stored entity.
#include <benchmark/benchmark.h>

#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "dxf/curves/curves.h"
#include "dxf/kinds/spline.h"

namespace tav {
namespace {

// The groups of a clamped cubic SPLINE through a wave of `count` control points.
struct SplineGroups {
  std::vector<std::string> text;
  std::vector<DxfPair> pairs;

  explicit SplineGroups(int count) {
    std::vector<std::pair<int, std::string>> list{{70, "8"}, {71, "3"}};
    const int inner = count - 4;
    for (int i = 0; i < 4; ++i) list.push_back({40, "0"});
    for (int i = 1; i <= inner; ++i) list.push_back({40, std::to_string(double(i) / (inner + 1))});
    for (int i = 0; i < 4; ++i) list.push_back({40, "1"});
    for (int i = 0; i < count; ++i) {
      list.push_back({10, std::to_string(10.0 * i)});
      list.push_back({20, std::to_string(25 * std::sin(i * 1.3) + 5 * (i % 3))});
      list.push_back({30, "0"});
    }
    for (const auto& [code, value] : list) text.push_back(value);
    for (std::size_t k = 0; k < list.size(); ++k) pairs.push_back({list[k].first, text[k]});
  }
};

void BM_SplineGroupsToArcChain(benchmark::State& state) {
  const SplineGroups groups(int(state.range(0)));
  std::size_t arcs = 0;
  for (auto _ : state) {
    const std::optional<DxfSpline> s = ReadDxfSpline(groups.pairs);
    const DxfChain chain = ArcChainOfSpline(*s, ChainTolerance(s->control));
    arcs += chain.size();
    benchmark::DoNotOptimize(chain.data());
  }
  state.SetItemsProcessed(std::int64_t(arcs));
  state.counters["arcs"] = double(arcs) / double(state.iterations());
}
BENCHMARK(BM_SplineGroupsToArcChain)->Arg(8)->Arg(12)->Arg(20)->Unit(benchmark::kMicrosecond);

void BM_EllipseToArcChain(benchmark::State& state) {
  const DxfEllipseArc e{{5, 5, 0}, {40, 30, 0}, {-15, 20, 0}, 0, 2 * std::numbers::pi};
  std::size_t arcs = 0;
  for (auto _ : state) {
    const DxfChain chain = ArcChainOfEllipse(e, 50.0 / 1000);
    arcs += chain.size();
    benchmark::DoNotOptimize(chain.data());
  }
  state.SetItemsProcessed(std::int64_t(arcs));
  state.counters["arcs"] = double(arcs) / double(state.iterations());
}
BENCHMARK(BM_EllipseToArcChain)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace tav
