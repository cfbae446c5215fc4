// DXF exchange on a full table. A generated, seeded AC1009 file of 60,000 entities (60 % LINE,
// 15 % CIRCLE, 15 % ARC, 10 % TEXT on six layers in colours 1..7, CR LF, about 7 MB) is
//  - read into the entity table (the file's bytes parsed and stored, without the finishing
//    passes), in MB/s, beside dxflib parsing the same file into a handler that stores nothing, and
//    the ratio of the two;
//  - opened whole as a drawing: read, finished, fitted to the window and drawn once on the Qt
//    canvas at 1600 x 1000 pixels, warm, at 7,500, 15,000, 30,000 and 60,000 entities of the mix;
//  - opened once in a fresh process (BM_FirstOpenInFreshProcess, run alone, see there);
//  - beside it, a file of the kinds today's programs write (dxf_modern_mix.h: lightweight
//    polylines, splines, nested inserts, MTEXT) opened the same way, its time per stored entity
//    to set beside the mix's (items per second of both);
//  - the plan of dxf_mix.h as a release-2000 file, half of it texts, read into the table in
//    Windows-1252 and in GBK (ANSI_936), and the ratio of the two; and the Windows-1252 plan
//    without its $DWGCODEPAGE read under a Chinese locale, its strings judged before they are
//    read, beside the plan that names ANSI_1252;
// and 60,000 selected entities of the same mix, and 6,000 ellipses, are written as a DXF file.
#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <chrono>
#include <cmath>
#include <ctime>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <string>

#include "dxf/import/import.h"
#include "dxf/write/writer.h"
#include "dxf_mix.h"
#include "dxf_modern_mix.h"
#include "program/program.h"
#include "qt/qt_canvas.h"
#include "qt/qt_text_metrics.h"
#include "support/counting_canvas.h"
#include "support/fakes.h"
#include "support/locale_environment.h"

#ifdef TAVOLIN_HAVE_DXFLIB
#include <dl_creationadapter.h>
#include <dl_dxf.h>
#endif

namespace tav {
namespace {

constexpr int kEntities = 60000;
constexpr char kName[] = "generated.dxf";
constexpr char kPath[] = "/bench/generated.dxf";

// Set by every benchmark that opens a file, so that the fresh-process one can tell it is not.
bool openedBefore = false;

void ensureApplication() {
  static int argc = 1;
  static char name[] = "bench_dxf";
  static char* argv[] = {name, nullptr};
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  static QGuiApplication app(argc, argv);
}

// The generated file of `entities` entities, made once per size.
const std::string& GeneratedFile(int entities = kEntities) {
  static std::map<int, std::string> files;
  std::string& file = files[entities];
  if (file.empty()) file = GeneratedDxfMix(entities);
  return file;
}

// A program on the fakes (or on a canvas and metrics of the caller's), holding the generated
// file in its memory file system.
struct Bench {
  test::CountingCanvas counting{1600, 1000, 96};
  test::FakeTextMetrics fakeMetrics;
  test::MemorySettingsStore settings;
  test::RecordingPrinter printer;
  test::MemoryFileSystem files;
  test::FakeDesktopServices desktop;
  std::unique_ptr<Program> program;

