// The QImage canvas: user scale to pixels, colours, dash styles, arcs, device text and the
// backdrop, checked on the pixels it leaves.
#include <gtest/gtest.h>

#include <QFontDatabase>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QRawFont>
#include <cmath>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "platform/text_size.h"
#include "qt/device_text.h"
#include "qt/device_text_size.h"
#include "qt/qt_canvas.h"

namespace tav {
namespace {

bool lit(const QImage& img, int x, int y) { return img.pixelColor(x, y) != Qt::black; }

// The smallest rectangle holding every pixel that is not background.
QRect litBox(const QImage& img) {
  QRect box;
  for (int y = 0; y < img.height(); ++y)
    for (int x = 0; x < img.width(); ++x)
      if (lit(img, x, y)) box |= QRect(x, y, 1, 1);
  return box;
}

// The on/off runs along one pixel row, e.g. "1111000011110000".
std::string rowPattern(const QImage& img, int y, int from, int to) {
  std::string s;
  for (int x = from; x < to; ++x) s += lit(img, x, y) ? '1' : '0';
  return s;
}

struct CanvasTest : testing::Test {
  QtCanvas canvas{200, 100};
  void SetUp() override { canvas.setScale(0, 0, 400, 200); }  // 2 drawing units per pixel
};

TEST_F(CanvasTest, LineLandsOnThePixelsOfTheUserScaleInTheBgrColour) {
  struct Case {
    Rgb colour;
    QColor expected;
  };
  const Case cases[] = {{makeRgb(255, 0, 0), QColor(255, 0, 0)},
                        {0x00FFFF00, QColor(0, 255, 255)},  // aqua: blue and green bytes
                        {makeRgb(10, 20, 30), QColor(10, 20, 30)}};
  for (const Case& c : cases) {
    canvas.clear();
    canvas.setPen(c.colour, kSolid);
    canvas.line(20, 40, 380, 40);  // device (10, 20) to (190, 20)
    const QImage& img = canvas.image();
    EXPECT_EQ(img.pixelColor(10, 20), c.expected);
    EXPECT_EQ(img.pixelColor(100, 20), c.expected);
    EXPECT_EQ(img.pixelColor(190, 20), c.expected);
    EXPECT_EQ(litBox(img), QRect(10, 20, 181, 1));
  }
}

TEST_F(CanvasTest, ScaleOffsetMovesTheDrawing) {
  canvas.setScale(100, 50, 200, 100);  // 1 unit per pixel, origin at (100, 50)
  canvas.setPen(kWhite, kSolid);
  canvas.line(110, 60, 110, 80);
  EXPECT_EQ(litBox(canvas.image()), QRect(10, 10, 1, 21));
}

TEST_F(CanvasTest, EachDashStyleDrawsItsPixelPattern) {
  auto repeat = [](const std::string& unit) {
    std::string s;
    while (s.size() < 60) s += unit;
    return s.substr(0, 60);
  };
  const struct {
    int style;
    std::string pattern;  // the first 60 pixels from the line's start
  } cases[] = {
      {kSolid, std::string(60, '1')},
      {kDash, repeat(std::string(18, '1') + std::string(6, '0'))},
      {kDot, repeat("111000")},
      {kDashDot, repeat("111111111000000111000000")},
      {kDashDotDot, repeat("111111111000111000111000")},
  };
  for (const auto& c : cases) {
    canvas.clear();
    canvas.setPen(kWhite, c.style);
    canvas.line(0, 20, 398, 20);
    EXPECT_EQ(rowPattern(canvas.image(), 10, 0, 60), c.pattern) << "style " << c.style;
  }
}

TEST_F(CanvasTest, ArcsRunCounterClockwiseOnTheScreen) {
  constexpr float kPi = 3.1415927f;
  canvas.setScale(0, 0, 200, 100);  // 1 unit per pixel
  canvas.setPen(kWhite, kSolid);
  auto litNear = [&](double angle) {  // the arc point at an angle, +-1 pixel
    const int x = int(std::lround(100 + 40 * std::cos(angle))), y = int(std::lround(50 - 40 * std::sin(angle)));
    for (int dy = -1; dy <= 1; ++dy)
      for (int dx = -1; dx <= 1; ++dx)
        if (lit(canvas.image(), x + dx, y + dy)) return true;
    return false;
  };
  canvas.arc(100, 50, 40, 0, kPi / 2);  // the upper right quarter
  EXPECT_TRUE(litNear(kPi / 4));
  EXPECT_FALSE(litNear(-kPi / 4));
  EXPECT_FALSE(litNear(3 * kPi / 4));

  canvas.clear();
  canvas.arc(100, 50, 40, 3 * kPi / 2, kPi / 2);  // end < start: through 0, the right half
  EXPECT_TRUE(litNear(0));
  EXPECT_TRUE(litNear(-kPi / 4));
  EXPECT_FALSE(litNear(kPi));

  canvas.clear();
  canvas.circle(100, 50, 40);
  for (double a : {0.0, 1.0, 2.0, 3.0, 4.0, 5.0}) EXPECT_TRUE(litNear(a)) << a;
}

TEST_F(CanvasTest, TextTopLeftSitsOnTheDevicePointAndTurnsWithTheEscapement) {
  canvas.setPen(kWhite, kSolid);
  canvas.textOut(60, 40, "HH", DeviceFont{"Sans Serif", 20, 0, false});
  QRect box = litBox(canvas.image());
  ASSERT_FALSE(box.isEmpty());
  EXPECT_GE(box.top(), 40);
  EXPECT_LE(box.top(), 48);
  EXPECT_GE(box.left(), 60);
  EXPECT_LE(box.left(), 64);
  EXPECT_GT(box.width(), box.height());  // reads left to right

  canvas.clear();
  canvas.textOut(60, 90, "HH", DeviceFont{"Sans Serif", 20, 900, false});  // 90 degrees: upward
  box = litBox(canvas.image());
  ASSERT_FALSE(box.isEmpty());
  EXPECT_LE(box.bottom(), 90);
  EXPECT_GE(box.bottom(), 82);
  EXPECT_GE(box.left(), 60);
  EXPECT_LE(box.left(), 68);
  EXPECT_GT(box.height(), box.width());
}

// The ink of a text along its baseline and across it, from the device point it was drawn at: the
// pixels at least half lit, projected on the text's direction at `degrees` counter-clockwise.
struct AlongAcross {
  double start = 1e9, end = -1e9, top = 1e9, bottom = -1e9;
  double length() const { return end - start; }
  double height() const { return bottom - top; }
};
AlongAcross TextInkFrom(const QImage& img, QPointF point, double degrees) {
  const double a = degrees * M_PI / 180;
  const QPointF along(std::cos(a), -std::sin(a)), down(std::sin(a), std::cos(a));
  AlongAcross ink;
  for (int y = 0; y < img.height(); ++y)
    for (int x = 0; x < img.width(); ++x) {
      if (qGray(img.pixel(x, y)) < 128) continue;
      const QPointF d = QPointF(x + 0.5, y + 0.5) - point;
      const double u = QPointF::dotProduct(d, along), v = QPointF::dotProduct(d, down);
      ink.start = std::min(ink.start, u - 0.5), ink.end = std::max(ink.end, u + 0.5);
      ink.top = std::min(ink.top, v - 0.5), ink.bottom = std::max(ink.bottom, v + 0.5);
    }
  return ink;
}

// A width factor narrows or widens the letters along the baseline at every angle: the ink is
// the factor times as long as at 1, as tall, and begins the factor times as far from the point,
// which stays the text's top-left corner. So it is on the canvas painting at once and in bands
// (the band a text reaches takes it) and with a painter of its own, as a printer draws.
TEST(CanvasWidthFactorTest, TheInkAlongTheBaselineIsTheFactorTimesTheInkAtOneAndAsTall) {
  const QPoint point(40, 290);
  using Draw = std::function<QImage(const DeviceFont&)>;
  const auto onCanvas = [&](int bands) -> Draw {
    return [=](const DeviceFont& font) {
      QtCanvas canvas(420, 400);
      canvas.setBands(bands);
      canvas.setScale(0, 0, 420, 400);
      canvas.clear();
      canvas.setPen(kWhite, kSolid);
      canvas.textOut(point.x(), point.y(), "HIH EHE", font);
      return canvas.image().copy();
    };
  };
  const Draw withPainter = [&](const DeviceFont& font) {
    QImage image(420, 400, QImage::Format_RGB32);
    image.fill(Qt::black);
    QPainter painter(&image);
    drawDeviceText(painter, point.x(), point.y(), "HIH EHE", font, Qt::white);
    return image;
  };
  const struct {
    const char* what;
    Draw draw;
  } devices[] = {{"the canvas at once", onCanvas(1)}, {"the canvas in bands", onCanvas(4)}, {"a painter", withPainter}};
  for (const auto& device : devices) {
    for (const int escapement : {0, 300, 900}) {
      // The turned text underlined: the bar narrows and widens with the letters.
      DeviceFont font{"DejaVu Sans", 40, escapement, escapement == 300};
      const AlongAcross one = TextInkFrom(device.draw(font), point, escapement / 10.0);
      ASSERT_GT(one.length(), 100);
      for (const float factor : {0.5f, 1.5f}) {
        SCOPED_TRACE(std::string(device.what) + ", " + std::to_string(escapement) + ", factor " +
                     std::to_string(factor));
        font.widthFactor = factor;
        const AlongAcross ink = TextInkFrom(device.draw(font), point, escapement / 10.0);
        EXPECT_NEAR(ink.length(), factor * one.length(), 3);
        EXPECT_NEAR(ink.start, factor * one.start, 1.5);
        EXPECT_NEAR(ink.height(), one.height(), 1.5);
        EXPECT_NEAR(ink.top, one.top, 1.5);
      }
    }
  }
}

// A positive height of a device font is a text's size by the size rule, not Qt's em nor the face's
// cell: in every face the capitals of its "H" stand kCapitalsPerSize / kCellPerSize of it (within
// the pixel the em is rounded to). A negative one is the character height, the em itself, as the
// page's banner asks for it.
TEST_F(CanvasTest, DeviceTextHeightIsASizeOfTheSizeRuleOrANegativeOneTheEm) {
  for (const char* face : {"Sans Serif", "Garamond", "Monospace", "WenQuanYi Zen Hei"}) {
    for (const int height : {12, 20, 48, 200}) {
      SCOPED_TRACE(testing::Message() << face << " at " << height);
      QFont font = toQFont(DeviceFont{face, height, 0, false}, &canvas.image());
      font.setHintingPreference(QFont::PreferNoHinting);
      const QRawFont raw = QRawFont::fromFont(font, QFontDatabase::Latin);
      ASSERT_TRUE(raw.supportsCharacter(QLatin1Char('H')));
      const double capitals = -raw.pathForGlyph(raw.glyphIndexesForString("H").front()).boundingRect().top();
      EXPECT_NEAR(capitals, height * kCapitalsPerSize / kCellPerSize, 0.5);
    }
  }
  // A face without Latin capitals is drawn at the reference face's em.
  ASSERT_EQ(FaceCapitals("Noto Color Emoji"), 0);
  for (const int height : {12, 48, 200}) {
    EXPECT_EQ(toQFont(DeviceFont{"Noto Color Emoji", height, 0, false}, &canvas.image()).pixelSize(),
              std::lround(DeviceTextEm(height, kReferenceCapitals)));
  }
  for (const int height : {-12, -30, -116}) {
    SCOPED_TRACE(height);
    EXPECT_EQ(toQFont(DeviceFont{"Sans Serif", height, 0, false}, &canvas.image()).pixelSize(), -height);
  }
}

TEST_F(CanvasTest, RestoreBackdropBringsBackWhatWasTaken) {
  canvas.setPen(kWhite, kSolid);
  canvas.line(0, 20, 398, 20);
  canvas.takeBackdrop();
  canvas.line(0, 100, 398, 100);  // a rubber band over the backdrop
  EXPECT_TRUE(lit(canvas.image(), 50, 50));
  canvas.restoreBackdrop();
  EXPECT_TRUE(lit(canvas.image(), 50, 10));
  EXPECT_FALSE(lit(canvas.image(), 50, 50));
  canvas.clear();
  EXPECT_TRUE(litBox(canvas.image()).isEmpty());
  canvas.restoreBackdrop();
  EXPECT_TRUE(lit(canvas.image(), 50, 10));
}

TEST_F(CanvasTest, ResizeKeepsTheTopLeftPictureAndTheScale) {
  canvas.setPen(kWhite, kSolid);
  canvas.line(0, 20, 398, 20);
  canvas.takeBackdrop();
  canvas.resize(300, 150);
  EXPECT_EQ(canvas.pixelWidth(), 300);
  EXPECT_TRUE(lit(canvas.image(), 100, 10));
  EXPECT_FALSE(lit(canvas.image(), 250, 10));
  EXPECT_EQ(canvas.scaleWidth(), 400);
  canvas.clear();
  canvas.restoreBackdrop();
  EXPECT_TRUE(lit(canvas.image(), 100, 10));
  EXPECT_EQ(canvas.twipsWidth(), 300 * 1440.0 / 96);
}

TEST_F(CanvasTest, FarAndBrokenCoordinatesDrawOnlyWhatIsVisible) {
  constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
  constexpr float kInf = std::numeric_limits<float>::infinity();
  canvas.setPen(kWhite, kDot);
  canvas.line(-1e30f, 40, 1e30f, 40);  // crosses the whole surface
  EXPECT_TRUE(lit(canvas.image(), 0, 20) || lit(canvas.image(), 1, 20));
  EXPECT_EQ(litBox(canvas.image()).top(), 20);
  EXPECT_EQ(litBox(canvas.image()).bottom(), 20);

  // A huge dashed circle whose rim crosses the surface: only its visible part is drawn.
  canvas.clear();
  canvas.setScale(0, 0, 200, 100);
  canvas.circle(-1e7f + 100, 50, 1e7f);
  canvas.arc(-1e7f + 100, 50, 1e7f, -0.5f, 0.5f);
  EXPECT_TRUE(lit(canvas.image(), 100, 50) || lit(canvas.image(), 100, 49) || lit(canvas.image(), 100, 51) ||
              lit(canvas.image(), 100, 52));
  EXPECT_LE(litBox(canvas.image()).width(), 2);

  canvas.clear();
  canvas.line(kNaN, 0, 10, 10);
  canvas.line(0, 0, kInf, 10);
  canvas.circle(100, 100, kNaN);
  canvas.circle(100, 100, 1e30f);  // around the whole surface: nothing of it is visible
  canvas.arc(kNaN, 0, 10, 0, 1);
  canvas.pixel(-5, 10);
  canvas.pixel(1e30f, kNaN);
  canvas.textOut(0, 0, "x", DeviceFont{"Sans Serif", 1 << 30, 0, false});
  // Width factors at the least and most a text keeps, and broken ones (drawn at 1), on the
  // tallest font a device takes.
  for (const float factor : {0.01f, 100.0f, kNaN, kInf, -2.0f, 0.0f})
    canvas.textOut(-5, -19990, "xW", DeviceFont{"Sans Serif", 20000, 300, true, factor});
  canvas.clear();
  EXPECT_TRUE(litBox(canvas.image()).isEmpty());

  canvas.setScale(0, 0, 0, 0);  // a zero scale draws nothing rather than dividing by zero
  canvas.line(1, 1, 2, 2);
  canvas.circle(1, 1, 1);
  EXPECT_TRUE(litBox(canvas.image()).isEmpty());
}

TEST_F(CanvasTest, PixelSetsOneDevicePixel) {
  canvas.setPen(makeRgb(0, 255, 0), kSolid);
  canvas.pixel(21, 41);  // device (10.5, 20.5)
  EXPECT_EQ(canvas.image().pixelColor(10, 20), QColor(0, 255, 0));
  EXPECT_EQ(litBox(canvas.image()), QRect(10, 20, 1, 1));
}

// A preview painted in bands keeps its steady texts painted over the backdrop, and paints the
// texts again only around the texts that change. Each preview of the table is compared with
// the same figures drawn over the same backdrop one at a time, in order: a changing text over,
// then away from, then back over steady ones (the turned one underlined, so the bar is cut
// where the texts are painted again); steady texts that break their word by moving; a figure
// in another colour; a new backdrop.
TEST(SteadyTextCanvasTest, EveryPreviewShowsWhatDrawingItsFiguresInOrderShows) {
  struct Figure {
    bool steady, text;
    int x, y, escapement;
    Rgb colour = kWhite;
  };
  const Figure stayingBefore{true, true, 60, 40, 0}, stayingAfter{true, true, 70, 50, 300},
      stayingLine{true, false, 20, 90, 0};
  auto moving = [](int x, int y) { return Figure{false, true, x, y, 0}; };
  const std::vector<std::vector<Figure>> previews = {
      {stayingBefore, moving(66, 44), stayingLine, stayingAfter},
      {stayingBefore, moving(2, 2), stayingLine, stayingAfter},  // far away: nothing of it stays
      {stayingBefore, moving(64, 46), stayingLine, stayingAfter},
      {{true, true, 80, 30, 0}, moving(64, 46), stayingLine, stayingAfter},  // a steady text moved
      {stayingBefore, moving(66, 44), {false, false, 0, 45, 0, makeRgb(255, 0, 0)}, stayingAfter},
      {stayingBefore, moving(150, 10), stayingAfter},
  };
  auto drawBackdrop = [](QtCanvas& c, Rgb colour) {
    c.clear();
    c.setPen(colour, kSolid);
    for (int y = 0; y < 200; y += 24) c.line(0, float(y), 398, float(y + 30));
    c.takeBackdrop();
  };
  auto drawPreview = [](QtCanvas& c, const std::vector<Figure>& figures) {
    c.restoreBackdrop();
    for (const Figure& f : figures) {
      if (f.steady) c.beginSteady();
      c.setPen(f.colour, kDot);
      if (f.text)
        c.textOut(f.x, f.y, "Steady WW", DeviceFont{"Sans Serif", 22, f.escapement, f.escapement != 0});
      else
        c.line(float(f.x), float(f.y), 398, float(f.y + 60));
      if (f.steady) c.endSteady();
    }
    return c.image().copy();
  };
  QtCanvas banded{200, 100}, plain{200, 100};
  banded.setBands(4);
  plain.setBands(1);
  for (QtCanvas* c : {&banded, &plain}) c->setScale(0, 0, 400, 200);
  for (const Rgb backdrop : {makeRgb(0, 0, 255), makeRgb(0, 255, 0)}) {
    drawBackdrop(banded, backdrop);
    drawBackdrop(plain, backdrop);
    for (std::size_t k = 0; k < previews.size(); ++k) {
      SCOPED_TRACE(k);
      const QImage shown = drawPreview(banded, previews[k]);
      ASSERT_EQ(shown, drawPreview(plain, previews[k]));
    }
  }
}

// A preview may repeat the steady runs of the last preview over the same backdrop instead of
// drawing them: the picture is the one drawing them gives. A run the last preview did not
// have, a new backdrop, a new size and a canvas painting in one pass refuse the repeat.
TEST(SteadyTextCanvasTest, RepeatedSteadyRunsShowWhatDrawingThemShows) {
  auto steadyRuns = [](QtCanvas& c) {
    c.beginSteady();
    c.setPen(kWhite, kDot);
    c.textOut(60, 40, "Steady WW", DeviceFont{"Sans Serif", 22, 300, false});
    c.endSteady();
    c.beginSteady();
    c.line(20, 150, 398, 30);
    c.endSteady();
  };
  auto changing = [](QtCanvas& c, int x) {
    c.setPen(kWhite, kSolid);
    c.textOut(x, 45, "Moving", DeviceFont{"Sans Serif", 20, 0, false});
  };
  QtCanvas banded{200, 100}, plain{200, 100};
  banded.setBands(4);
  plain.setBands(1);
  for (QtCanvas* c : {&banded, &plain}) {
    c->setScale(0, 0, 400, 200);
    c->setPen(makeRgb(0, 0, 255), kSolid);
    for (int y = 0; y < 200; y += 24) c->line(0, float(y), 398, float(y + 30));
    c->takeBackdrop();
    c->restoreBackdrop();
    steadyRuns(*c);
    changing(*c, 30);
  }
  ASSERT_EQ(banded.image(), plain.image());
  for (const int x : {70, 120}) {
    SCOPED_TRACE(x);
    banded.restoreBackdrop();
    EXPECT_TRUE(banded.repeatSteady());
    EXPECT_TRUE(banded.repeatSteady());
    EXPECT_FALSE(banded.repeatSteady());  // the last preview had two runs
    changing(banded, x);
    plain.restoreBackdrop();
    EXPECT_FALSE(plain.repeatSteady());
    steadyRuns(plain);
    changing(plain, x);
    EXPECT_EQ(banded.image(), plain.image());
  }
  banded.takeBackdrop();
  banded.restoreBackdrop();
  EXPECT_FALSE(banded.repeatSteady());
  steadyRuns(banded);
  (void)banded.image();
  banded.resize(220, 100);
  banded.restoreBackdrop();
  EXPECT_FALSE(banded.repeatSteady());
}

}  // namespace
}  // namespace tav
