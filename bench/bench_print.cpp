// The print job over a full drawing: 60,000 selected entities, a third each lines, dashed
// lines and circles, on a printer that only counts what reaches the page. What remains is the
// job's own cost: extents, fit, curves and patterns, release and redraw.
#include <benchmark/benchmark.h>

#include "platform/printer.h"
#include "print/print_job.h"
#include "program/program.h"
#include "support/test_program.h"

namespace tav {
namespace {

class CountingPrinter : public Printer {
 public:
  bool available() const override { return true; }
  double pageWidthTwips() const override { return 12240; }
  double pageHeightTwips() const override { return 15840; }
  int orientation() const override { return 1; }
  void setOrientation(int) override {}
  int logicalDpiY() const override { return 600; }
  void setScale(float, float, float, float) override {}
  void setPenWidth(int) override {}
  void setDashes(const std::vector<float>&, float) override {}
  void line(float, float, float, float) override { ++lines; }
  void point(float, float) override {}
  void ellipticArc(float, float, float, float, float, double, double) override { ++lines; }
  void textOut(int, int, const std::string&, const DeviceFont&) override {}
  PrintedPage endDocument() override { return {true, {}}; }
  long long lines = 0;
};

void BM_PrintJob(benchmark::State& state) {
  test::TestProgram t;
  CountingPrinter printer;
  Program p(Platform{t.canvas, t.metrics, t.settings, printer, t.files, t.desktop});
  p.prnPageWidth = 12240, p.prnPageHeight = 15840;
  constexpr int kEntities = 60000;
  for (auto _ : state) {
    state.PauseTiming();
    for (int i = 1; i <= kEntities; ++i) {
      p.entStatus[i] = Status::Sel;
      p.entType[i] = i % 3 == 0 ? EntityType::Circle : EntityType::Line;
      p.entStyle[i] = i % 3 == 1 ? 1 : 0;
      p.entX1[i] = float(i % 1000), p.entY1[i] = float(i / 1000);
      p.entX2[i] = p.entX1[i] + 40, p.entY2[i] = p.entY1[i] + 10;
      p.entRadius[i] = 5;
    }
    p.entCount = kEntities + 1;
    printer.lines = 0;
    state.ResumeTiming();
    PrintDrawing(p);
  }
  state.counters["page_lines"] = double(printer.lines);
}
BENCHMARK(BM_PrintJob)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace tav
