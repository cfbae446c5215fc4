// The full redraw on the real QImage canvas: one entity of each type, checked on the pixels it
// leaves. The picture is saved as render_qt_test.png in the build folder.
#include <gtest/gtest.h>

#include <QImage>
#include <memory>
#include <vector>

#include "program/program.h"
#include "qt/qt_canvas.h"
#include "render/redraw.h"
#include "support/drawing_fixtures.h"
#include "support/test_program.h"

namespace tav {
namespace {

constexpr Rgb kRed = makeRgb(255, 0, 0), kGreen = makeRgb(0, 255, 0), kBlue = makeRgb(0, 0, 255),
              kYellow = makeRgb(255, 255, 0), kPurple = makeRgb(255, 0, 255), kAqua = makeRgb(0, 255, 255);

// One drawing unit per pixel.
struct RenderQt : testing::Test, test::ProgramOn<QtCanvas> {
  RenderQt() : test::ProgramOn<QtCanvas>(480, 360, 96) {}
  Program& p = *program;

  int add(int type, Rgb colour, std::initializer_list<float> points) {
    return test::AddShownEntity(p, type, colour, points);
  }

  // True when a pixel within `reach` of (x, y) has the colour.
  bool near(int x, int y, Rgb colour, int reach = 1) const {
    const QColor want(redOf(colour), greenOf(colour), blueOf(colour));
    for (int dy = -reach; dy <= reach; ++dy)
      for (int dx = -reach; dx <= reach; ++dx)
        if (canvas.image().valid(x + dx, y + dy) && canvas.image().pixelColor(x + dx, y + dy) == want) return true;
    return false;
  }
  int countInBox(QRect box, Rgb colour) const {
    const QColor want(redOf(colour), greenOf(colour), blueOf(colour));
    int n = 0;
    for (int y = box.top(); y <= box.bottom(); ++y)
      for (int x = box.left(); x <= box.right(); ++x)
        if (canvas.image().pixelColor(x, y) == want) ++n;
    return n;
  }
  // Pixels of smoothed text: those whose strongest channels are the colour's.
  int textPixelsInBox(QRect box, Rgb colour) const {
    int n = 0;
    for (int y = box.top(); y <= box.bottom(); ++y)
      for (int x = box.left(); x <= box.right(); ++x) {
        const QColor c = canvas.image().pixelColor(x, y);
        const bool r = c.red() > 100, g = c.green() > 100, b = c.blue() > 100;
        if (r == (redOf(colour) > 0) && g == (greenOf(colour) > 0) && b == (blueOf(colour) > 0) && (r || g || b)) ++n;
      }
    return n;
  }
};

TEST_F(RenderQt, EveryEntityTypeLandsOnItsPixels) {
  add(1, kRed, {20, 20, 120, 20});
  const int selected = add(1, kRed, {20, 40, 120, 40});
  p.entStatus[selected] = Status::Sel;
  const int circle = add(2, kGreen, {60, 90});
  p.entRadius[circle] = 30;
  const int arc = add(3, kBlue, {160, 90, 190, 90});
  p.entRadius[arc] = 30;
  p.entAngle1[arc] = 0;
  p.entAngle2[arc] = 1.5707963;
  add(4, kYellow, {300, 90, 260, 90, 0.5f, 0});  // first axis 40 to the right, second 20
  add(5, kPurple, {350, 30});
  const int text = add(6, kAqua, {20, 140, 20, 0});
  p.entText[text] = "Tavolin";
  p.entRadius[text] = 100;
  const int ortho = add(7, kRed, {20, 260, 120, 260, 120, 230, 20, 230, 50, 205});
  p.entTermStyle[ortho] = 1;
  p.entArrowSize[ortho] = 8;
  p.entText[ortho] = "8'-4\"";
  const int radial = add(8, kGreen, {200, 220, 250, 190, 260, 190, 230, 220, 262, 180});
  p.entTermStyle[radial] = 1;
  p.entArrowSize[radial] = 8;
  p.entText[radial] = "R2'-6\"";
  const int leader = add(9, kBlue, {300, 160, 340, 130, 370, 130, 0, 0, 372, 120});
  p.entTermStyle[leader] = 1;
  p.entArrowSize[leader] = 8;
  p.entAngle2[leader] = 8;
  p.entText[leader] = "NOTE";
  const int angular = add(10, kYellow, {330, 330, 460, 330, 330, 230, 370, 322, 380, 280});
  p.entStyle[angular] = 2;
  p.entTermStyle[angular] = 8;
  p.entArrowSize[angular] = 8;
  p.entRadius[angular] = 40;
  p.entAngle1[angular] = 0;
  p.entAngle2[angular] = 1.5707963;
  p.entText[angular] = "90.000";

  RedrawAll(p);
  canvas.image().save(QStringLiteral(TAVOLIN_BUILD_DIR "/render_qt_test.png"));

  EXPECT_TRUE(near(70, 20, kRed, 0));                                // line
  EXPECT_GT(countInBox({20, 40, 101, 1}, kWhite), 10);               // selected: white dots ...
  EXPECT_LT(countInBox({20, 40, 101, 1}, kWhite), 101);              // ... with gaps
  EXPECT_TRUE(near(90, 90, kGreen));                                 // circle, rightmost
  EXPECT_TRUE(near(60, 60, kGreen));                                 // and top
  EXPECT_TRUE(near(190, 90, kBlue));                                 // arc from angle 0 ...
  EXPECT_TRUE(near(160, 60, kBlue));                                 // ... to a quarter turn
  EXPECT_FALSE(near(130, 90, kBlue, 3));                             // and not beyond
  EXPECT_TRUE(near(300, 90, kYellow));                               // ellipse, first axis end
  EXPECT_TRUE(near(260, 70, kYellow));                               // second axis, 20 up
  EXPECT_TRUE(near(350, 30, kPurple, 0));                            // point
  EXPECT_GT(textPixelsInBox({20, 140, 120, 30}, kAqua), 20);         // text below and right of its point
  EXPECT_EQ(textPixelsInBox({0, 100, 19, 60}, kAqua), 0);
  EXPECT_TRUE(near(70, 230, kRed, 0));                               // dimension line
  EXPECT_TRUE(near(20, 245, kRed, 0));                               // extension line
  EXPECT_GT(textPixelsInBox({50, 205, 40, 12}, kRed), 5);            // its text
  EXPECT_TRUE(near(204, 220, kGreen, 0));                            // radial centre mark
  EXPECT_TRUE(near(355, 130, kBlue, 0));                             // leader shoulder
  EXPECT_TRUE(near(420, 330, kYellow, 0));                           // angular extension line
  EXPECT_TRUE(near(358, 301, kYellow));                              // and its arc at 45 degrees
  EXPECT_EQ(canvas.backdrop(), canvas.image());                      // the backdrop is the picture
}

}  // namespace
}  // namespace tav
