/*
 * Checks that AdvanceTextLine moves the text base point 1.1 text sizes (52.8 for size 48) at right
 * angles to the text angle. The four axis angles must land exactly.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "commands/advance_text_line.h"
#include "support/test_program.h"

namespace tav {
namespace {

// At 30 degrees the move is (52.8 sin 30, 52.8 cos 30) = (26.4, 45.726). The cases at -90 and 360
// also land on the axes, but they are only compared to within 1e-3.
TEST(AdvanceTextLine, MovesOneAndATenthTextSizesAcrossTheTextToTheSideBelowIt) {
  struct Case {
    double degrees;
    float dx, dy;
    bool exact;  // the axis angles move along the axes with no trigonometry
  } cases[] = {
      {0, 0, 52.8f, true},          {90, 52.8f, 0, true},          {180, 0, -52.8f, true},
      {270, -52.8f, 0, true},       {30, 26.4f, 45.72614f, false}, {135, 37.33524f, -37.33524f, false},
      {225, -37.33524f, -37.33524f, false}, {315, -37.33524f, 37.33524f, false},
      {-90, -52.8f, 0, false},      {360, 0, 52.8f, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.degrees);
    test::TestProgram t;
    t->textSize = 48;
    t->textAngle = c.degrees;
    t->ptBaseX = 100, t->ptBaseY = 200;
    AdvanceTextLine(t.p());
    if (c.exact) {
      EXPECT_EQ(t->ptBaseX, 100 + c.dx);
      EXPECT_EQ(t->ptBaseY, float(200 + double(c.dy)));
    } else {
      EXPECT_NEAR(t->ptBaseX, 100 + c.dx, 1e-3);
      EXPECT_NEAR(t->ptBaseY, 200 + c.dy, 1e-3);
    }
  }
}

}  // namespace
}  // namespace tav
