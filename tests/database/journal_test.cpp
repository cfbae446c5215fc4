#include <gtest/gtest.h>

#include <algorithm>
#include <deque>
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
  // `n` lines in one group.
  std::vector<int> lines(int n) {
    std::vector<int> made;
    for (int k = 0; k < n; ++k) made.push_back(line(GroupClose::KeepOpen));
    CloseJournalGroup(p);
    return made;
  }
  // A Move: a copy of each entity appended "on", the originals set "out", all in one group.
  std::vector<int> move(const std::vector<int>& originals) {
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
  // Whether every one of `slots` has status `s`.
  bool all(const std::vector<int>& slots, Status s) const {
    return std::all_of(slots.begin(), slots.end(), [&](int e) { return p.entStatus[e] == s; });
  }
  // The journal counters, to show that an operation changed nothing.
  std::vector<int> counters() const { return {p.undoNext, p.undoGroupNo, p.entCount}; }
  // Everything Undo or Redo could change: the counters, the floor, the groups Undo and Redo may
  // take back and the statuses.
  struct State {
    std::vector<int> counters;
    std::deque<int> undoGroups;
    std::vector<int> redoGroups;
    int floor;
    std::vector<Status> statuses;
    bool operator==(const State&) const = default;
  };
  State state() const { return {counters(), p.undoGroups, p.redoGroups, p.undoFloor, statuses()}; }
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
  EXPECT_TRUE(p.undoGroups.empty());
  EXPECT_EQ(p.redoGroups, (std::vector<int>{1}));
  EXPECT_EQ(p.frmMain.focus, "pic1");

  frmMain::redu_Click(p);
  EXPECT_EQ(p.entStatus[1], On);
  ASSERT_EQ(p.undoNext, 3);
  EXPECT_EQ(p.undoState[2], On);
  EXPECT_EQ(p.undoGroup[2], 2);
  EXPECT_EQ(p.undoGroupNo, 3);
  EXPECT_EQ(p.undoGroups, (std::deque<int>{2}));  // the next Undo takes back the redo
  EXPECT_TRUE(p.redoGroups.empty());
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

TEST_F(JournalTest, UndoAndRedoWithNothingLeftToInvertSaySoAndChangeNothing) {
  frmMain::undu_Click(p);  // empty drawing
  EXPECT_EQ(p.frmMain.entry.text, kNothingMoreToUndo);
  frmMain::redu_Click(p);
  EXPECT_EQ(p.frmMain.entry.text, kNothingMoreToRedo);
  EXPECT_EQ(counters(), (std::vector<int>{0, 0, 1}));

  line();
  p.frmMain.entry.text.clear();
  frmMain::redu_Click(p);  // nothing undone yet
  EXPECT_EQ(p.frmMain.entry.text, kNothingMoreToRedo);
  EXPECT_EQ(counters(), (std::vector<int>{1, 1, 2}));

  frmMain::undu_Click(p);
  const State afterUndo = state();
  frmMain::undu_Click(p);  // below the first group: no wrap to the ring's last group number
  EXPECT_EQ(p.frmMain.entry.text, kNothingMoreToUndo);
  EXPECT_EQ(state(), afterUndo);
  EXPECT_EQ(p.entStatus[1], Out);

  frmMain::redu_Click(p);
  const State afterRedo = state();
  frmMain::redu_Click(p);  // everything undone is redone: Redo must not take the line back
  EXPECT_EQ(p.frmMain.entry.text, kNothingMoreToRedo);
  EXPECT_EQ(state(), afterRedo);
  EXPECT_EQ(p.entStatus[1], On);
  EXPECT_EQ(p.undoGroupNo, 3);

  frmMain::undu_Click(p);  // there is something to redo again: the message is no longer true
  EXPECT_EQ(p.frmMain.entry.text, "");
}

TEST_F(JournalTest, AStepInvertedKeepsAMessageOfAnotherKind) {
  line();
  p.frmMain.entry.text = "Passed over 1 entities: POINT 1";
  frmMain::undu_Click(p);
  EXPECT_EQ(p.frmMain.entry.text, "Passed over 1 entities: POINT 1");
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
  EXPECT_EQ(p.frmMain.entry.text, kNothingMoreToRedo);

  frmMain::undu_Click(p);
  EXPECT_EQ(statuses(), (std::vector<Status>{On, Out, Out}));
  frmMain::redu_Click(p);
  EXPECT_EQ(statuses(), (std::vector<Status>{Out, Out, On}));
}

// Undo and Redo of one group of 30,000 lines, taking turns, bring the ring to 6 records short
// of its end: the next group runs over the end into the ring's first records, and is undone
// whole, and that Undo redone whole.
TEST_F(JournalTest, AGroupStraddlingTheRingEndIsUndoneAndRedoneWhole) {
  lines(30000);
  for (int k = 0; k < 11; ++k) (k % 2 == 0 ? frmMain::undu_Click : frmMain::redu_Click)(p);
  ASSERT_EQ(p.undoNext, kJournalRing - 6);
  const std::vector<int> straddling = lines(30);
  ASSERT_EQ(p.undoNext, 24);

  frmMain::undu_Click(p);
  EXPECT_TRUE(all(straddling, Out));
  frmMain::redu_Click(p);
  EXPECT_TRUE(all(straddling, On));
}

// A line whose record fills the last slot of the ring, so that the next record goes to its
// first slot, is a step all the same: Undo takes back that line and nothing else.
TEST_F(JournalTest, ACommandEndingExactlyAtTheRingEndIsAStep) {
  lines(30000);
  for (int k = 0; k < 11; ++k) (k % 2 == 0 ? frmMain::undu_Click : frmMain::redu_Click)(p);
  ASSERT_EQ(p.undoNext, kJournalRing - 6);
  const std::vector<int> before = lines(5);
  const int last = line();
  ASSERT_TRUE(p.undoWrapped);
  ASSERT_EQ(p.undoNext, 0);

  frmMain::undu_Click(p);
  EXPECT_EQ(p.entStatus[last], Out);
  EXPECT_TRUE(all(before, On));
  EXPECT_EQ(p.frmMain.entry.text, "");
}

// No command writes more records than the ring holds (two a table slot at most), and the
// journal does not rely on it: a group that has overwritten its own first records is not undone
// in part. Undo says there is nothing more and changes nothing.
TEST_F(JournalTest, AGroupLargerThanTheRingIsNotUndoneAtAll) {
  const std::vector<int> drawn = lines(100);
  // Deleted and brought back over and over in one group.
  for (int n = 0; n <= kJournalRing; ++n) {
    const int e = drawn[std::size_t(n) % drawn.size()];
    p.entStatus[e] = n % 2 == 0 ? Out : On;
    AppendJournalRecord(p, e, p.entStatus[e]);
  }
  CloseJournalGroup(p);

  const State before = state();
  frmMain::undu_Click(p);
  EXPECT_EQ(state(), before);
  EXPECT_EQ(p.frmMain.entry.text, kNothingMoreToUndo);
}

// The largest edit the table allows replaces every live entity by a copy: a Move of 29,999
// entities writes 59,998 records, its Undo and its Redo as many again. With a line drawn after
// it, Undo, Undo, Redo, Redo takes back and brings back both, round after round, while the ring
// wraps.
TEST_F(JournalTest, TheLargestMoveAndALineAfterItComeBackEveryRoundAsTheRingWraps) {
  const std::vector<int> originals = lines(29999);
  const std::vector<int> copies = move(originals);
  const int after = line();
  for (int round = 0; round < 4; ++round) {
    SCOPED_TRACE(round);
    frmMain::undu_Click(p);
    EXPECT_EQ(p.entStatus[after], Out);
    EXPECT_TRUE(all(copies, On));
    frmMain::undu_Click(p);
    EXPECT_TRUE(all(originals, On));
    EXPECT_TRUE(all(copies, Out));
    frmMain::redu_Click(p);
    EXPECT_TRUE(all(originals, Out));
    EXPECT_TRUE(all(copies, On));
    EXPECT_EQ(p.entStatus[after], Out);
    frmMain::redu_Click(p);
    EXPECT_EQ(p.entStatus[after], On);
  }
  EXPECT_TRUE(p.undoWrapped);
}

// After the ring has wrapped, Undo walks back group by group until it reaches one the ring no
// longer holds whole: each click either inverts a whole group or changes nothing and says so.
// Redo then brings back every step Undo took, each exactly as it was, and says when it is done.
TEST_F(JournalTest, UndoStopsWhereTheRingEndsAndSaysSoAndRedoBringsBackEveryStep) {
  const std::vector<int> originals = lines(29999);
  move(originals);
  line();
  for (int round = 0; round < 3; ++round)
    for (auto click : {frmMain::undu_Click, frmMain::undu_Click, frmMain::redu_Click, frmMain::redu_Click}) click(p);
  ASSERT_TRUE(p.undoWrapped);

  // Walks with `click` until it changes nothing; the drawing after each step that did.
  const auto walk = [this](void (*click)(Program&), const char* message) {
    std::vector<std::vector<Status>> drawings{statuses()};
    for (;;) {
      const State before = state();
      const int group = p.undoGroupNo;
      p.frmMain.entry.text.clear();
      click(p);
      if (p.undoGroupNo == group) {
        EXPECT_EQ(p.frmMain.entry.text, message);
        EXPECT_EQ(state(), before);
        return drawings;
      }
      EXPECT_EQ(p.undoGroupNo, group + 1);
      EXPECT_EQ(p.frmMain.entry.text, "");
      drawings.push_back(statuses());
      if (drawings.size() > 100) {
        ADD_FAILURE() << "no end to the walk";
        return drawings;
      }
    }
  };
  const std::vector<std::vector<Status>> undone = walk(frmMain::undu_Click, kNothingMoreToUndo);
  ASSERT_GT(undone.size(), 2u);
  const State atTheEnd = state();
  frmMain::undu_Click(p);  // and again
  EXPECT_EQ(state(), atTheEnd);
  EXPECT_EQ(p.frmMain.entry.text, kNothingMoreToUndo);

  const std::vector<std::vector<Status>> redone = walk(frmMain::redu_Click, kNothingMoreToRedo);
  ASSERT_EQ(redone.size(), undone.size());
  for (std::size_t k = 1; k < redone.size(); ++k)
    EXPECT_TRUE(redone[k] == undone[undone.size() - 1 - k]) << "redo " << k;
}

// Undo, Undo takes back a line and the largest Move before it; Redo and Undo of the Move, over
// and over, then fill the ring over the record of the line's undo. Redo brings back the Move,
// and then, rather than lose the line without a word, says there is nothing more to redo and
// changes nothing.
TEST_F(JournalTest, RedoOfAnUndoTheRingNoLongerHoldsSaysSoAndChangesNothing) {
  const std::vector<int> originals = lines(29999);
  const std::vector<int> copies = move(originals);
  const int after = line();
  frmMain::undu_Click(p);
  frmMain::undu_Click(p);
  for (int k = 0; k < 3; ++k) {
    frmMain::redu_Click(p);
    frmMain::undu_Click(p);
  }
  ASSERT_TRUE(all(originals, On));

  frmMain::redu_Click(p);
  EXPECT_TRUE(all(copies, On));
  const State before = state();
  frmMain::redu_Click(p);
  EXPECT_EQ(p.frmMain.entry.text, kNothingMoreToRedo);
  EXPECT_EQ(state(), before);
  EXPECT_EQ(p.entStatus[after], Out);

  frmMain::undu_Click(p);  // the Move is still whole
  EXPECT_TRUE(all(originals, On));
  EXPECT_TRUE(all(copies, Out));
}

TEST_F(JournalTest, ANewDrawingLeavesNoOldRecordWithinReach) {
  line();
  line();
  frmMain::undu_Click(p);
  EmptyJournal(p);
  p.entCount = 1;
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

// Emptying clears only the records written since the journal was last emptied, and leaves
// every record as it was built: all of them once the ring has wrapped.
TEST_F(JournalTest, EmptyingTheJournalLeavesEveryRecordAsBuilt) {
  const UndoJournal built;
  for (int records : {7, kJournalRing, kJournalRing + 5}) {
    SCOPED_TRACE(records);
    const int e = line();
    for (int n = 1; n < records; ++n) AppendJournalRecord(p, e, n % 2 ? Out : On);
    CloseJournalGroup(p);
    EmptyJournal(p);
    EXPECT_TRUE(p.undoEnt == built.undoEnt);
    EXPECT_TRUE(p.undoState == built.undoState);
    EXPECT_TRUE(p.undoGroup == built.undoGroup);
    EXPECT_EQ(p.undoNext, 0);
    EXPECT_FALSE(p.undoWrapped);
  }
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
  p.entCount = 1;
  MarkDrawingSaved(p);
  EXPECT_FALSE(DrawingChanged(p));
}

TEST_F(JournalTest, ADrawingMarkedUnsavedStaysUnsavedUntilItIsSaved) {
  line();
  MarkDrawingSaved(p);
  MarkDrawingUnsaved(p);  // as a copy of unsaved work read back
  EXPECT_TRUE(DrawingChanged(p));
  line();
  frmMain::undu_Click(p);  // back to the drawing as read: still unsaved
  EXPECT_TRUE(DrawingChanged(p));
  MarkDrawingSaved(p);
  EXPECT_FALSE(DrawingChanged(p));
}

}  // namespace
}  // namespace tav
