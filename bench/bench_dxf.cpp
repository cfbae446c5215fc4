// DXF exchange on a full table. A generated, seeded AC1009 file of 60,000 entities (60 % LINE,
// 15 % CIRCLE, 15 % ARC, 10 % TEXT on six layers in colours 1..7, CR LF, about 7 MB) is
//  - read into the entity table (the file's bytes parsed and stored, without the finishing
//    passes), in MB/s, beside dxflib parsing the same file into a handler that stores nothing, and
//    the ratio of the two;
//  - opened whole as a drawing: read, finished, fitted to the window and drawn once on the Qt
//    canvas at 1600 x 1000 pixels;
// and 60,000 selected entities of the same mix are written as a DXF file.
#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "dxf/dxf_reader.h"
#include "dxf/dxf_writer.h"
#include "program/program.h"
#include "qt/qt_canvas.h"
#include "qt/qt_text_metrics.h"
#include "support/counting_canvas.h"
#include "support/fakes.h"

#ifdef TAVOLIN_HAVE_DXFLIB
#include <dl_creationadapter.h>
#include <dl_dxf.h>
#endif

namespace tav {
namespace {

constexpr int kEntities = 60000;
constexpr char kName[] = "generated.dxf";
constexpr char kPath[] = "/bench/generated.dxf";

void ensureApplication() {
  static int argc = 1;
  static char name[] = "bench_dxf";
  static char* argv[] = {name, nullptr};
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  static QGuiApplication app(argc, argv);
}

// The generated file: a LAYER table of six layers, then the entities.
const std::string& GeneratedFile() {
  static const std::string file = [] {
    std::string out;
    out.reserve(8 << 20);
    auto line = [&](const std::string& s) { (out += s) += "\r\n"; };
    unsigned seed = 20240601;
    auto next = [&](double range) {
      seed = seed * 1664525u + 1013904223u;
      return double(seed >> 8) / double(1u << 24) * range;
    };
    auto real = [&](double v) {
      char buffer[32];
      std::snprintf(buffer, sizeof buffer, "%.4f", v);
      line(buffer);
    };
    for (const char* l : {"  0", "SECTION", "  2", "HEADER", "  9", "$ACADVER", "  1", "AC1009", "  0", "ENDSEC",
                          "  0", "SECTION", "  2", "TABLES", "  0", "TABLE",    "  2", "LAYER",  " 70", "     6"})
      line(l);
    for (int k = 0; k < 6; ++k)
      for (const std::string& l :
           std::initializer_list<std::string>{"  0", "LAYER", "  2", "LAYER" + std::to_string(k), " 70", "     0",
                                              " 62", "     7", "  6", "CONTINUOUS"})
        line(l);
    for (const char* l : {"  0", "ENDTAB", "  0", "ENDSEC", "  0", "SECTION", "  2", "ENTITIES"}) line(l);
    for (int i = 0; i < kEntities; ++i) {
      const int kind = i % 20;  // 12 lines, 3 circles, 3 arcs, 2 texts in every 20
      const char* name = kind < 12 ? "LINE" : kind < 15 ? "CIRCLE" : kind < 18 ? "ARC" : "TEXT";
      line("  0");
      line(name);
      line("  8");
      line("LAYER" + std::to_string(i % 6));
      line(" 62");
      line("     " + std::to_string(1 + i % 7));
      const double x = next(1000), y = next(700);
      line(" 10");
      real(x);
      line(" 20");
      real(y);
      line(" 30");
      line("0.0");
      if (kind < 12) {
        line(" 11");
        real(x + next(40) - 20);
        line(" 21");
        real(y + next(40) - 20);
        line(" 31");
        line("0.0");
      } else if (kind < 18) {
        line(" 40");
        real(1 + next(20));
        if (kind >= 15) {
          line(" 50");
          real(next(360));
          line(" 51");
          real(next(360));
        }
      } else {
        line(" 40");
        real(0.5 + next(2));
        line("  1");
        line("Room " + std::to_string(i));
        line(" 50");
        real(double(i % 4) * 30);
      }
    }
    for (const char* l : {"  0", "ENDSEC", "  0", "EOF"}) line(l);
    return out;
  }();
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
  Bench(Canvas& canvas, TextMetrics& metrics) {
    program = std::make_unique<Program>(Platform{canvas, metrics, settings, printer, files, desktop});
    canvas.setScale(0, 0, 1600, 1000);
    files.contents[kPath] = GeneratedFile();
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

// The file's bytes read, parsed and stored into the entity table: the first half of an import.
void BM_ReadIntoTable(benchmark::State& state) {
  Bench b;
  Program& p = *b.program;
  for (auto _ : state) {
    const std::optional<std::string> bytes = b.files.readFile(kPath);
    const DxfDrawing d = ParseDxf(*bytes);
    StoreDxfDrawing(p, d, kName);
    benchmark::DoNotOptimize(p.entCount);
  }
  if (p.entCount != kEntities + 1) state.SkipWithError("not every entity was stored");
  const double bytes = double(GeneratedFile().size());
  state.SetBytesProcessed(state.iterations() * std::int64_t(bytes));
  state.counters["MB"] = bytes / 1e6;
#ifdef TAVOLIN_HAVE_DXFLIB
  // How many times faster than dxflib, each over the same bytes.
  const auto start = std::chrono::steady_clock::now();
  StoreDxfDrawing(p, ParseDxf(*b.files.readFile(kPath)), kName);
  const double ours = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  state.counters["x_dxflib"] = DxflibSeconds() / ours;
#endif
}
BENCHMARK(BM_ReadIntoTable)->Unit(benchmark::kMillisecond);

// Opening the file as a drawing: read, finished (texts measured by Qt), fitted to the window and
// drawn once on the Qt canvas.
void BM_ReadDxfFileZoomAndRedrawOnQtCanvas(benchmark::State& state) {
  ensureApplication();
  QtCanvas canvas(1600, 1000, 96);
  QtTextMetrics metrics;
  Bench b(canvas, metrics);
  for (auto _ : state) {
    if (ReadDxfFile(*b.program, kPath) != FileResult::Done) state.SkipWithError("not read");
    benchmark::DoNotOptimize(canvas.image().constBits());
  }
  state.SetItemsProcessed(state.iterations() * kEntities);
}
BENCHMARK(BM_ReadDxfFileZoomAndRedrawOnQtCanvas)->Unit(benchmark::kMillisecond);

// Writing 60,000 selected entities: built in memory, written to the file system in one go, the
// selection released and the drawing repainted (on a surface that only counts).
void BM_WriteDxfFile(benchmark::State& state) {
  Bench b;
  Program& p = *b.program;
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

}  // namespace
}  // namespace tav
