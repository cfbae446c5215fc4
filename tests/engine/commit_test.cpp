#include <gtest/gtest.h>

#include <limits>

#include "commands/leader.h"
#include "database/journal.h"
#include "engine/commit.h"
#include "engine/point_registers.h"
#include "support/test_program.h"

namespace tav {
namespace {

// A leader whose geometry lies in the view but whose text position is beyond the range of the
// coordinates: the table refuses it, so nothing of it may stay on the surface or the backdrop.
TEST(CommitEntity, AFigureTheTableRefusesLeavesNothingDrawn) {
  test::TestProgram t;
  Program& p = t.p();
  p.arrowSize = 12;
  SetPointRegister(p, 1, {200, 300});  // tip
  SetPointRegister(p, 2, {300, 250});  // shoulder
  SetPointRegister(p, 3, {312, 250});  // shoulder end
  SetPointRegister(p, 4, {std::numeric_limits<float>::infinity(), 240});  // text position
  t.canvas.line(0, 0, 10, 10);
  t.canvas.takeBackdrop();
  const auto before = t.canvas.ops.size();
  p.frmMain.entry.text = "as it was";

  EXPECT_FALSE(CommitEntity(p, DrawLeaderGeometry, StoreLeaderEntity));

  EXPECT_EQ(p.entCount, 1);
  EXPECT_EQ(p.entType[1], EntityType::Empty);
  EXPECT_FALSE(DrawingChanged(p)) << "nothing journalled";
  EXPECT_EQ(t.canvas.ops.size(), before) << "the refused figure is wiped from the surface";
  EXPECT_EQ(t.canvas.backdrop.size(), before) << "and never reaches the backdrop";
  EXPECT_EQ(p.frmMain.entry.text, "as it was");

  // The same leader with its text in range is drawn and kept.
  SetPointRegister(p, 4, {314, 240});
  EXPECT_TRUE(CommitEntity(p, DrawLeaderGeometry, StoreLeaderEntity));
  EXPECT_EQ(p.entCount, 2);
  EXPECT_GT(t.canvas.backdrop.size(), before);
  EXPECT_EQ(t.canvas.backdrop.size(), t.canvas.ops.size());
}

}  // namespace
}  // namespace tav
