/*
 * Drives the drawing surface's key-down and key-up handlers through a SurfaceDriver. Shift or Ctrl
 * sets the held snap, and a key release clears it. The four arrows pan the view by a tenth of its
 * size with one redraw each, while other keys leave both the view and the redraw count alone.
 */
#include <gtest/gtest.h>

#include "engine/surface_driver.h"

namespace tav {
namespace {

// Windows virtual-key codes: 16 and 17 are Shift and Ctrl, and 37 to 40 are the left, up, right
// and down arrows.
constexpr int kShift = 16, kCtrl = 17, kLeftArrow = 37, kUpArrow = 38, kRightArrow = 39, kDownArrow = 40;

struct SurfaceKeysTest : ::testing::Test {
  test::SurfaceDriver d;
  Program& p = d.p();
  void keyDown(int key) { frmMain::pic1_KeyDown(p, key, 0); }
  void keyUp(int key) { frmMain::pic1_KeyUp(p, key, 0); }
};

TEST_F(SurfaceKeysTest, ShiftAndCtrlHoldASnapUntilAnyKeyIsReleased) {
  keyDown(kShift);
  EXPECT_EQ(p.HoldSnap, 1);
  keyDown(kCtrl);  // the key pressed last decides
  EXPECT_EQ(p.HoldSnap, 2);
  keyDown(kRightArrow);
  keyUp(kRightArrow);
  EXPECT_EQ(p.HoldSnap, 0);
  // 65 is the A key: a plain letter leaves the snap cleared and the focus on pic1.
  keyDown(65);
  EXPECT_EQ(p.HoldSnap, 0);
  EXPECT_EQ(p.frmMain.focus, "pic1");
}

TEST_F(SurfaceKeysTest, ArrowKeysPanByATenthOfTheViewAndRedraw) {
  struct Case {
    int key;
    float left, top;
  };
  for (const Case& c : {Case{kLeftArrow, -80, 0}, Case{kUpArrow, 0, -60}, Case{kRightArrow, 80, 0},
                        Case{kDownArrow, 0, 60}}) {
    SCOPED_TRACE(c.key);
    // On an 800 x 600 view a tenth is 80 across and 60 down, so the left arrow gives a left edge
    // of -80 and the up arrow a top of -60.
    d.setView(0, 0, 800, 600);
    // The take count before the key, so the check below sees exactly one redraw per arrow.
    const int redraws = d.canvas.takes;
    keyDown(c.key);
    EXPECT_EQ(d.canvas.scaleLeft(), c.left);
    EXPECT_EQ(d.canvas.scaleTop(), c.top);
    EXPECT_EQ(d.canvas.scaleWidth(), 800);
    EXPECT_EQ(d.canvas.scaleHeight(), 600);
    EXPECT_EQ((std::vector<float>{p.viewXMin, p.viewYMin, p.viewXMax, p.viewYMax}),
              (std::vector<float>{c.left, c.top, c.left + 800, c.top + 600}));
    EXPECT_EQ(d.canvas.takes, redraws + 1);
  }
}

TEST_F(SurfaceKeysTest, TenRightArrowsMoveTheViewByExactlyOneWidth) {
  // The driver starts at 0..800 across, so ten steps of 80 must add up to 800 with no drift.
  for (int i = 0; i < 10; ++i) keyDown(kRightArrow);
  EXPECT_EQ(p.viewXMin, 800);
  EXPECT_EQ(p.viewXMax, 1600);
}

TEST_F(SurfaceKeysTest, APanPastTheRangeOfCoordinatesLeavesTheView) {
  d.setView(2e38f, 0, 1.3e38f, 600);  // the right edge would pass the largest float
  keyDown(kRightArrow);
  // A pan of 0.13e38 would put the right edge at 3.43e38, past the float maximum of about 3.40e38,
  // so the view keeps its old values.
  EXPECT_EQ(d.canvas.scaleLeft(), 2e38f);
  EXPECT_EQ(p.viewXMin, 2e38f);
  EXPECT_EQ(p.viewXMax, 2e38f + 1.3e38f);
  EXPECT_EQ(p.frmMain.focus, "pic1");
}

TEST_F(SurfaceKeysTest, OtherKeysLeaveTheViewAlone) {
  keyDown(kShift);
  keyDown(65);
  EXPECT_EQ(d.canvas.scaleLeft(), 0);
  EXPECT_EQ(d.canvas.takes, 0);
}

}  // namespace
}  // namespace tav
