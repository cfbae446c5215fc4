/*
 * Checks that restoring the recording canvas's backdrop drops what was drawn after it, while the
 * program still counts one Line entity.
 */
#include <gtest/gtest.h>

#include "support/test_program.h"

namespace tav {

TEST(RecordingCanvas, RestoreMakesTheVisibleListEqualToTheBackdrop) {
  test::TestProgram t;
  auto& c = t.canvas;
  c.line(0, 0, 1, 1);
  c.takeBackdrop();
  c.setPen(kWhite, kDot);
  c.circle(5, 5, 2);
  // Taking the backdrop and setting the pen record no op: only the line and circle count.
  ASSERT_EQ(c.ops.size(), 2u);
  c.restoreBackdrop();
  ASSERT_EQ(c.ops.size(), 1u);
  EXPECT_EQ(c.ops[0].kind, test::CanvasOp::Line);
  EXPECT_EQ(t->entCount, 1);
  EXPECT_EQ(t->funcName, "Line");
}

}  // namespace tav
