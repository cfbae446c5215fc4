#include <gtest/gtest.h>

#include <initializer_list>
#include <vector>

#include "database/entity_store.h"
#include "database/journal.h"
#include "mainwindow/undo_redo_menu.h"
#include "support/test_program.h"

namespace tav {
namespace {

struct JournalTest : ::testing::Test {
  test::TestProgram t;
  Program& p = t.p();

  // A line command: one entity, its own group.
  int line(GroupClose close = GroupClose::Close) {
    const int slot = p.entCount;
    p.ptX[1] = static_cast<float>(slot);
    p.ptX[2] = static_cast<float>(slot) + 10.0f;
    EXPECT_TRUE(AppendEntity(p, StoreLineEntity, close));
    return slot;
  }
  // A Move: a copy of each entity appended "on", the originals set "out", all in one group.
  std::vector<int> move(std::initializer_list<int> originals) {
    std::vector<int> copies;
    for (std::size_t n = 0; n < originals.size(); ++n) copies.push_back(line(GroupClose::KeepOpen));
    for (int e : originals) {
      p.entStatus[e] = Status::Out;
      AppendJournalRecord(p, e, Status::Out);
    }
    CloseJournalGroup(p);
    return copies;
  }
  std::vector<Status> statuses() const {
    return std::vector<Status>(p.entStatus.begin() + 1, p.entStatus.begin() + p.entCount);
  }
  // The journal counters, to show that an operation changed nothing.
  std::vector<int> counters() const { return {p.undoNext, p.undoGroupNo, p.undoCursor, p.entCount}; }
};

constexpr Status On = Status::On, Out = Status::Out;

TEST_F(JournalTest, UndoTakesALineOutAndRedoBringsItBackEachAsANewGroup) {
  line();
  p.frmMain.focus = "entry";

  frmMain::undu_Click(p);
  EXPECT_EQ(p.entStatus[1], Out);
  ASSERT_EQ(p.undoNext, 2);
  EXPECT_EQ(p.undoEnt[1], 1);
  EXPECT_EQ(p.undoState[1], Out);
  EXPECT_EQ(p.undoGroup[1], 1);
  EXPECT_EQ(p.undoGroupNo, 2);
  EXPECT_EQ(p.undoCursor, 0);
  EXPECT_EQ(p.frmMain.focus, "pic1");

  frmMain::redu_Click(p);
  EXPECT_EQ(p.entStatus[1], On);
  ASSERT_EQ(p.undoNext, 3);
  EXPECT_EQ(p.undoState[2], On);
  EXPECT_EQ(p.undoGroup[2], 2);
  EXPECT_EQ(p.undoGroupNo, 3);
  EXPECT_EQ(p.undoCursor, 3);  // the next Undo takes back the redo
  EXPECT_EQ(p.entCount, 2);    // undo and redo never count entities
}

// Undo and Redo hand the focus to the drawing surface; a value box left half-typed this way
// shows its stored value again, as when the user moves away from it.
TEST_F(JournalTest, UndoAndRedoLeaveAValueBoxShowingItsStoredValue) {
  line();
  for (void (*click)(Program&) : {frmMain::undu_Click, frmMain::redu_Click}) {
    p.frmMain.focus = "angle";
    p.frmMain.angle.text = "12";
    click(p);
    EXPECT_EQ(p.frmMain.focus, "pic1");
    EXPECT_EQ(p.frmMain.angle.text, "000.000");
  }
}

TEST_F(JournalTest, UndoAndRedoDoNothingWhenNothingIsLeftToInvert) {
  frmMain::undu_Click(p);  // empty drawing
  frmMain::redu_Click(p);
  EXPECT_EQ(counters(), (std::vector<int>{0, 0, 0, 1}));

  line();
  frmMain::redu_Click(p);  // nothing undone yet
  EXPECT_EQ(counters(), (std::vector<int>{1, 1, 1, 2}));

  frmMain::undu_Click(p);
  const std::vector<int> afterUndo = counters();
  frmMain::undu_Click(p);  // below the first group: no wrap to a group numbered 39999
  EXPECT_EQ(counters(), afterUndo);
  EXPECT_EQ(p.entStatus[1], Out);

  frmMain::redu_Click(p);
  frmMain::redu_Click(p);  // everything undone is redone: Redo must not take the line back
  EXPECT_EQ(p.entStatus[1], On);
  EXPECT_EQ(p.undoGroupNo, 3);
}

TEST_F(JournalTest, AMoveIsUndoneAndRedoneInOneStep) {
  const int a = line(), b = line();
  const std::vector<int> copies = move({a, b});
  EXPECT_EQ(statuses(), (std::vector<Status>{Out, Out, On, On}));

  frmMain::undu_Click(p);
  EXPECT_EQ(statuses(), (std::vector<Status>{On, On, Out, Out}));
  frmMain::redu_Click(p);
  EXPECT_EQ(statuses(), (std::vector<Status>{Out, Out, On, On}));
  EXPECT_EQ(copies, (std::vector<int>{3, 4}));
}

TEST_F(JournalTest, OneGroupPerEntityIsUndoneOneEntityAtATimeAndRedoneInOrder) {
  for (int side = 0; side < 3; ++side) line();  // a triangle, one group per side

  frmMain::undu_Click(p);
  EXPECT_EQ(statuses(), (std::vector<Status>{On, On, Out}));
  frmMain::undu_Click(p);
  EXPECT_EQ(statuses(), (std::vector<Status>{On, Out, Out}));
  frmMain::undu_Click(p);
  EXPECT_EQ(statuses(), (std::vector<Status>{Out, Out, Out}));

  frmMain::redu_Click(p);
  EXPECT_EQ(statuses(), (std::vector<Status>{On, Out, Out}));
  frmMain::redu_Click(p);
  EXPECT_EQ(statuses(), (std::vector<Status>{On, On, Out}));
  frmMain::undu_Click(p);  // takes back the last redo
  EXPECT_EQ(statuses(), (std::vector<Status>{On, Out, Out}));
  frmMain::redu_Click(p);
  frmMain::redu_Click(p);
  EXPECT_EQ(statuses(), (std::vector<Status>{On, On, On}));
  frmMain::redu_Click(p);  // nothing more was undone
  EXPECT_EQ(statuses(), (std::vector<Status>{On, On, On}));
}

TEST_F(JournalTest, ANewCommandAfterUndoEndsRedoUntilTheNextUndo) {
  const int a = line();
  move({a});  // a -> 2
  frmMain::undu_Click(p);
  move({a});  // a -> 3
  frmMain::redu_Click(p);  // would bring back copy 2 beside copy 3
  EXPECT_EQ(statuses(), (std::vector<Status>{Out, Out, On}));

  frmMain::undu_Click(p);
  EXPECT_EQ(statuses(), (std::vector<Status>{On, Out, Out}));
  frmMain::redu_Click(p);
  EXPECT_EQ(statuses(), (std::vector<Status>{Out, Out, On}));
}

TEST_F(JournalTest, AGroupStraddlingTheRingEndIsUndoneWholeAndAPartlyOverwrittenOneNotAtAll) {
  for (int n = 0; n < 30000; ++n) line(GroupClose::KeepOpen);
  CloseJournalGroup(p);  // group 0: ring slots 0..29999
  for (int n = 0; n < 15000; ++n) line(GroupClose::KeepOpen);
  CloseJournalGroup(p);  // group 1: slots 30000..39999 and 0..4999, over the start of group 0
  ASSERT_EQ(p.undoNext, 5000);

  frmMain::undu_Click(p);
  for (int e : {30001, 40000, 45000}) EXPECT_EQ(p.entStatus[e], Out) << e;
  EXPECT_EQ(p.entStatus[30000], On);

  const std::vector<int> before = counters();
  frmMain::undu_Click(p);  // group 0 lost its first 5000 + 15000 records
  EXPECT_EQ(counters(), before);
  for (int e : {1, 5001, 30000}) EXPECT_EQ(p.entStatus[e], On) << e;

  frmMain::redu_Click(p);  // the undo group itself is whole
  EXPECT_EQ(p.entStatus[30001], On);
  EXPECT_EQ(p.entStatus[45000], On);
}

TEST_F(JournalTest, ACommandWithMoreRecordsThanTheRingHoldsIsNotUndoneAtAll) {
  std::vector<int> originals;
  for (int n = 0; n < 20001; ++n) originals.push_back(line(GroupClose::KeepOpen));
  CloseJournalGroup(p);
  // A Move of all of them: 20001 copies "on" and 20001 originals "out", 40002 records.
  for (std::size_t n = 0; n < originals.size(); ++n) line(GroupClose::KeepOpen);
  for (int e : originals) {
    p.entStatus[e] = Status::Out;
    AppendJournalRecord(p, e, Status::Out);
  }
  CloseJournalGroup(p);

  const std::vector<int> before = counters();
  frmMain::undu_Click(p);
  EXPECT_EQ(counters(), before);
  EXPECT_EQ(p.entStatus[1], Out);
  EXPECT_EQ(p.entStatus[20002], On);
}

TEST_F(JournalTest, ANewDrawingLeavesNoOldRecordWithinReach) {
  line();
  line();
  frmMain::undu_Click(p);
  EmptyJournal(p);
  p.entCount = p.savedEntCount = 1;
  EXPECT_EQ(p.undoNext, 0);
  EXPECT_EQ(p.undoEnt[0], 0);

  frmMain::undu_Click(p);
  frmMain::redu_Click(p);
  EXPECT_EQ(p.undoNext, 0);

  const int fresh = line();
  const int fresh2 = line();
  frmMain::redu_Click(p);  // the old drawing's undo is out of reach
  frmMain::undu_Click(p);
  frmMain::undu_Click(p);
  const std::vector<int> before = counters();
  frmMain::undu_Click(p);  // the old drawing's groups are out of reach
  EXPECT_EQ(counters(), before);
  EXPECT_EQ(p.entStatus[fresh], Out);
  EXPECT_EQ(p.entStatus[fresh2], Out);
}

TEST_F(JournalTest, TheDrawingCountsAsChangedAfterAnyRecordSinceTheLastSave) {
  EXPECT_FALSE(DrawingChanged(p));
  line();
  EXPECT_TRUE(DrawingChanged(p));
  MarkDrawingSaved(p);
  EXPECT_FALSE(DrawingChanged(p));

  frmMain::undu_Click(p);  // entCount is unchanged, yet the undo must be saved
  EXPECT_TRUE(DrawingChanged(p));
  MarkDrawingSaved(p);

  p.entStatus[1] = Status::Out;  // a deletion
  AppendJournalRecord(p, 1, Status::Out);
  CloseJournalGroup(p);
  EXPECT_TRUE(DrawingChanged(p));

  EmptyJournal(p);  // a new drawing
  p.entCount = p.savedEntCount = 1;
  EXPECT_FALSE(DrawingChanged(p));
}

}  // namespace
}  // namespace tav
