#include <gtest/gtest.h>

#include "database/entity_store.h"
#include "mainwindow/main_events.h"
#include "support/test_program.h"

namespace tav {
namespace {

// The main window's client area is W x H twips; at 96 DPI a pixel is 15 twips.
struct LayoutTest : ::testing::Test {
  test::TestProgram t;
  MainForm& f = t->frmMain;
  int left(const char* button) { return f.button(button).geo.left; }
  void resize(int W, int H) {
    f.geo.width = W;
    f.geo.height = H;
    ASSERT_TRUE(RaiseEvent(t.p(), "frmMain.Form", Event::Resize));
  }
};

TEST_F(LayoutTest, PaletteColumnsFollowTheRightEdge) {
  resize(12000, 9000);
  const int c1 = 9420, c2 = 10035, c3 = 10650, c4 = 11265;
  const char* grid[][4] = {
      {"Command20", "Command19", "Command18", "Command17"}, {"Command37", "Command38", "Command39", "Command40"},
      {"Command1", "Command2", "Command3", "Command4"},     {"Command5", "Command6", "Command7", "Command8"},
      {"Command9", "Command10", "Command15", "Command16"},  {"Command11", "Command12", "Command13", "Command14"},
  };
  for (const auto& row : grid) {
    EXPECT_EQ(left(row[0]), c1) << row[0];
    EXPECT_EQ(left(row[1]), c2) << row[1];
    EXPECT_EQ(left(row[2]), c3) << row[2];
    EXPECT_EQ(left(row[3]), c4) << row[3];
  }
  for (int x : {f.Combo3.geo.left, f.Label2.geo.left, f.Label3.geo.left, f.setts.geo.left, f.List1.geo.left})
    EXPECT_EQ(x, c1);
}

// The stretched sizes and the key Lefts for several windows: the worked 12000 x 9000 window,
// a 1024 x 768 and a 1600 x 1000 window at 15 twips per pixel, and the narrowest window laid out
// as it is, where the entry line has its designed width.
TEST_F(LayoutTest, StretchedControlsForSeveralWindowSizes) {
  struct Case {
    int W, H;
    int c4, c1, memy, entryWidth, picWidth, listHeight, picHeight;
  } cases[] = {
      {12000, 9000, 11265, 9420, 3570, 3330, 9180, 4600, 7240},
      {15360, 11520, 14625, 12780, 6930, 6690, 12540, 7120, 9760},
      {24000, 15000, 23265, 21420, 15570, 15330, 21180, 10600, 13240},
      {11580, 7000, 10845, 9000, 3150, 2910, 8760, 2600, 5240},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.W);
    resize(c.W, c.H);
    EXPECT_EQ(left("Command4"), c.c4);
    EXPECT_EQ(left("Command1"), c.c1);
    EXPECT_EQ(f.memy.geo.left, c.memy);
    EXPECT_EQ(f.Label12.geo.left, c.memy);
    EXPECT_EQ(f.entry.geo.width, c.entryWidth);
    EXPECT_EQ(f.pic1.geo.width, c.picWidth);
    EXPECT_EQ(f.List1.geo.height, c.listHeight);
    EXPECT_EQ(f.pic1.geo.height, c.picHeight);
    EXPECT_EQ(f.Label7.geo.left, c.c1);  // "Selections" stays over its buttons
  }
}

TEST_F(LayoutTest, SnapRowAndValueBoxesRightToLeft) {
  resize(12000, 9000);
  const int c1 = 9420;
  EXPECT_EQ(left("Command21"), c1 - 615);
  EXPECT_EQ(left("Command36"), c1 - 1230);
  EXPECT_EQ(left("Command35"), c1 - 1845);
  EXPECT_EQ(f.freecurs.geo.left, c1 - 2940);
  EXPECT_EQ(f.blank.geo.left, c1 - 4155);
  EXPECT_EQ(left("Command43"), c1 - 4770);
  EXPECT_EQ(left("Command44"), c1 - 5385);
  EXPECT_EQ(left("Command42"), c1 - 6000);

  const std::pair<TextBox*, Label*> boxes[] = {{&f.snapper, &f.Label13}, {&f.hatrot, &f.Label5},
                                               {&f.assrot, &f.Label6},   {&f.textrot, &f.Label17},
                                               {&f.angle, &f.Label4},    {&f.memy, &f.Label12}};
  int expected = c1;
  for (const auto& [box, label] : boxes) {
    expected -= 975;
    EXPECT_EQ(box->geo.left, expected);
    EXPECT_EQ(label->geo.left, expected);
  }
  EXPECT_EQ(f.angle.geo.left, c1 - 4875);
  EXPECT_EQ(f.entry.geo.width, c1 - 6 * 975 - 240);
}

TEST_F(LayoutTest, SurfaceAndSelectionListStretch) {
  resize(12000, 9000);
  EXPECT_EQ(f.List1.geo.height, 4600);
  EXPECT_EQ(f.pic1.geo.left, 120);
  EXPECT_EQ(f.pic1.geo.top, 960);
  EXPECT_EQ(f.pic1.geo.width, 9180);
  EXPECT_EQ(f.pic1.geo.height, 7240);
  EXPECT_EQ(f.pic1.geo.top + f.pic1.geo.height, f.List1.geo.top + f.List1.geo.height);
  EXPECT_EQ(f.pic2.geo.left, f.pic1.geo.left);
  EXPECT_EQ(f.pic2.geo.width, f.pic1.geo.width);
  EXPECT_EQ(f.pic2.geo.height, f.pic1.geo.height);
}

TEST_F(LayoutTest, FrameLinesAroundTextAndDimensionButtons) {
  resize(12000, 9000);
  const int c1 = 9420, c3 = 10650, right = 11265 + 495;
  auto same = [](const LineShape& l, int x1, int y1, int x2, int y2) {
    return l.x1 == x1 && l.y1 == y1 && l.x2 == x2 && l.y2 == y2;
  };
  EXPECT_TRUE(same(f.Line2, c3 - 60, 1980, right, 1980));
  EXPECT_TRUE(same(f.Line1, c1, 2340, right, 2340));
  EXPECT_TRUE(same(f.Line3, c3 - 60, 1980, c3 - 60, 2340));
  EXPECT_TRUE(same(f.Line4, c1, 2700, right, 2700));
}

// However small the window, the palette keeps the right edge, every control of the top rows
// stays on the window, the entry line keeps its designed width beside its label with "% Used"
// clear of the label, and the Selection List stays a few lines high: a smaller window is laid
// out at the smallest usable size.
TEST_F(LayoutTest, ASmallWindowIsLaidOutAtTheSmallestUsableSize) {
  resize(12000, 9000);
  f.focus = "entry";
  for (const auto& [W, H] : {std::pair{3000, 9000}, std::pair{11000, 9000}, std::pair{12000, 1000},
                             std::pair{0, 0}}) {
    SCOPED_TRACE(W);
    resize(W, H);
    EXPECT_EQ(left("Command4"), std::max(W, 11580) - 735);
    EXPECT_GE(left("Command42"), 120);
    EXPECT_GE(f.entry.geo.width, 2910);
    EXPECT_GE(f.Label12.geo.left, f.Label1.geo.left + f.Label1.geo.width + 120);
    EXPECT_GE(f.List1.geo.height, 1200);
    EXPECT_EQ(f.pic1.geo.top + f.pic1.geo.height, f.List1.geo.top + f.List1.geo.height);
    EXPECT_EQ(f.focus, "pic1");
  }
}

// A form with no smallest size (never the main window) keeps a size the window system would
// refuse as it was.
TEST_F(LayoutTest, RefusedSizesKeepTheirPreviousValues) {
  f.minWidth = f.minHeight = 0;
  resize(12000, 9000);
  resize(12000, 4000);  // no room for the Selection List
  EXPECT_EQ(f.List1.geo.height, 4600);
  EXPECT_EQ(f.pic1.geo.height, 7240);

  resize(10000, 9000);
  resize(3000, 9000);  // palette pushed past the left edge
  EXPECT_EQ(left("Command1"), 3000 - 735 - 3 * 615);
  EXPECT_LT(f.memy.geo.left, 0);
  EXPECT_EQ(f.entry.geo.width, 10000 - 735 - 3 * 615 - 6 * 975 - 240);  // from the 10000 layout
  EXPECT_EQ(f.pic1.geo.width, 3000 - 735 - 3 * 615 - 240);
}

// The client area that gives the drawing surface w x h pixels: the surface is 2820 twips
// narrower than the window and 1760 twips lower.
std::pair<int, int> WindowForSurface(int w, int h) { return {15 * w + 2820, 15 * h + 1760}; }

struct SurfaceResizeTest : LayoutTest {
  SurfaceResizeTest() {
    const auto [W, H] = WindowForSurface(800, 600);
    resize(W, H);
  }
  void resizeSurface(int w, int h) {
    const auto [W, H] = WindowForSurface(w, h);
    resize(W, H);
  }
  double unitsPerPixelX() const { return t.canvas.scaleWidth() / double(t.canvas.pixelWidth()); }
  double unitsPerPixelY() const { return t.canvas.scaleHeight() / double(t.canvas.pixelHeight()); }
};

// The surface keeps its drawing units per pixel: the visible window grows or shrinks about its
// top-left corner, the view follows it, and the drawing is redrawn once.
TEST_F(SurfaceResizeTest, KeepsUnitsPerPixelAboutTheTopLeftCorner) {
  struct Case {
    int w, h;
    float left, top, width, height;  // the scale after the resize
  } cases[] = {
      {1000, 600, 100, 50, 500, 300},  // 200 pixels wider: 100 units more at half a unit per pixel
      {800, 450, 100, 50, 400, 225},
      {640, 960, 100, 50, 320, 480},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.w);
    resizeSurface(800, 600);
    t.setView(100, 50, 400, 300);  // half a unit per pixel
    t.canvas.reset();
    resizeSurface(c.w, c.h);
    EXPECT_EQ(t.canvas.pixelWidth(), c.w);
    EXPECT_EQ(t.canvas.pixelHeight(), c.h);
    EXPECT_EQ(t.canvas.scaleLeft(), c.left);
    EXPECT_EQ(t.canvas.scaleTop(), c.top);
    EXPECT_EQ(t.canvas.scaleWidth(), c.width);
    EXPECT_EQ(t.canvas.scaleHeight(), c.height);
    EXPECT_EQ(t->viewXMin, c.left);
    EXPECT_EQ(t->viewYMin, c.top);
    EXPECT_EQ(t->viewXMax, c.left + c.width);
    EXPECT_EQ(t->viewYMax, c.top + c.height);
    EXPECT_EQ(t.canvas.clears, 1) << "one redraw";
    EXPECT_EQ(t.canvas.takes, 1);
  }
}

