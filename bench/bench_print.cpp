// The print job over a full drawing:
//  - 60,000 selected entities, a third each lines, dashed lines and circles, on a printer that
//    only counts what reaches the page. What remains is the job's own cost: extents, fit, curves
//    and patterns, release and redraw.
//  - the generated DXF files of dxf_mix.h printed as `tavolin --print --output` prints them, on
//    the Qt printer into an A4 PDF file, with the file already read and, the names beginning
//    "opened_", with its reading timed too: the benchmark mix, the plan with its DASHED and
//    CENTER layers, and the same plan with every line type CONTINUOUS. The plan's patterns should
//    cost little beside the continuous plan.
#include <benchmark/benchmark.h>

#include <QFileInfo>
#include <QPageSize>
#include <QTemporaryDir>
#include <fstream>
#include <string>

#include "dxf/dxf.h"
#include "dxf_mix.h"
#include "entity_mix.h"
#include "files/file_result.h"
#include "mainwindow/main_events.h"
#include "mainwindow/print_measure.h"
#include "platform/hidden_canvas.h"
#include "platform/printer.h"
#include "print/print_job.h"
#include "program/event_registry.h"
#include "program/program.h"
#include "qt/qt_platform.h"
#include "support/test_program.h"

namespace tav {
namespace {

constexpr int kEntities = 60000;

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

// A generated file printed to an A4 PDF file as the command line prints it: every entity shown
// selected, File > Print's fitted scale, Print. With `opening`, the timing takes the file's
// reading too, as `tavolin --print` does; without, the file is read once, before the timing. The
// drawing surface keeps only its scale, as the command line's does.
template <typename Generate>
void BM_PrintToPdf(benchmark::State& state, Generate generate, bool opening) {
  bench::EnsureGuiApplication();
  QTemporaryDir folder;
  QtPlatform qt(folder.path());
  qt.printer.printToPdf(folder.filePath("page.pdf"));
  qt.printer.qprinter().setPageSize(QPageSize(QPageSize::A4));
  HiddenCanvas canvas(1600, 1000, 96);
  Program p(Platform{canvas, qt.metrics, qt.settings, qt.printer, qt.files, qt.desktop});
  frmMain::Form_Load(p);
  const std::string dxf = folder.filePath("generated.dxf").toStdString();
  std::ofstream(dxf, std::ios::binary) << generate();
  const auto read = [&] { return ReadDxfFile(p, dxf) == FileResult::Done; };
  if (!opening && !read()) return state.SkipWithError("not read");
  for (auto _ : state) {
    if (opening && !read()) return state.SkipWithError("not read");
    state.PauseTiming();
    for (int i = 1, end = p.liveEnd(); i < end; ++i)
      if (p.entStatus[i] == Status::On) p.entStatus[i] = Status::Sel;
    state.ResumeTiming();
    frmMain::picset_Click(p);
    RaiseEvent(p, "frmprintset.Command1", Event::Click);
  }
  state.counters["entities"] = double(p.entCount - 1);
  state.counters["pdf_MB"] = double(QFileInfo(folder.filePath("page.pdf")).size()) / 1e6;
}
std::string Mix() { return GeneratedDxfMix(kEntities); }
std::string Plan() { return GeneratedDxfPlan(kEntities); }
std::string PlanContinuous() { return GeneratedDxfPlan(kEntities, PlanLineTypes::Continuous); }
BENCHMARK_CAPTURE(BM_PrintToPdf, mix, Mix, false)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_PrintToPdf, plan, Plan, false)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_PrintToPdf, plan_continuous, PlanContinuous, false)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_PrintToPdf, opened_mix, Mix, true)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_PrintToPdf, opened_plan, Plan, true)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_PrintToPdf, opened_plan_continuous, PlanContinuous, true)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace tav
