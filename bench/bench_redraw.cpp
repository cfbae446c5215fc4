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

namespace tav {
namespace {

constexpr int kWidth = 1600, kHeight = 1000, kEntities = 60000;

void ensureApplication() {
  static int argc = 1;
  static char name[] = "bench_redraw";
  static char* argv[] = {name, nullptr};
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  static QGuiApplication app(argc, argv);
}

// A Program on the given canvas, showing drawing units 0..1600 x 0..1000, holding a
// deterministic mix of entities spread over the view.
struct Drawing {
  test::FakeTextMetrics metrics;
  test::MemorySettingsStore settings;
  test::RecordingPrinter printer;
  test::MemoryFileSystem files;
  test::FakeDesktopServices desktop;
  std::unique_ptr<Program> program;

  explicit Drawing(Canvas& canvas) {
    program = std::make_unique<Program>(Platform{canvas, metrics, settings, printer, files, desktop});
    Program& p = *program;
    canvas.setScale(0, 0, kWidth, kHeight);
    p.viewXMin = 0, p.viewYMin = 0, p.viewXMax = kWidth, p.viewYMax = kHeight;
    unsigned seed = 12345;
    auto next = [&](float range) {
      seed = seed * 1664525u + 1013904223u;
      return float(seed >> 8) / float(1u << 24) * range;
    };
    const Rgb colours[] = {makeRgb(0, 0, 255), makeRgb(0, 255, 0), makeRgb(0, 255, 255), makeRgb(255, 0, 0)};
    for (int i = 1; i <= kEntities; ++i) {
      const float x = next(kWidth), y = next(kHeight);
      p.entStatus[i] = Status::On;
      p.entColour[i] = colours[i % 4];
      p.entX1[i] = x, p.entY1[i] = y;
      switch (i % 10) {
        case 0: case 1: case 2: case 3:  // lines, some dashed
          p.entType[i] = 1;
          p.entX2[i] = x + next(200) - 100, p.entY2[i] = y + next(200) - 100;
          p.entStyle[i] = std::int16_t(i % 3 == 0 ? kDash : kSolid);
          break;
        case 4: case 5:  // circles
          p.entType[i] = 2;
          p.entRadius[i] = 5 + next(60);
          break;
        case 6:  // arcs
          p.entType[i] = 3;
          p.entRadius[i] = 5 + next(60);
          p.entAngle1[i] = next(6.28f), p.entAngle2[i] = next(6.28f);
          p.entX2[i] = x + p.entRadius[i] * std::cos(float(p.entAngle1[i]));
          p.entY2[i] = y - p.entRadius[i] * std::sin(float(p.entAngle1[i]));
          break;
        case 7: case 8:  // texts
          p.entType[i] = 6;
          p.entText[i] = "Text " + std::to_string(i % 100);
          p.entFont[i] = "DejaVu Sans";
          p.entX2[i] = 10 + next(10);
          p.entRadius[i] = 1.2f * 0.5f * p.entX2[i] * float(p.entText[i].size());
          p.entAngle1[i] = (i % 4) * 30.0;
          break;
        default: {  // ortho dimensions
          p.entType[i] = 7;
          const float len = 20 + next(100);
          p.entX2[i] = x + len, p.entY2[i] = y;
          p.entX3[i] = x + len, p.entY3[i] = y - 20;
          p.entX4[i] = x, p.entY4[i] = y - 20;
          p.entX5[i] = x + len / 3, p.entY5[i] = y - 32;
          p.entTermStyle[i] = 1;
          p.entArrowSize[i] = 8;
          p.entText[i] = "1'-2\"";
          p.entFont[i] = "DejaVu Sans";
          break;
        }
      }
    }
    p.entCount = kEntities + 1;
  }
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
