// One MTEXT of 10,000 words at height 1, laid out in lines by LayOutMText, measured as an import
// measures it (ImportedTextMeasure over the Qt text metrics, offscreen): at a reference width of
// 400 (lines of a few dozen words), of 40,000 (lines of thousands of words) and with none (one
// line); beside them, the same words at 400 with every other word a tenth taller, so that each
// word starts a stretch of its own height. Each layout starts from fresh text metrics, as an
// import does, so that no width is already kept from the run before. Counters: the texts made (a
// line, or a part of a line of several heights) and the bytes handed to the measure, which grow
// with the words, not with the words times the words of a line.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <string>
#include <string_view>

#include "dxf/import/text_layout.h"
#include "dxf/kinds/mtext.h"
#include "entity_mix.h"
#include "qt/qt_text_metrics.h"

namespace tav {
namespace {

constexpr int kWords = 10000;

// "alpha0 beta1 gamma2 ... kappa9999": words of 4 to 11 bytes, one blank between; with
// `taller`, every other word in "{\H1.1x;...}".
std::string Words(int count, bool taller = false) {
  static const char* const kNames[] = {"alpha", "beta", "gamma", "delta", "epsilon",
                                       "zeta",  "eta",  "theta", "iota",  "kappa"};
  std::string text;
  for (int k = 0; k < count; ++k) {
    if (k > 0) text += ' ';
    const bool braced = taller && k % 2 == 1;
    if (braced) text += "{\\H1.1x;";
    (text += kNames[k % 10]) += std::to_string(k);
    if (braced) text += '}';
  }
  return text;
}

// range(0): the reference width, 0 for none; range(1): 1 for every other word taller.
void BM_WrapLongMText(benchmark::State& state) {
  bench::EnsureGuiApplication();
  DxfMText m;
  m.height = 1;
  m.width = double(state.range(0));
  m.content = Words(kWords, state.range(1) == 1);
  std::size_t texts = 0;
  std::int64_t bytes = 0;
  for (auto _ : state) {
    QtTextMetrics metrics;
    const DxfTextMeasure imported = ImportedTextMeasure(metrics, "Garamond");
    bytes = 0;
    const DxfTextMeasure measure = [&](std::string_view text, double height) {
      bytes += std::int64_t(text.size());
      return imported(text, height);
    };
    texts = LayOutMText(m, measure).size();
    benchmark::DoNotOptimize(texts);
  }
  state.SetItemsProcessed(state.iterations() * kWords);
  state.counters["texts"] = double(texts);
  state.counters["bytes_measured"] = double(bytes);
}
BENCHMARK(BM_WrapLongMText)
    ->Args({400, 0})
    ->Args({40000, 0})
    ->Args({0, 0})
    ->Args({400, 1})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

}  // namespace
}  // namespace tav