  Bench() : Bench(counting, fakeMetrics) {}
  Bench(Canvas& canvas, TextMetrics& metrics, int entities = kEntities) {
    program = std::make_unique<Program>(Platform{canvas, metrics, settings, printer, files, desktop});
    canvas.setScale(0, 0, 1600, 1000);
    files.contents[kPath] = GeneratedFile(entities);
  }
};

#ifdef TAVOLIN_HAVE_DXFLIB
// dxflib parsing the generated file (from the page cache) into a handler that stores nothing;
// seconds per parse, the best of three.
double DxflibSeconds() {
  const std::filesystem::path path = std::filesystem::temp_directory_path() / "tavolin_bench_generated.dxf";
  std::ofstream(path, std::ios::binary) << GeneratedFile();
  double best = 1e9;
  for (int k = 0; k < 3; ++k) {
    DL_CreationAdapter nothing;
    DL_Dxf dxf;
    const auto start = std::chrono::steady_clock::now();
    dxf.in(path.string(), &nothing);
    best = std::min(best, std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
  }
  std::filesystem::remove(path);
  return best;
}

void BM_DxflibParse(benchmark::State& state) {
  const std::filesystem::path path = std::filesystem::temp_directory_path() / "tavolin_bench_dxflib.dxf";
  std::ofstream(path, std::ios::binary) << GeneratedFile();
  for (auto _ : state) {
    DL_CreationAdapter nothing;
    DL_Dxf dxf;
    benchmark::DoNotOptimize(dxf.in(path.string(), &nothing));
  }
  std::filesystem::remove(path);
  state.SetBytesProcessed(state.iterations() * std::int64_t(GeneratedFile().size()));
}
BENCHMARK(BM_DxflibParse)->Unit(benchmark::kMillisecond);
#endif

// The bytes of the file of the bench's program read, parsed and stored into the entity table, as
// many times as the benchmark runs: the first half of an import. Its size in MB as a counter.
void ReadIntoTable(benchmark::State& state, Bench& b) {
  Program& p = *b.program;
  openedBefore = true;
  for (auto _ : state) {
    const std::optional<std::string> bytes = b.files.readFile(kPath);
    const DxfDrawing d = ParseDxf(*bytes);
    StoreDxfDrawing(p, d, kName);
    benchmark::DoNotOptimize(p.entCount);
  }
  if (p.entCount != kEntities + 1) state.SkipWithError("not every entity was stored");
  const double bytes = double(b.files.contents[kPath].size());
  state.SetBytesProcessed(state.iterations() * std::int64_t(bytes));
  state.counters["MB"] = bytes / 1e6;
}

// The mix read into the table.
void BM_ReadIntoTable(benchmark::State& state) {
  Bench b;
  ReadIntoTable(state, b);
#ifdef TAVOLIN_HAVE_DXFLIB
  // How many times faster than dxflib, each over the same bytes.
  const auto start = std::chrono::steady_clock::now();
  StoreDxfDrawing(*b.program, ParseDxf(*b.files.readFile(kPath)), kName);
  const double ours = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  state.counters["x_dxflib"] = DxflibSeconds() / ours;
#endif
}
BENCHMARK(BM_ReadIntoTable)->Unit(benchmark::kMillisecond);

// The plan of texts of 60,000 entities, half of them texts, made once per code page.
const std::string& PlanOfTextsFile(PlanCodePage page) {
  static std::map<PlanCodePage, std::string> files;
  std::string& file = files[page];
  if (file.empty()) file = GeneratedDxfPlan(kEntities, PlanOfTexts(page));
  return file;
}

// The best time of three reads of a file into the table, as ReadIntoTable reads it.
double SecondsToReadIntoTable(Program& p, const std::string& bytes) {
  double best = 1e9;
  for (int k = 0; k < 3; ++k) {
    const auto start = std::chrono::steady_clock::now();
    StoreDxfDrawing(p, ParseDxf(bytes), kName);
    best = std::min(best, std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
  }
  return best;
}

// The plan of texts (release 2000, half of its entities texts on six layers) read into the table
// as ReadIntoTable reads the mix: in Windows-1252 (ANSI_1252, read by the program's table) and in
// GBK (ANSI_936, whose texts and layer names go through iconv). The GBK run's x_ansi_1252 is the
// best of three reads of it over the best of three of the Windows-1252 file.
void BM_ReadPlanOfTextsIntoTable(benchmark::State& state) {
  const PlanCodePage page = state.range(0) == 936 ? PlanCodePage::Ansi936 : PlanCodePage::Ansi1252;
  Bench b;
  b.files.contents[kPath] = PlanOfTextsFile(page);
  ReadIntoTable(state, b);
  if (page == PlanCodePage::Ansi936)
    state.counters["x_ansi_1252"] = SecondsToReadIntoTable(*b.program, PlanOfTextsFile(PlanCodePage::Ansi936)) /
                                    SecondsToReadIntoTable(*b.program, PlanOfTextsFile(PlanCodePage::Ansi1252));
}
BENCHMARK(BM_ReadPlanOfTextsIntoTable)->Arg(1252)->Arg(936)->Unit(benchmark::kMillisecond);

// The plan of texts in Windows-1252 with its $DWGCODEPAGE left out, made once.
const std::string& UnnamedPlanOfTextsFile() {
  static const std::string file = [] {
    DxfPlanForm form = PlanOfTexts(PlanCodePage::Ansi1252);
    form.codePage = nullptr;
    return GeneratedDxfPlan(kEntities, form);
  }();
  return file;
}

// The Windows-1252 plan that names no code page read into the table under LANG=zh_CN.UTF-8 (LC_ALL
// and LC_CTYPE unset): every string judged first (none is UTF-8; GBK decodes each of its German
// words, so it is read through GBK's converter). Its x_ansi_1252 is the best of three reads of it
// over the best of three of the same plan naming ANSI_1252.
void BM_ReadUnnamedPlanOfTextsUnderChineseLocale(benchmark::State& state) {
  const test::LocaleEnvironment chinese({.lang = "zh_CN.UTF-8"});
  Bench b;
  b.files.contents[kPath] = UnnamedPlanOfTextsFile();
  ReadIntoTable(state, b);
  state.counters["x_ansi_1252"] = SecondsToReadIntoTable(*b.program, UnnamedPlanOfTextsFile()) /
                                  SecondsToReadIntoTable(*b.program, PlanOfTextsFile(PlanCodePage::Ansi1252));
}
BENCHMARK(BM_ReadUnnamedPlanOfTextsUnderChineseLocale)->Unit(benchmark::kMillisecond);

// Opening the file as a drawing, warm: read, finished (texts measured by Qt), fitted to the window
// and drawn once on the Qt canvas, the redraw's pixels all painted.
void BM_ReadDxfFileZoomAndRedrawOnQtCanvas(benchmark::State& state) {
  ensureApplication();
  const int entities = int(state.range(0));
  QtCanvas canvas(1600, 1000, 96);
  QtTextMetrics metrics;
  Bench b(canvas, metrics, entities);
  openedBefore = true;
  for (auto _ : state) {
    if (ReadDxfFile(*b.program, kPath) != FileResult::Done) state.SkipWithError("not read");
    benchmark::DoNotOptimize(canvas.image().constBits());
  }
  state.SetItemsProcessed(state.iterations() * entities);
}
BENCHMARK(BM_ReadDxfFileZoomAndRedrawOnQtCanvas)
    ->Arg(7500)
    ->Arg(15000)
    ->Arg(30000)
    ->Arg(60000)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

// Opening the generated file of modern kinds, filling about 50,000 slots (splines about 25 arcs), as the mix above is
// opened: items are the entities stored, so that its rate compares with the mix's per entity.
void BM_ReadModernDxfFileZoomAndRedrawOnQtCanvas(benchmark::State& state) {
  ensureApplication();
  QtCanvas canvas(1600, 1000, 96);
  QtTextMetrics metrics;
  Bench b(canvas, metrics, 1);
  const std::string file = GeneratedModernDxfMix(585);
  b.files.contents[kPath] = file;
  openedBefore = true;
  for (auto _ : state) {
    if (ReadDxfFile(*b.program, kPath) != FileResult::Done) state.SkipWithError("not read");
    benchmark::DoNotOptimize(canvas.image().constBits());
  }
  const int stored = b.program->entCount - 1;
  state.SetItemsProcessed(state.iterations() * stored);
  state.counters["stored"] = stored;
  state.counters["MB"] = double(file.size()) / 1e6;
}
BENCHMARK(BM_ReadModernDxfFileZoomAndRedrawOnQtCanvas)->Unit(benchmark::kMillisecond)->UseRealTime();

// The first open of a program just started: run alone in a process of its own,
//   bench_dxf --benchmark_filter=FirstOpen
// and time the whole process from outside. The process makes the file and what the program has
// before its first open (the application, the canvas, the text metrics) untimed, then opens the
// file once; the time quoted (and printed as open_ms) runs from the call of ReadDxfFile to the
// first redraw's pixels painted.
void BM_FirstOpenInFreshProcess(benchmark::State& state) {
  if (openedBefore) {
    state.SkipWithError("not the first open of this process: run it alone");
    for (auto _ : state) {
    }
    return;
  }
  ensureApplication();
  QtCanvas canvas(1600, 1000, 96);
  QtTextMetrics metrics;
  Bench b(canvas, metrics);
  openedBefore = true;
  double seconds = 0, cpuSeconds = 0;
  for (auto _ : state) {
    const auto start = std::chrono::steady_clock::now();
    const std::clock_t cpuStart = std::clock();
    if (ReadDxfFile(*b.program, kPath) != FileResult::Done) state.SkipWithError("not read");
    benchmark::DoNotOptimize(canvas.image().constBits());
    cpuSeconds = double(std::clock() - cpuStart) / CLOCKS_PER_SEC;
    seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  }
  // On a loaded machine the wall time mostly waits for a core; the CPU time of every thread of
  // the process over the open says what the open itself costs.
  state.counters["open_ms"] = seconds * 1e3;
  state.counters["open_cpu_ms"] = cpuSeconds * 1e3;
  std::printf("first open, ReadDxfFile to the first redraw painted: %.1f ms (%.1f ms CPU, all threads)\n",
              seconds * 1e3, cpuSeconds * 1e3);
}
BENCHMARK(BM_FirstOpenInFreshProcess)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();

// Writing 60,000 selected entities: built in memory, written to the file system in one go, the
// selection released and the drawing repainted (on a surface that only counts).
void BM_WriteDxfFile(benchmark::State& state) {
  Bench b;
  Program& p = *b.program;
  openedBefore = true;
  ReadDxfFile(p, kPath);
  std::int64_t written = 0;
  for (auto _ : state) {
    state.PauseTiming();
    for (int i = 1; i <= kEntities; ++i) p.entStatus[i] = Status::Sel;
    state.ResumeTiming();
    if (WriteDxfFile(p, "/bench/written.dxf") != FileResult::Done) state.SkipWithError("not written");
    written = std::int64_t(b.files.contents["/bench/written.dxf"].size());
  }
  state.SetItemsProcessed(state.iterations() * kEntities);
  state.SetBytesProcessed(state.iterations() * written);
}
BENCHMARK(BM_WriteDxfFile)->Unit(benchmark::kMillisecond);

// The file of 6,000 selected ellipses, of 20 ratios from 0.05 to 1 at every angle, built in
// memory: what writing an ellipse costs, which the mix above does not hold.
void BM_WriteDxfEllipses(benchmark::State& state) {
  Bench b;
  Program& p = *b.program;
  constexpr int kEllipses = kEntities / 10;
  for (int k = 0; k < kEllipses; ++k) {
    const int i = p.entCount++;
    p.clearSlot(i);
    p.entType[i] = EntityType::Ellipse;
    p.entStatus[i] = Status::Sel;
    const float cx = float(k % 100) * 48, cy = float(k / 100) * 48, a = float(k) * 0.37f;
    p.entX1[i] = cx + 20 * std::cos(a);
    p.entY1[i] = cy + 20 * std::sin(a);
    p.entX2[i] = cx;
    p.entY2[i] = cy;
    p.entX3[i] = 0.05f + 0.95f * float(k % 20) / 19;
  }
  for (auto _ : state) benchmark::DoNotOptimize(DxfFileOfSelection(p));
  state.SetItemsProcessed(state.iterations() * kEllipses);
}
BENCHMARK(BM_WriteDxfEllipses)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace tav
