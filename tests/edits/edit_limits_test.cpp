// An edit happens whole or not at all: one whose results would pass the last slot of the table
// is refused before anything is written. The journal takes whatever the table takes, and keeps
// the largest edit whole for Undo and Redo.
#include <gtest/gtest.h>

#include <algorithm>

#include "database/entity_store.h"
#include "database/journal.h"
#include "edits/edit_driver.h"
#include "mainwindow/undo_redo_menu.h"

namespace tav {
namespace {

// `count` selected lines, the first at slot `first` (the slots before it left empty).
void selectLinesFrom(test::EditDriver& d, int first, int count) {
  d->entCount = first;
  for (int k = 0; k < count; ++k) d.line(0, float(k % 500), 10, float(k % 500));
}

// How many of the slots first..end-1 have status `s`.
long slotsWithStatus(const Program& p, int first, int end, Status s = Status::On) {
  return std::count(p.entStatus.begin() + first, p.entStatus.begin() + end, s);
}

void move(test::EditDriver& d) {
  d.palette("Command8");
  d.click(0, 0);
  d.moveAndClick(100, 0);
}

// What a refused edit leaves: nothing appended, journalled or counted, the message, and the
// function ended as a right click ends it.
void expectRefused(test::EditDriver& d, int entCount, int undoNext, int undoGroupNo) {
  Program& p = d.p();
  EXPECT_EQ(p.entCount, entCount);
  EXPECT_EQ(p.undoNext, undoNext);
  EXPECT_EQ(p.undoGroupNo, undoGroupNo);
  EXPECT_EQ(p.frmMain.entry.text, kOutOfMemoryMessage);
  EXPECT_EQ(p.funcName, "Object Select");
  EXPECT_EQ(p.stepNo, 0);
  EXPECT_EQ(p.editActive, 0);
  EXPECT_EQ(p.entStatus[entCount - 1], Status::On);
}

TEST(EditLimits, AMoveMustFitTheTableWhole) {
  for (int count : {12, 11}) {
    SCOPED_TRACE(count);
    test::EditDriver d;
    Program& p = d.p();
    selectLinesFrom(d, 59990 - count, count);
    move(d);
    if (count == 12) {
      expectRefused(d, 59990, 0, 0);
      continue;
    }
    EXPECT_EQ(p.entCount, kLastEntitySlot + 1);
    EXPECT_EQ(p.entX1[kLastEntitySlot], 100);
    EXPECT_EQ(p.entStatus[kLastEntitySlot], Status::On);
    EXPECT_EQ(p.frmMain.entry.text, kOutOfMemoryMessage) << "the gauge's warning near the end";
  }
}

// A Move of 30,000 entities from a table holding only them fills the table: 30,000 "on" and
// 30,000 "out" records in one group, which one Undo takes back and one Redo brings back. One
// entity more is refused, for want of a slot only.
TEST(EditLimits, TheLargestMoveTheTableTakesIsOneStep) {
  for (int count : {30000, 30001}) {
    SCOPED_TRACE(count);
    test::EditDriver d;
    Program& p = d.p();
    selectLinesFrom(d, 1, count);
    move(d);
    if (count == 30001) {
      expectRefused(d, 30002, 0, 0);
      continue;
    }
    ASSERT_EQ(p.entCount, kLastEntitySlot + 1);
    int inGroup = 0;
    ForEachJournalRecord(p, 0, [&](int, Status) { ++inGroup; });
    EXPECT_EQ(inGroup, 60000);
    frmMain::undu_Click(p);
    EXPECT_EQ(slotsWithStatus(p, 1, 30001), 30000);
    EXPECT_EQ(slotsWithStatus(p, 30001, 60001), 0);
    frmMain::redu_Click(p);
    EXPECT_EQ(slotsWithStatus(p, 1, 30001), 0);
    EXPECT_EQ(slotsWithStatus(p, 30001, 60001), 30000);
  }
}

// A Move of 29,999 entities and a line drawn after it: Undo, Undo, Redo, Redo brings back the
// Move and then the line.
TEST(EditLimits, TheLargestMoveAndALineAfterItAreUndoneAndRedoneInTurn) {
  test::EditDriver d;
  Program& p = d.p();
  selectLinesFrom(d, 1, 29999);
  move(d);
  ASSERT_EQ(p.entCount, 59999);
  frmMain::Command1_Click(p);  // "LI"
  d.click(0, 550);
  d.moveAndClick(300, 550);
  d.rightClick();
  const int line = 59999;
  ASSERT_EQ(p.entCount, line + 1);

  frmMain::undu_Click(p);
  EXPECT_EQ(p.entStatus[line], Status::Out);
  frmMain::undu_Click(p);
  EXPECT_EQ(slotsWithStatus(p, 1, 30000), 29999);
  EXPECT_EQ(slotsWithStatus(p, 30000, line), 0);
  frmMain::redu_Click(p);
  EXPECT_EQ(slotsWithStatus(p, 1, 30000), 0);
  EXPECT_EQ(slotsWithStatus(p, 30000, line), 29999);
  EXPECT_EQ(p.entStatus[line], Status::Out);
  frmMain::redu_Click(p);
  EXPECT_EQ(p.entStatus[line], Status::On);
  EXPECT_EQ(p.entX1[line], 0);
  EXPECT_EQ(p.entX2[line], 300);
}

TEST(EditLimits, ARefusedCopyClickKeepsTheEarlierSets) {
  test::EditDriver d;
  Program& p = d.p();
  selectLinesFrom(d, 59995, 2);
  d.palette("Command4");
  d.click(0, 0);
  d.moveAndClick(10, 0);
  d.moveAndClick(10, 0);  // the second set takes the last slot
  ASSERT_EQ(p.entCount, kLastEntitySlot + 1);
  d.moveAndClick(10, 0);
  expectRefused(d, kLastEntitySlot + 1, 4, 2);
  for (int i = 59997; i <= kLastEntitySlot; ++i) EXPECT_EQ(p.entStatus[i], Status::On) << i;
  EXPECT_EQ(p.entX1[kLastEntitySlot], 20);
}

TEST(EditLimits, ARadialCopyPastTheTableIsRefusedBeforeAnyCopyIsMade) {
  test::EditDriver d;
  selectLinesFrom(d, 59000, 20);
  d.palette("Command6");
  d.click(0, 0);
  d.typeDegrees(360);
  d.typeCopies(64);  // 63 x 20 copies
  expectRefused(d, 59020, 0, 0);
}

// Deleting every entity of a full table is one group, which one Undo takes back.
TEST(EditLimits, DeletingAFullTableIsOneStep) {
  test::EditDriver d;
  Program& p = d.p();
  selectLinesFrom(d, 1, kLastEntitySlot);
  d.palette("Command14");
  EXPECT_EQ(slotsWithStatus(p, 1, kLastEntitySlot + 1, Status::Out), kLastEntitySlot);
  EXPECT_EQ(p.undoNext, kLastEntitySlot);
  frmMain::undu_Click(p);
  EXPECT_EQ(slotsWithStatus(p, 1, kLastEntitySlot + 1), kLastEntitySlot);
}

// An edit that takes none of the selection (an entity of a type the edits leave alone) writes
// no record but still closes its group, which is no step for Undo; the entity is released.
TEST(EditLimits, AnEditThatTakesNothingClosesAnEmptyGroup) {
  test::EditDriver d;
  Program& p = d.p();
  d.add(30, {0, 0, 10, 10});
  d.palette("Command5");
  d.click(0, 0);
  d.moveAndClick(0, 10);
  EXPECT_EQ(p.entCount, 2);
  EXPECT_EQ(p.undoNext, 0);
  EXPECT_EQ(p.undoGroupNo, 1);
  EXPECT_TRUE(p.undoGroups.empty());
  EXPECT_EQ(p.entStatus[1], Status::On);
}

}  // namespace
}  // namespace tav
