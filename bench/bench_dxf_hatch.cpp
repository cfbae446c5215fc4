// A DXF HATCH's pattern lines clipped to its loops: a sheet of 100 x 60 with 40 round holes
// (polyline paths of two bulges) and a bulged notch, hatched by two crossing families, one
// dashed, at a spacing that makes about `range(0)` lines (the reader's limit is 5,000). Items are
// the lines made, so the time per item sits beside the time per stored entity of the R12 mix in
// bench_dxf (BM_ReadDxfFileZoomAndRedrawOnQtCanvas/60000). Beside it, the two ways a pattern is
// found too large: lines so dense they pass the limit at once, and lines whose dashes never fall
// inside, which run into the bound on crossings.
#include <benchmark/benchmark.h>

#include <cmath>
#include <string>
#include <vector>

#include "dxf/curves/hatch_geometry.h"
#include "dxf/kinds/hatch.h"

namespace tav {
namespace {

// The groups of the sheet's HATCH with pattern lines `spacing` apart and dashes `dashes`.
struct SheetHatchGroups {
  std::vector<std::string> text;
  std::vector<DxfPair> pairs;

  SheetHatchGroups(double spacing, const std::vector<double>& dashes) {
    std::vector<std::pair<int, std::string>> list{{70, "0"}, {91, "41"}};
    auto vertex = [&list](double x, double y, double bulge) {
      list.push_back({10, std::to_string(x)});
      list.push_back({20, std::to_string(y)});
      list.push_back({42, std::to_string(bulge)});
    };
    // The sheet, its top edge notched by a half circle.
    list.insert(list.end(), {{92, "3"}, {72, "1"}, {73, "1"}, {93, "6"}});
    vertex(0, 0, 0), vertex(100, 0, 0), vertex(100, 60, 0), vertex(60, 60, -1), vertex(40, 60, 0), vertex(0, 60, 0);
    for (int i = 0; i < 40; ++i) {
      const double x = 6 + 11.5 * (i % 8), y = 8 + 11 * (i / 8), r = 2 + (i % 3);
      list.insert(list.end(), {{92, "2"}, {72, "1"}, {73, "1"}, {93, "2"}});
      vertex(x - r, y, 1), vertex(x + r, y, 1);
    }
    list.push_back({75, "0"});
    list.push_back({78, "2"});
    for (const double angle : {45.0, 135.0}) {
      list.push_back({53, std::to_string(angle)});
      list.push_back({43, "0"}), list.push_back({44, "0"});
      list.push_back({45, std::to_string(-spacing * std::sin(angle * 3.14159265358979 / 180))});
      list.push_back({46, std::to_string(spacing * std::cos(angle * 3.14159265358979 / 180))});
      const std::vector<double> own = angle == 45 ? dashes : std::vector<double>{};
      list.push_back({79, std::to_string(own.size())});
      for (const double d : own) list.push_back({49, std::to_string(d)});
    }
    for (const auto& [code, value] : list) text.push_back(value);
    for (std::size_t k = 0; k < list.size(); ++k) pairs.push_back({list[k].first, text[k]});
  }
};

void BM_HatchGroupsToPatternLines(benchmark::State& state) {
  // The sheet takes about 4,300 lines at a spacing of 1 (the dashed family's dashes and dots
  // most of them).
  const SheetHatchGroups groups(4300.0 / double(state.range(0)), {1.5, -0.5, 0, -0.5});
  std::size_t lines = 0;
  double work = 0;
  for (auto _ : state) {
    const DxfHatchGeometry g = HatchGeometry(*ReadDxfHatch(groups.pairs), 5000);
    lines += g.lines.size();
    work = g.work;
    benchmark::DoNotOptimize(g.lines.data());
  }
  state.SetItemsProcessed(std::int64_t(lines));
  state.counters["lines"] = double(lines) / double(state.iterations());
  // The work it took, as the bound on a hatch's and a file's work counts it.
  state.counters["work"] = work;
}
BENCHMARK(BM_HatchGroupsToPatternLines)->Arg(1000)->Arg(4000)->Unit(benchmark::kMicrosecond);

void BM_HatchTooLarge(benchmark::State& state) {
  // range 0: lines a thousandth apart; range 1: lines a hundredth apart whose dashes lie a
  // million units apart, so that none falls inside.
  const bool dense = state.range(0) == 0;
  const SheetHatchGroups groups(dense ? 0.001 : 0.01, dense ? std::vector<double>{} : std::vector<double>{0.1, -1e6});
  for (auto _ : state) {
    const DxfHatchGeometry g = HatchGeometry(*ReadDxfHatch(groups.pairs), 5000);
    if (!g.patternTooLarge) state.SkipWithError("the pattern is not too large");
    benchmark::DoNotOptimize(g.boundary.data());
  }
}
BENCHMARK(BM_HatchTooLarge)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace tav