TEST_F(SurfaceResizeTest, AGrownSurfaceShowsTheWholePictureAndCirclesStayRound) {
  // A circle centred beyond the right edge of the 800-pixel surface.
  t->ptX[6] = 900, t->ptY[6] = 300, t->workRadius = 50;
  ASSERT_TRUE(AppendEntity(t.p(), StoreCircleEntity));
  resizeSurface(1000, 600);
  EXPECT_EQ(unitsPerPixelX(), unitsPerPixelY());
  const auto circles = t.canvas.opsOfKind(test::CanvasOp::Circle);
  ASSERT_EQ(circles.size(), 1u) << "the redraw reaches the new area";
  const test::CanvasOp& c = circles[0];
  EXPECT_DOUBLE_EQ(t.canvas.toDeviceX(c.a + c.c) - t.canvas.toDeviceX(c.a - c.c),
                   t.canvas.toDeviceY(c.b + c.c) - t.canvas.toDeviceY(c.b - c.c));
}

TEST_F(SurfaceResizeTest, TheSameSurfaceSizeDrawsNothing) {
  t.canvas.reset();
  f.focus = "Command5";
  resizeSurface(800, 600);
  EXPECT_EQ(t.canvas.clears, 0);
  EXPECT_EQ(t->viewXMax, 800);
  EXPECT_EQ(f.focus, "pic1");
}

}  // namespace
}  // namespace tav
