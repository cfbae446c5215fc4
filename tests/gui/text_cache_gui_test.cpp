// Texts laid out once: the canvas keeps fonts and layouts between draws, yet what it shows
// never depends on what it drew before, and the kept layouts stay within their budget.
#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <string>

#include "qt/device_text.h"
#include "qt/device_text_size.h"
#include "qt/qt_canvas.h"
#include "qt/text_cache.h"

namespace tav {
namespace {

struct Sample {
  const char* what;
  std::string text;
  DeviceFont font;
};

QImage drawn(QtCanvas& canvas, const Sample& s) {
  canvas.clear();
  canvas.setPen(kWhite, kSolid);
  canvas.textOut(20, 30, s.text, s.font);
  return canvas.image().copy();
}

// A layout kept for one text or font must never be used for another: after drawing the base
// sample, each changed sample shows exactly what a canvas that never drew the base shows.
TEST(TextCacheTest, AChangedTextOrFontIsLaidOutAfresh) {
  const Sample base{"base", "Layout", {"DejaVu Sans", 20, 0, false}};
  const Sample changed[] = {
      {"text", "Layouts", {"DejaVu Sans", 20, 0, false}},
      {"face", "Layout", {"DejaVu Serif", 20, 0, false}},
      {"height", "Layout", {"DejaVu Sans", 26, 0, false}},
      {"underline", "Layout", {"DejaVu Sans", 20, 0, true}},
      {"angle", "Layout", {"DejaVu Sans", 20, 300, false}},
      {"width factor", "Layout", {"DejaVu Sans", 20, 0, false, 0.5f}},
  };
  for (const bool banded : {false, true}) {
    for (const Sample& s : changed) {
      SCOPED_TRACE(std::string(s.what) + (banded ? ", in bands" : ", at once"));
      QtCanvas used(160, 80), fresh(160, 80);
      used.setBands(banded ? 4 : 1);
      fresh.setBands(banded ? 4 : 1);
      const QImage before = drawn(used, base);
      const QImage after = drawn(used, s);
      EXPECT_NE(after, before);
      EXPECT_EQ(after, drawn(fresh, s));
    }
  }
}

// An underlined text shows Qt's own underline, while the bar is drawn by the canvas so that it
// comes out the same in every band.
TEST(TextCacheTest, AnUnderlinedTextShowsQtsUnderline) {
  for (const int height : {11, 20, 37}) {
    SCOPED_TRACE(height);
    QtCanvas canvas(220, 80);
    const DeviceFont font{"DejaVu Sans", height, 0, true};
    const QImage ours = drawn(canvas, {"", "Under_line", font});

    QImage qts(220, 80, QImage::Format_RGB32);
    qts.fill(Qt::black);
    QPainter painter(&qts);
    QFont qfont = toQFont(font, &qts);
    painter.setFont(qfont);
    painter.setPen(Qt::white);
    painter.drawText(QPointF(20, 30 + DeviceFontAscent(font, 0)), "Under_line");
    painter.end();
    EXPECT_EQ(ours, qts);
  }
}

TEST(TextCacheTest, KeepsTheRecentlyUsedLayoutsWithinItsBudget) {
  const DeviceFont font{"DejaVu Sans", 14, 0, false};
  QImage device(10, 10, QImage::Format_RGB32);
  TextCache cache(16 * 1024);
  const auto first = cache.layout("kept", font, &device);
  EXPECT_EQ(cache.layout("kept", DeviceFont{"DejaVu Sans", 14, 900, false}, &device), first)
      << "the angle is the painter's, not the layout's";
  const auto dropped = cache.layout("dropped", font, &device);
  for (int i = 0; i < 500; ++i) {
    cache.layout("filler " + std::to_string(i), font, &device);
    cache.layout("kept", font, &device);  // in use all along
    EXPECT_LE(cache.bytes(), 16u * 1024u);
  }
  EXPECT_EQ(cache.layout("kept", font, &device), first);
  EXPECT_NE(cache.layout("dropped", font, &device), dropped);
  EXPECT_LT(cache.size(), 100u);
}

}  // namespace
}  // namespace tav
