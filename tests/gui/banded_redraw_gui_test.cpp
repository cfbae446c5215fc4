// A full redraw painted in bands, one thread per band, gives exactly the picture of the same
// redraw drawn one primitive at a time: every pixel, at every band edge. The small drawing is
// saved as banded_redraw_test.png in the build folder.
#include <gtest/gtest.h>

#include <QImage>
#include <vector>

#include "program/program.h"
#include "qt/qt_canvas.h"
#include "render/redraw.h"
#include "support/drawing_fixtures.h"
#include "support/test_program.h"

namespace tav {
namespace {

constexpr Rgb kRed = makeRgb(255, 0, 0), kGreen = makeRgb(0, 255, 0), kBlue = makeRgb(0, 0, 255),
              kYellow = makeRgb(255, 255, 0), kAqua = makeRgb(0, 255, 255), kPurple = makeRgb(255, 0, 255);

// The pixels where two pictures of the same size differ.
std::vector<QPoint> differences(const QImage& a, const QImage& b) {
  std::vector<QPoint> found;
  for (int y = 0; y < a.height(); ++y)
    for (int x = 0; x < a.width(); ++x)
      if (a.pixel(x, y) != b.pixel(x, y)) found.emplace_back(x, y);
  return found;
}

int litPixels(const QImage& img) {
  int n = 0;
  for (int y = 0; y < img.height(); ++y)
    for (int x = 0; x < img.width(); ++x) n += img.pixel(x, y) != qRgb(0, 0, 0);
  return n;
}

struct BandedRedraw : test::ProgramOn<QtCanvas> {
  using test::ProgramOn<QtCanvas>::ProgramOn;
  Program& p = *program;

  QImage redrawIn(int bands) {
    canvas.setBands(bands);
    RedrawAll(p);
    return canvas.image().copy();
  }

  // Redraws through one pass and through each number of bands: the pictures must be equal.
  void expectSamePictureInBands(std::initializer_list<int> bandCounts) {
    const QImage single = redrawIn(1);
    ASSERT_GT(litPixels(single), 1000) << "the drawing must show something to compare";
    for (const int bands : bandCounts) {
      SCOPED_TRACE(bands);
      const QImage banded = redrawIn(bands);
      ASSERT_EQ(canvas.paintedBands(), bands);
      const std::vector<QPoint> diff = differences(single, banded);
      EXPECT_TRUE(diff.empty()) << diff.size() << " pixels differ, the first at " << diff.front().x() << "," << diff.front().y();
      EXPECT_EQ(canvas.backdrop(), banded);
    }
  }

  int add(int type, Rgb colour, std::initializer_list<float> points) {
    return test::AddShownEntity(p, type, colour, points);
  }
  void addText(Rgb colour, float x, float y, float size, double angle, const char* text, bool underlined) {
    const int i = add(6, colour, {x, y, size, 0, underlined ? 1.0f : 0.0f});
    p.entText[i] = text;
    p.entAngle1[i] = angle;
    p.entRadius[i] = 400;
  }
};

TEST(BandedRedrawTest, TheLargeMixedDrawingIsTheSameInBands) {
  BandedRedraw t(1600, 1000, 96);
  test::FillMixedDrawing(t.p, 60000, 1600, 1000);
  t.expectSamePictureInBands({8, 3});
}

// Figures across the band edges of 2, 3, 5 and 8 bands of a 480 x 360 picture (rows 45, 72, 90,
// 120, 135, 144, 180, 216, 240, 270, 288, 315): overlapping figures of different colours,
// every dash style, texts at several angles, underlined or not, selected figures, points on
// band edges, a text Qt shapes anew on every draw and a dimension.
TEST(BandedRedrawTest, OverlapsDashesAndTurnedTextsAtBandEdgesAreTheSameInBands) {
  BandedRedraw t(480, 360, 96);
  Program& p = t.p;
  for (int style = 0; style <= 4; ++style) {
    const float x = 20 + 25.0f * float(style);
    const int steep = t.add(1, kRed, {x, 10, x + 200, 350});
    p.entStyle[steep] = std::int16_t(style);
    const int shallow = t.add(1, kGreen, {5, 40 + 3.0f * float(style), 475, 100 + 3.0f * float(style)});
    p.entStyle[shallow] = std::int16_t(style);
    const int circle = t.add(2, kBlue, {240, 180});
    p.entRadius[circle] = 30 + 22.0f * float(style);
    p.entStyle[circle] = std::int16_t(style);
  }
  t.add(1, kYellow, {0, 45, 479, 45});   // along a band's first row
  t.add(1, kYellow, {0, 89, 479, 91});   // across an edge at a shallow slope
  t.add(1, kPurple, {100, 0, 380, 359}); // over the lines above, later, so on top
  const int arc = t.add(3, kAqua, {240, 180, 330, 180});
  p.entRadius[arc] = 90;
  p.entAngle1[arc] = 5.5;
  p.entAngle2[arc] = 2.0;
  p.entStyle[arc] = 3;
  const int selected = t.add(2, kGreen, {120, 270});
  p.entRadius[selected] = 50;
  p.entStatus[selected] = Status::Sel;
  for (const float y : {44.0f, 45.0f, 119.0f, 120.0f, 179.0f, 180.0f}) t.add(5, kPurple, {400, y});
  const double angles[] = {0, 30, 45, 90, 135, 180, 270, -30};
  for (int k = 0; k < 8; ++k)
    t.addText(k % 2 ? kAqua : kYellow, 40 + 52.0f * float(k), 40 + 40.0f * float(k), 14 + 3.0f * float(k % 4),
              angles[k], "Band Text Ég", k % 3 == 0);
  t.addText(kRed, 150, 130, 40, 20, "Overlap", true);
  t.addText(kGreen, 300, 200, 18, 60, "Tab\tshaped anew", true);  // a control character: Qt shapes it each time
  const int ortho = t.add(7, kRed, {20, 300, 200, 300, 200, 265, 20, 265, 90, 250});
  p.entTermStyle[ortho] = 1;
  p.entArrowSize[ortho] = 10;
  p.entText[ortho] = "15'-0\"";

  t.expectSamePictureInBands({2, 3, 5, 8});
  t.canvas.image().save(QStringLiteral(TAVOLIN_BUILD_DIR "/banded_redraw_test.png"));
}

// Drawing after the redraw (a rubber band, a commit) goes straight onto the picture and the
// backdrop restores the banded picture.
TEST(BandedRedrawTest, DrawingAfterTheRedrawLandsOnTheBandedPicture) {
  BandedRedraw t(200, 160, 96);
  for (int k = 0; k < 10; ++k) t.add(1, kRed, {0, 16.0f * float(k), 199, 16.0f * float(k) + 10});
  t.canvas.setBands(4);
  RedrawAll(t.p);
  const QImage redrawn = t.canvas.image().copy();
  t.canvas.setPen(kWhite, kSolid);
  t.canvas.line(100, 0, 100, 159);
  EXPECT_EQ(t.canvas.image().pixel(100, 150), qRgb(255, 255, 255));
  EXPECT_EQ(t.canvas.image().pixel(0, 0), qRgb(255, 0, 0));
  t.canvas.restoreBackdrop();
  EXPECT_EQ(t.canvas.image(), redrawn);
}

}  // namespace
}  // namespace tav
