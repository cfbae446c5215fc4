// One entity of each drawn type, line to angular dimension, through each cutting edit: the types an
// edit does not cut are released without a record, Stretch replaces every one by a copy of its
// type, and one Undo restores every status.
#include <functional>

#include "database/journal.h"
#include "edits/cutting_fixture.h"
#include "mainwindow/undo_redo_menu.h"

namespace tav {
namespace {

constexpr int kTypes = 10;

struct CuttingEveryType : ::testing::Test {
  test::EditDriver d;
  Program& p = d.p();

  void SetUp() override { d.everyType(); }

  // The slots the journal group names, and whether any record names slot i.
  bool recorded(int i) const {
    for (const auto& [slot, state] : d.records())
      if (slot == i) return true;
    return false;
  }

  // Every original back "on" and every result (from slot firstResult on) "out" after one Undo.
  void expectOneUndoRestores(int firstResult = kTypes + 1) {
    const int end = p.entCount;
    frmMain::undu_Click(p);
    for (int i = 1; i <= kTypes; ++i) EXPECT_EQ(p.entStatus[i], Status::On) << i;
    for (int i = firstResult; i < end; ++i) EXPECT_EQ(p.entStatus[i], Status::Out) << i;
  }
};

TEST_F(CuttingEveryType, BreakCutsLinesCirclesAndArcsOnly) {
  d.palette("Command1");
  d.click(20, 0);
  d.moveAndClick(130, 70);
  for (int i = 1; i <= 3; ++i) EXPECT_EQ(p.entStatus[i], Status::Out) << i;
  for (int i = 4; i <= kTypes; ++i) {
    EXPECT_EQ(p.entStatus[i], Status::On) << i;
    EXPECT_FALSE(recorded(i)) << i;
  }
  EXPECT_GT(p.entCount, kTypes + 1);
  expectOneUndoRestores();
}

TEST_F(CuttingEveryType, TrimCutsLinesAndArcsOnly) {
  d.line(110, -500, 110, 500, Status::On);  // slot 11, the cutting line
  d.palette("Command2");
  d.click(111, 300);
  ASSERT_EQ(p.entCount, 14);
  EXPECT_EQ(test::LineOf(p, 12), (std::array<float, 4>{10, 10, 110, 10}));
  EXPECT_EQ(p.entType[13], EntityType::Arc);
  for (int i : {1, 3}) EXPECT_EQ(p.entStatus[i], Status::Out) << i;
  for (int i = 2; i <= kTypes; ++i) {
    if (i == 3) continue;
    EXPECT_EQ(p.entStatus[i], Status::On) << i;
    EXPECT_FALSE(recorded(i)) << i;
  }
  expectOneUndoRestores(12);
}

TEST_F(CuttingEveryType, StretchReplacesEveryTypeByACopyOfItsType) {
  d.palette("Command3");
  d.click(0, 0);
  d.moveAndClick(600, 250);  // takes in some points of every entity but the dimensions'
  d.moveAndClick(0, 400);
  d.moveAndClick(10, 403);
  ASSERT_EQ(p.entCount, 2 * kTypes + 1);
  // Points, texts, ortho and radial dimensions are copied with style 0; the others keep theirs.
  for (int type = 1; type <= kTypes; ++type) {
    SCOPED_TRACE(type);
    EXPECT_EQ(TypeNumber(p.entType[kTypes + type]), type);
    EXPECT_EQ(p.entStyle[kTypes + type], type >= 5 && type <= 8 ? 0 : p.entStyle[type]);
    EXPECT_EQ(p.entStatus[type], Status::Out);
  }
  expectOneUndoRestores();
}

TEST_F(CuttingEveryType, FilletOfALeaderAndAnAngularDimensionMakesNothing) {
  d.palette("Command11");
  d.click(300, 300);
  EXPECT_EQ(p.entCount, kTypes + 1);
  EXPECT_EQ(p.undoNext, 0);
  for (int i = 1; i <= kTypes; ++i) EXPECT_EQ(p.entStatus[i], Status::On) << i;
}

}  // namespace
}  // namespace tav
