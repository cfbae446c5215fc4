// Saving and opening a drawing of 60,000 mixed entities (60 % lines, 15 % circles, 15 % arcs,
// 10 % texts) through the real file system: from the table to the bytes on disk, and from the
// bytes on disk back to the table, its layers, its view and the repaint (on a surface that only
// counts, so the painting itself is not measured). Goal: 200 MB/s each way. And the automatic
// save's share on the window's thread: the drawing encoded for its recovery file (goal: about
// 25 ms), then handed to the thread that writes it.
#include <benchmark/benchmark.h>

#include <QTemporaryDir>
#include <cstdlib>
#include <string>

#include "database/journal.h"
#include "files/drawing_reader.h"
#include "files/drawing_writer.h"
#include "files/recovery_format.h"
#include "mainwindow/auto_save.h"
#include "program/program.h"
#include "qt/qt_file_system.h"
#include "support/counting_canvas.h"
#include "support/fakes.h"
#include "support/mixed_drawing.h"

namespace tav {
namespace {

constexpr int kEntities = 60000;

struct Drawing {
  test::CountingCanvas canvas;
  test::FakeTextMetrics metrics;
  test::MemorySettingsStore settings;
  test::RecordingPrinter printer;
  QtFileSystem files;
  test::FakeDesktopServices desktop;
  Program p{Platform{canvas, metrics, settings, printer, files, desktop}};
  QTemporaryDir folder;
  std::string path = joinPath(folder.path().toStdString(), "bench.zkd");

  Drawing() {
    test::NumberStream next;
    for (int i = 1; i <= kEntities; ++i) {
      const float x = next(1600), y = next(1200);
      p.entLayer[i] = std::int16_t(i % 16);
      p.entColour[i] = makeRgb(0, 255, 255);
      if (test::PutLineCircleOrArc(p, i, x, y, next)) continue;
      p.entStatus[i] = Status::On;
      p.entX1[i] = x, p.entY1[i] = y;
      p.entType[i] = EntityType::Text;
      p.entText[i] = "Note " + std::to_string(i % 1000);
      p.entFont[i] = "Garamond";
      p.entX2[i] = 12;
      p.entAngle1[i] = next(360);
    }
    p.entCount = kEntities + 1;
  }
};

Drawing& Shared() {
  static Drawing* d = new Drawing;
  return *d;
}

void BM_SaveDrawing(benchmark::State& state) {
  Drawing& d = Shared();
  for (auto _ : state)
    if (WriteDrawingFile(d.p, d.path, DrawingSaveMode::Whole) != FileResult::Done) state.SkipWithError("not saved");
  const std::size_t bytes = d.files.readFile(d.path)->size();
  state.SetBytesProcessed(std::int64_t(state.iterations() * bytes));
  state.counters["file_bytes"] = double(bytes);
}
BENCHMARK(BM_SaveDrawing)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_OpenDrawing(benchmark::State& state) {
  Drawing& d = Shared();
  WriteDrawingFile(d.p, d.path, DrawingSaveMode::Whole);
  const std::size_t bytes = d.files.readFile(d.path)->size();
  for (auto _ : state)
    if (ReadDrawingFile(d.p, d.path, DrawingReadMode::Open) != FileResult::Done) state.SkipWithError("not read");
  state.SetBytesProcessed(std::int64_t(state.iterations() * bytes));
  state.counters["file_bytes"] = double(bytes);
  state.counters["entities"] = double(d.p.entCount - 1);
}
BENCHMARK(BM_OpenDrawing)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_EncodeRecovery(benchmark::State& state) {
  Drawing& d = Shared();
  std::size_t bytes = 0;
  for (auto _ : state) {
    const std::string encoded = EncodeRecovery(d.p);
    bytes = encoded.size();
    benchmark::DoNotOptimize(encoded.data());
  }
  state.SetBytesProcessed(std::int64_t(state.iterations() * bytes));
  state.counters["file_bytes"] = double(bytes);
}
BENCHMARK(BM_EncodeRecovery)->Unit(benchmark::kMillisecond)->UseRealTime();

// What an automatic save keeps the window waiting for: the encoding and the hand-over. The write
// of the previous one is finished outside the timing, as 300 s would finish it.
void BM_AutoSaveOnTheWindowsThread(benchmark::State& state) {
  Drawing& d = Shared();
  setenv("XDG_STATE_HOME", d.folder.path().toLocal8Bit().constData(), 1);
  for (auto _ : state) {
    state.PauseTiming();
    d.files.finishLaterWrites();
    MarkDrawingUnsaved(d.p);
    d.p.autoSavedAtChange.reset();
    state.ResumeTiming();
    AutoSave(d.p);
  }
  d.files.finishLaterWrites();
  if (d.p.recovery.path.empty() || !d.files.exists(d.p.recovery.path)) state.SkipWithError("no recovery file");
}
BENCHMARK(BM_AutoSaveOnTheWindowsThread)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
}  // namespace tav
