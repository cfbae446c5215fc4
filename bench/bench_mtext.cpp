// One MTEXT of 10,000 words at height 1, laid out in lines by LayOutMText, measured as an import
// measures it (ImportedTextMeasure over the Qt text metrics, offscreen): at a reference width of
// 400 (lines of a few dozen words), of 40,000 (lines of thousands of words) and with none (one
// line). Each layout starts from fresh text metrics, as an import does, so that no width is
// already kept from the run before. Counters: the lines made and the bytes handed to the
// measure, which grow with the words, not with the words times the words of a line.
#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <cstdint>
#include <string>
#include <string_view>

#include "dxf/import/text_layout.h"
#include "dxf/kinds/mtext.h"
#include "qt/qt_text_metrics.h"

namespace tav {
namespace {

constexpr int kWords = 10000;

void ensureApplication() {
  static int argc = 1;
  static char name[] = "bench_mtext";
  static char* argv[] = {name, nullptr};
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  static QGuiApplication app(argc, argv);
}

// "alpha0 beta1 gamma2 ... kappa9999": words of 4 to 11 bytes, one blank between.
std::string Words(int count) {
  static const char* const kNames[] = {"alpha", "beta", "gamma", "delta", "epsilon",
                                       "zeta",  "eta",  "theta", "iota",  "kappa"};
  std::string text;
  for (int k = 0; k < count; ++k) {
    if (k > 0) text += ' ';
    (text += kNames[k % 10]) += std::to_string(k);
  }
  return text;
}

void BM_WrapLongMText(benchmark::State& state) {
  ensureApplication();
  DxfMText m;
  m.height = 1;
  m.width = double(state.range(0));
  m.content = Words(kWords);
  std::size_t lines = 0;
  std::int64_t bytes = 0;
  for (auto _ : state) {
    QtTextMetrics metrics;
    const DxfTextMeasure imported = ImportedTextMeasure(metrics, "Garamond");
    bytes = 0;
    const DxfTextMeasure measure = [&](std::string_view text, double height) {
      bytes += std::int64_t(text.size());
      return imported(text, height);
    };
    lines = LayOutMText(m, true, measure).size();
    benchmark::DoNotOptimize(lines);
  }
  state.SetItemsProcessed(state.iterations() * kWords);
  state.counters["lines"] = double(lines);
  state.counters["bytes_measured"] = double(bytes);
}
BENCHMARK(BM_WrapLongMText)->Arg(400)->Arg(40000)->Arg(0)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
}  // namespace tav
