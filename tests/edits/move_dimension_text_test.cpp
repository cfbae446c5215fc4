// Move Dimension Text: the dimension the first click picks, the trial point the mouse slides
// along the dimension line, and the copy the second click stores.
#include "database/journal.h"
#include "edits/cutting_fixture.h"
#include "mainwindow/undo_redo_menu.h"

namespace tav {
namespace {

using test::Records;

// The Dimensions menu's "Move Dimension Text", chosen in Object Select.
void arm(test::EditDriver& d) {
  frmMain::Command20_Click(d.p());  // "OS"
  ASSERT_TRUE(RaiseEvent(d.p(), "frmMain.dim11", Event::Click));
  ASSERT_EQ(d->funcName, "Move Dimension Text");
}

// The dimension line from (0,50) (P4) to (100,50) (P3), its text at (50,40).
int levelDimension(test::EditDriver& d, Status status = Status::On) {
  const int i = d.dimension(7, {0, 60, 100, 60, 100, 50, 0, 50, 50, 40});
  d->entStatus[i] = status;
  return i;
}

TEST(MoveDimensionText, TheTextSlidesAlongTheLineToTheSideNearerTheCursor) {
  struct Case {
    PointF cursor, trial;
  } cases[] = {
      {{80, 10}, {92.426407f, 40}},
      {{20, 70}, {7.5735931f, 40}},
      {{50, 40}, {50, 40}},  // on the old point
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.cursor);
    test::EditDriver d;
    Program& p = d.p();
    levelDimension(d);
    arm(d);
    d.click(51, 41);
    EXPECT_EQ(p.pickIndex, 1);
    d.move(c.cursor.x, c.cursor.y);
    EXPECT_NEAR(p.ptX[11], c.trial.x, 1e-4);
    EXPECT_NEAR(p.ptY[11], c.trial.y, 1e-4);
  }
}

TEST(MoveDimensionText, TheTrialTextIsDrawnOverTheBackdrop) {
  test::EditDriver d;
  levelDimension(d);
  arm(d);
  d.click(51, 41);
  d.move(80, 10);
  ASSERT_EQ(d.canvas.ops.size(), d.canvas.backdrop.size() + 1);
  const test::CanvasOp& text = d.canvas.ops.back();
  EXPECT_EQ(text.kind, test::CanvasOp::Text);
  EXPECT_EQ(text.text, "8'-4\"");
  EXPECT_NEAR(text.a, 92, 1);
  EXPECT_EQ(text.colour, kWhite);
  EXPECT_FALSE(text.font.underline);
}

TEST(MoveDimensionText, TheSecondClickReplacesTheDimensionWithItsTextAtTheTrialPoint) {
  test::EditDriver d;
  Program& p = d.p();
  levelDimension(d);
  p.entStyle[1] = 3;
  p.arrowSize = 30;
  arm(d);
  d.click(51, 41);
  d.move(20, 70);
  d.click(300, 300);  // where the second click lands does not matter
  ASSERT_EQ(p.entCount, 3);
  test::Fields want = test::FieldsOf(p, 1);
  want.pt[4] = {p.ptX[11], p.ptY[11]};
  want.angle2 = 30;
  want.style = 0;
  want.status = Status::On;
  test::Fields got = test::FieldsOf(p, 2);
  EXPECT_EQ(got.pt, want.pt);
  EXPECT_EQ((std::tuple{got.type, got.layer, got.colour, got.style, got.termStyle, got.arrowSize, got.angle1,
                        got.angle2, got.text, got.font, got.status}),
            (std::tuple{want.type, want.layer, want.colour, want.style, want.termStyle, want.arrowSize, want.angle1,
                        want.angle2, want.text, want.font, want.status}));
  EXPECT_EQ(d.records(), (Records{{2, Status::On}, {1, Status::Out}}));
  EXPECT_EQ(p.funcName, "Object Select");
  EXPECT_EQ(p.stepNo, 0);
  frmMain::undu_Click(p);
  EXPECT_EQ(p.entStatus[1], Status::On);
  EXPECT_EQ(p.entStatus[2], Status::Out);
}

TEST(MoveDimensionText, WithoutAMoveTheTextStaysWhereItWas) {
  test::EditDriver d;
  Program& p = d.p();
  levelDimension(d);
  arm(d);
  d.click(51, 41);
  d.click(52, 41);
  EXPECT_EQ((PointF{p.entX5[2], p.entY5[2]}), (PointF{50, 40}));
}

// The nearest text point of a shown ortho dimension; the lower slot of two as near. Selected
// and hidden dimensions, and other types, are passed over.
TEST(MoveDimensionText, TheFirstClickPicksTheNearestShownOrthoDimension) {
  test::EditDriver d;
  Program& p = d.p();
  levelDimension(d, Status::Sel);     // 1: nearest, selected
  levelDimension(d, Status::Off);     // 2: hidden
  d.dimension(8, {0, 0, 50, 40, 60, 40, 10, 0, 50, 40});  // 3: a radial dimension
  p.entStatus[3] = Status::On;
  const int far1 = d.dimension(7, {0, 0, 0, 0, 0, 0, 0, 0, 50, 240});
  const int far2 = d.dimension(7, {0, 0, 0, 0, 0, 0, 0, 0, 50, -160});
  p.entStatus[far1] = p.entStatus[far2] = Status::On;
  arm(d);
  d.click(50, 40);
  EXPECT_EQ(p.pickIndex, far1) << "200 away both: the lower slot";
}

TEST(MoveDimensionText, AFirstClickThatPicksNothingWaitsForAnother) {
  test::EditDriver d;
  Program& p = d.p();
  arm(d);
  d.click(50, 40);
  EXPECT_EQ(p.pickIndex, -1);
  EXPECT_EQ(p.stepNo, 0);
  EXPECT_EQ(p.funcName, "Move Dimension Text");
  const std::size_t drawn = d.canvas.ops.size();
  d.move(80, 10);
  EXPECT_EQ(d.canvas.ops.size(), drawn) << "no rubber band";
  levelDimension(d);
  d.click(50, 40);
  EXPECT_EQ(p.pickIndex, 1);
  EXPECT_EQ(p.stepNo, 1);
}

}  // namespace
}  // namespace tav
