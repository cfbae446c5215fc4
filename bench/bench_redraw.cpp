// A full redraw of 60,000 mixed entities (lines, circles, arcs, texts, ortho dimensions) onto
// the Qt canvas at 1600 x 1000 pixels, beside a bare QPainter loop drawing the same primitives
// on the same size of image with one painter: the floor a one-thread redraw is measured against.
#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <QFont>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <chrono>
#include <cmath>
#include <memory>
#include <string>

#include "platform/canvas.h"
#include "program/program.h"
#include "qt/qt_canvas.h"
#include "qt/qt_colour.h"
#include "render/redraw.h"
#include "support/fakes.h"
#include "support/drawing_fixtures.h"
#include "support/recording_canvas.h"
#include "entity_mix.h"

namespace tav {
namespace {

constexpr int kWidth = bench::kMixWidth, kHeight = bench::kMixHeight, kEntities = 60000;

void ensureApplication() { bench::EnsureGuiApplication(); }

// The mixed drawing of 60,000 entities on the given canvas.
struct Drawing : bench::MixedDrawing {
  explicit Drawing(Canvas& canvas) : MixedDrawing(canvas, kEntities) {}
};

double peakMiB() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return double(usage.ru_maxrss) / 1024.0;  // kilobytes on Linux
}

// The full redraw; the argument is the number of bands (1: one primitive at a time, straight
// onto the picture).
void BM_RedrawAllOntoQtCanvas(benchmark::State& state) {
  ensureApplication();
  QtCanvas canvas(kWidth, kHeight, 96);
  canvas.setBands(int(state.range(0)));
  Drawing drawing(canvas);
  for (auto _ : state) {
    RedrawAll(*drawing.program);
    benchmark::DoNotOptimize(canvas.image().constBits());
  }
  state.SetItemsProcessed(state.iterations() * kEntities);
}
BENCHMARK(BM_RedrawAllOntoQtCanvas)->ArgName("bands")->Arg(1)->Arg(2)->Arg(4)->Arg(8)->Unit(benchmark::kMillisecond);

QPen penOf(const test::CanvasOp& op) {
  static const Qt::PenStyle styles[] = {Qt::SolidLine, Qt::DashLine, Qt::DotLine, Qt::DashDotLine,
                                        Qt::DashDotDotLine};
  return QPen(toQColor(op.colour), 0, styles[std::clamp(op.style, 0, 4)]);
}

// The same primitives as the redraw submits (recorded once), drawn by one QPainter straight
// onto an image of the same size.
struct BareLoop {
  std::vector<test::CanvasOp> ops;
  QImage image{kWidth, kHeight, QImage::Format_RGB32};

  BareLoop() {
    test::RecordingCanvas recorder(kWidth, kHeight, 96);
    Drawing drawing(recorder);
    RedrawAll(*drawing.program);
    ops = recorder.ops;
  }

