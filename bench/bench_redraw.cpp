// A full redraw of 60,000 mixed entities (lines, circles, arcs, texts, ortho dimensions) onto
// the Qt canvas at 1600 x 1000 pixels, beside a bare QPainter loop drawing the same primitives
// on the same size of image with one painter. The ratio of the two is the redraw's overhead.
#include <benchmark/benchmark.h>

#include <QFont>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <cmath>
#include <memory>

#include "platform/canvas.h"
#include "program/program.h"
#include "qt/qt_canvas.h"
#include "qt/qt_colour.h"
#include "render/redraw.h"
#include "support/fakes.h"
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

void BM_RedrawAllOntoQtCanvas(benchmark::State& state) {
  ensureApplication();
  QtCanvas canvas(kWidth, kHeight, 96);
  Drawing drawing(canvas);
  for (auto _ : state) {
    RedrawAll(*drawing.program);
    benchmark::DoNotOptimize(canvas.image().constBits());
  }
  state.SetItemsProcessed(state.iterations() * kEntities);
}
BENCHMARK(BM_RedrawAllOntoQtCanvas)->Unit(benchmark::kMillisecond);

QPen penOf(const test::CanvasOp& op) {
  static const Qt::PenStyle styles[] = {Qt::SolidLine, Qt::DashLine, Qt::DotLine, Qt::DashDotLine,
                                        Qt::DashDotDotLine};
  return QPen(toQColor(op.colour), 0,
              styles[std::clamp(op.style, 0, 4)]);
}

// The same primitives as the redraw submits (recorded once), drawn by one QPainter straight
// onto an image of the same size: the floor the redraw is measured against.
void BM_BareQPainterLoop(benchmark::State& state) {
  ensureApplication();
  test::RecordingCanvas recorder(kWidth, kHeight, 96);
  Drawing drawing(recorder);
  RedrawAll(*drawing.program);
  const std::vector<test::CanvasOp> ops = recorder.ops;
  QImage image(kWidth, kHeight, QImage::Format_RGB32);
  constexpr double kDegrees = 57.29578;
  for (auto _ : state) {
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
  state.SetItemsProcessed(state.iterations() * kEntities);
  state.counters["primitives"] = double(ops.size());
}
BENCHMARK(BM_BareQPainterLoop)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace tav
