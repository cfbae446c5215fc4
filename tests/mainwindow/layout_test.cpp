#include <gtest/gtest.h>

#include "mainwindow/main_events.h"
#include "support/test_program.h"

namespace tav {
namespace {

// A 12000 x 9000-twip window on a 1280-pixel-wide screen at 15 twips per pixel.
struct LayoutTest : ::testing::Test {
  test::TestProgram t;
  MainForm& f = t->frmMain;
  LayoutTest() { f.screenWidth = 19200; }
  int left(const char* button) { return f.button(button).geo.left; }
};

TEST_F(LayoutTest, PaletteColumnsFollowTheRightEdge) {
  frmMain::Form_Resize(t.p(), 12000, 9000);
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
// a 1024 x 768 and a 1600 x 1000 window at 15 twips per pixel, and one exactly half the screen.
TEST_F(LayoutTest, StretchedControlsForSeveralWindowSizes) {
  struct Case {
    int W, H;
    int c4, c1, memy, entryWidth, picWidth, listHeight, picHeight;
  } cases[] = {
      {12000, 9000, 11265, 9420, 3570, 3330, 9180, 4600, 7240},
      {15360, 11520, 14625, 12780, 6930, 6690, 12540, 7120, 9760},
      {24000, 15000, 23265, 21420, 15570, 15330, 21180, 10600, 13240},
      {9600, 7000, 8865, 7020, 1170, 930, 6780, 2600, 5240},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.W);
    frmMain::Form_Resize(t.p(), c.W, c.H);
    EXPECT_EQ(left("Command4"), c.c4);
    EXPECT_EQ(left("Command1"), c.c1);
    EXPECT_EQ(f.memy.geo.left, c.memy);
    EXPECT_EQ(f.memLabel.geo.left, c.memy);
    EXPECT_EQ(f.entry.geo.width, c.entryWidth);
    EXPECT_EQ(f.pic1.geo.width, c.picWidth);
    EXPECT_EQ(f.List1.geo.height, c.listHeight);
    EXPECT_EQ(f.pic1.geo.height, c.picHeight);
    EXPECT_EQ(f.Label7.geo.left, c.c1);  // "Selections" stays over its buttons
  }
}

TEST_F(LayoutTest, SnapRowAndValueBoxesRightToLeft) {
  frmMain::Form_Resize(t.p(), 12000, 9000);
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
                                               {&f.angle, &f.Label4},    {&f.memy, &f.memLabel}};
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
  frmMain::Form_Resize(t.p(), 12000, 9000);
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
  frmMain::Form_Resize(t.p(), 12000, 9000);
  const int c1 = 9420, c3 = 10650, right = 11265 + 495;
  auto same = [](const LineShape& l, int x1, int y1, int x2, int y2) {
    return l.x1 == x1 && l.y1 == y1 && l.x2 == x2 && l.y2 == y2;
  };
  EXPECT_TRUE(same(f.Line2, c3 - 60, 1980, right, 1980));
  EXPECT_TRUE(same(f.Line1, c1, 2340, right, 2340));
  EXPECT_TRUE(same(f.Line3, c3 - 60, 1980, c3 - 60, 2340));
  EXPECT_TRUE(same(f.Line4, c1, 2700, right, 2700));
}

TEST_F(LayoutTest, WindowNarrowerThanHalfTheScreenKeepsItsLayout) {
  frmMain::Form_Resize(t.p(), 12000, 9000);
  f.focus = "entry";
  frmMain::Form_Resize(t.p(), 9599, 500);  // minimized
  EXPECT_EQ(left("Command4"), 11265);
  EXPECT_EQ(f.List1.geo.height, 4600);
  EXPECT_EQ(f.focus, "entry");

  frmMain::Form_Resize(t.p(), 9600, 9000);  // exactly half the screen is laid out
  EXPECT_EQ(left("Command4"), 9600 - 735);
  EXPECT_EQ(f.focus, "pic1");
}

TEST_F(LayoutTest, RefusedSizesKeepTheirPreviousValues) {
  frmMain::Form_Resize(t.p(), 12000, 9000);
  frmMain::Form_Resize(t.p(), 12000, 4000);  // no room for the Selection List
  EXPECT_EQ(f.List1.geo.height, 4600);
  EXPECT_EQ(f.pic1.geo.height, 7240);

  frmMain::Form_Resize(t.p(), 10000, 9000);
  f.screenWidth = 0;
  frmMain::Form_Resize(t.p(), 3000, 9000);  // palette pushed past the left edge
  EXPECT_EQ(left("Command1"), 3000 - 735 - 3 * 615);
  EXPECT_LT(f.memy.geo.left, 0);
  EXPECT_EQ(f.entry.geo.width, 10000 - 735 - 3 * 615 - 6 * 975 - 240);  // from the 10000 layout
  EXPECT_EQ(f.pic1.geo.width, 3000 - 735 - 3 * 615 - 240);
}

TEST_F(LayoutTest, ViewFollowsTheSurfaceScaleAndSurfaceTakesTheFocus) {
  t.canvas.setScale(-50, 20, 400, 300);
  f.focus = "Command5";
  frmMain::Form_Resize(t.p(), 12000, 9000);
  EXPECT_EQ(t->viewXMin, -50);
  EXPECT_EQ(t->viewYMin, 20);
  EXPECT_EQ(t->viewXMax, 350);
  EXPECT_EQ(t->viewYMax, 320);
  EXPECT_EQ(f.focus, "pic1");
}

}  // namespace
}  // namespace tav