  void run() {
    constexpr double kDegrees = 57.29578;
    image.fill(Qt::black);
    QPainter painter(&image);
    for (const auto& op : ops) {
      painter.setPen(penOf(op));
      switch (op.kind) {
        case test::CanvasOp::Line:
          painter.drawLine(QPointF(op.a, op.b), QPointF(op.c, op.d));
          break;
        case test::CanvasOp::Circle:
          painter.drawEllipse(QPointF(op.a, op.b), op.c, op.c);
          break;
        case test::CanvasOp::Arc: {
          const QRectF box(op.a - op.c, op.b - op.c, 2 * op.c, 2 * op.c);
          double sweep = double(op.e) - op.d;
          if (sweep < 0) sweep += 6.2831853;
          QPainterPath path;
          path.arcMoveTo(box, op.d * kDegrees);
          path.arcTo(box, op.d * kDegrees, sweep * kDegrees);
          painter.drawPath(path);
          break;
        }
        case test::CanvasOp::Pixel:
          painter.drawPoint(QPointF(op.a, op.b));
          break;
        case test::CanvasOp::Text: {
          QFont font(QString::fromStdString(op.font.face));
          font.setPixelSize(std::max(1, op.font.height));
          painter.save();
          painter.setFont(font);
          painter.translate(op.a, op.b);
          painter.rotate(-op.font.escapement / 10.0);
          painter.drawText(QPointF(0, painter.fontMetrics().ascent()), QString::fromStdString(op.text));
          painter.restore();
          break;
        }
      }
    }
    painter.end();
    benchmark::DoNotOptimize(image.constBits());
  }
};

void BM_BareQPainterLoop(benchmark::State& state) {
  ensureApplication();
  BareLoop loop;
  for (auto _ : state) loop.run();
  state.SetItemsProcessed(state.iterations() * kEntities);
  state.counters["primitives"] = double(loop.ops.size());
}
BENCHMARK(BM_BareQPainterLoop)->Unit(benchmark::kMillisecond);

// The redraw (bands as the machine's cores give) and the bare loop, taken turn about in the
// same run so that both see the same load; reports both times and their ratio.
void BM_RedrawAgainstBareLoop(benchmark::State& state) {
  using Clock = std::chrono::steady_clock;
  ensureApplication();
  QtCanvas canvas(kWidth, kHeight, 96);
  Drawing drawing(canvas);
  BareLoop loop;
  double redrawSeconds = 0, loopSeconds = 0;
  for (auto _ : state) {
    const auto start = Clock::now();
    RedrawAll(*drawing.program);
    benchmark::DoNotOptimize(canvas.image().constBits());
    const auto redrawn = Clock::now();
    loop.run();
    const auto looped = Clock::now();
    const double redraw = std::chrono::duration<double>(redrawn - start).count();
    redrawSeconds += redraw;
    loopSeconds += std::chrono::duration<double>(looped - redrawn).count();
    state.SetIterationTime(redraw);
  }
  const double n = double(state.iterations());
  state.counters["bands"] = canvas.bands();
  state.counters["redraw_ms"] = 1000 * redrawSeconds / n;
  state.counters["loop_ms"] = 1000 * loopSeconds / n;
  state.counters["ratio"] = redrawSeconds / loopSeconds;
}
BENCHMARK(BM_RedrawAgainstBareLoop)->UseManualTime()->Unit(benchmark::kMillisecond)->MinTime(2.0);

// The redraw with the text cache filled to its budget with texts that are not in the drawing,
// so the peak memory is that of the largest cache the canvas keeps. The peak is the process's:
// run this benchmark alone (--benchmark_filter=FullTextCache) to read the redraw's own.
void BM_RedrawWithFullTextCache(benchmark::State& state) {
  ensureApplication();
  QtCanvas canvas(kWidth, kHeight, 96);
  Drawing drawing(canvas);
  const DeviceFont font{"DejaVu Sans", 14, 0, false};
  for (int i = 0; canvas.textCache().bytes() + 1024 < TextCache::kDefaultBudget && i < 10'000'000; ++i)
    canvas.textOut(i % kWidth, (i / kWidth * 16) % kHeight, "Label " + std::to_string(i) + " of the fill", font);
  RedrawAll(*drawing.program);
  for (auto _ : state) {
    RedrawAll(*drawing.program);
    benchmark::DoNotOptimize(canvas.image().constBits());
  }
  state.counters["cache_MiB"] = double(canvas.textCache().bytes()) / (1 << 20);
  state.counters["cached_texts"] = double(canvas.textCache().size());
  state.counters["peak_MiB"] = peakMiB();
}
BENCHMARK(BM_RedrawWithFullTextCache)->Unit(benchmark::kMillisecond);

// What a commit costs the canvas on this drawing: the backdrop restored, one figure drawn on
// it, the backdrop taken again.
void BM_CommitOntoQtCanvas(benchmark::State& state) {
  ensureApplication();
  QtCanvas canvas(kWidth, kHeight, 96);
  Drawing drawing(canvas);
  RedrawAll(*drawing.program);
  int i = 0;
  for (auto _ : state) {
    canvas.restoreBackdrop();
    canvas.setPen(kWhite, kSolid);
    canvas.line(float(i % kWidth), 0, float(kWidth - i % kWidth), kHeight);
    canvas.takeBackdrop();
    ++i;
  }
}
BENCHMARK(BM_CommitOntoQtCanvas)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace tav
