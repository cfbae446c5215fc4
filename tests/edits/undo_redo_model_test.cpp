// Undo and Redo as a user meets them: real commands, then clicks on Undo and Redo, checked after
// every click against a plain pair of stacks (steps in effect, steps undone).
#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <random>
#include <string>
#include <vector>

#include "database/journal.h"
#include "edits/edit_driver.h"
#include "mainwindow/undo_redo_menu.h"

namespace tav {
namespace {

// What the user expects of Undo and Redo: Undo takes back the newest step still in effect,
// Redo brings back the newest step undone, and a new command ends the reach of Redo.
struct UndoModel {
  struct Step {
    std::vector<int> on, out;  // slots the step made live and removed
  };
  std::vector<bool> live = std::vector<bool>(1);  // by slot; slot 0 is never an entity
  std::vector<Step> done, undone;

  void apply(const Step& s, bool forward) {
    for (int e : s.on) live[std::size_t(e)] = forward;
    for (int e : s.out) live[std::size_t(e)] = !forward;
  }
  void command(Step s) {
    live.resize(live.size() + s.on.size());
    apply(s, true);
    done.push_back(std::move(s));
    undone.clear();
  }
  // False when there is nothing to take back or bring back.
  bool undo() { return move(done, undone, false); }
  bool redo() { return move(undone, done, true); }
  bool move(std::vector<Step>& from, std::vector<Step>& to, bool forward) {
    if (from.empty()) return false;
    apply(from.back(), forward);
    to.push_back(std::move(from.back()));
    from.pop_back();
    return true;
  }
};

struct UndoRedoDriver : test::EditDriver {
  UndoModel model;

  // The Line command: one line from a to b, the chain then ended with a right click.
  void drawLine(PointF a, PointF b) {
    Program& q = p();
    const int slot = q.entCount;
    frmMain::Command1_Click(q);
    moveAndClick(a.x, a.y);
    moveAndClick(b.x, b.y);
    rightClick();
    model.command({{slot}, {}});
  }
  // Selects `slots` and moves them by (dx, dy) through the Edits palette: a copy of each made
  // live, the originals removed.
  void moveSelection(const std::vector<int>& slots, float dx, float dy) {
    Program& q = p();
    const int first = q.entCount;
    select(slots);
    palette("Command8");
    click(0, 0);
    moveAndClick(dx, dy);
    std::vector<int> copies;
    for (std::size_t k = 0; k < slots.size(); ++k) copies.push_back(first + int(k));
    model.command({copies, slots});
  }
  // Selects `slots` and deletes them through the Edits palette.
  void deleteSelection(const std::vector<int>& slots) {
    select(slots);
    palette("Command14");
    model.command({{}, slots});
  }
  void select(const std::vector<int>& slots) {
    for (int e : slots) p().entStatus[e] = Status::Sel;
  }
  // One click on Undo or Redo; the message it should leave follows from the model.
  void undo() { menuClick(frmMain::undu_Click, model.undo(), kNothingMoreToUndo); }
  void redo() { menuClick(frmMain::redu_Click, model.redo(), kNothingMoreToRedo); }
  void menuClick(void (*menu)(Program&), bool stepExpected, const char* nothingMore) {
    Program& q = p();
    std::string message = q.frmMain.entry.text;
    if (!stepExpected) message = nothingMore;
    if (stepExpected && (message == kNothingMoreToUndo || message == kNothingMoreToRedo)) message.clear();
    menu(q);
    EXPECT_EQ(q.frmMain.entry.text, message);
  }

  std::vector<int> liveSlots() const {
    std::vector<int> out;
    for (std::size_t e = 1; e < model.live.size(); ++e)
      if (model.live[e]) out.push_back(int(e));
    return out;
  }
  // The first few slots whose status differs from the model's, as "slot:status", and how many
  // differ in all.
  std::string differences() {
    const Program& q = p();
    std::string out;
    if (std::size_t(q.entCount) != model.live.size()) out += "entCount " + std::to_string(q.entCount) + " ";
    int count = 0;
    for (std::size_t e = 1; e < model.live.size() && e < std::size_t(q.entCount); ++e) {
      const Status want = model.live[e] ? Status::On : Status::Out;
      if (q.entStatus[e] != want && ++count <= 5) out += std::to_string(e) + (want == Status::On ? ":out " : ":on ");
    }
    if (count > 5) out += "(" + std::to_string(count) + " in all)";
    return out;
  }
};

// Random sessions of lines, moves, deletions, Undos and Redos; after every click the drawing
// and the message must be those of the model.
struct UndoRedoModel : ::testing::TestWithParam<unsigned> {};

TEST_P(UndoRedoModel, RandomSessionsMatchAPlainUndoStackAfterEveryClick) {
  UndoRedoDriver d;
  std::mt19937 random(GetParam());
  const auto between = [&random](int low, int high) { return std::uniform_int_distribution<int>(low, high)(random); };
  for (int clickNo = 0; clickNo < 120; ++clickNo) {
    SCOPED_TRACE("click " + std::to_string(clickNo));
    const std::vector<int> live = d.liveSlots();
    const int choice = between(0, 99);
    std::string what;
    if (choice < 30 || (choice < 55 && live.empty())) {
      what = "line";
      const PointF a{float(between(10, 400)), float(between(10, 400))};
      d.drawLine(a, {a.x + float(between(5, 150)), a.y + float(between(-5, 150))});
    } else if (choice < 55) {
      std::vector<int> picked;
      std::sample(live.begin(), live.end(), std::back_inserter(picked), between(1, 3), random);
      what = choice < 43 ? "move" : "delete";
      if (choice < 43)
        d.moveSelection(picked, 7, 3);
      else
        d.deleteSelection(picked);
    } else if (choice < 80) {
      what = "undo";
      d.undo();
    } else {
      what = "redo";
      d.redo();
    }
    ASSERT_EQ(d.differences(), "") << what;
    if (HasFailure()) return;
  }
}

INSTANTIATE_TEST_SUITE_P(Seeds, UndoRedoModel, ::testing::Values(1u, 2u, 3u, 5u, 8u, 13u, 21u, 34u, 55u, 89u, 144u, 233u));

struct UndoRedoWalk : ::testing::Test {
  UndoRedoDriver d;
  Program& p = d.p();
};

// Clicks spelled out: L a new line, U Undo, R Redo; each click is checked against the model,
// and the end against what the user should see.
TEST_F(UndoRedoWalk, ShortSessionsEndWithTheDrawingAndMessageTheUserExpects) {
  constexpr Status On = Status::On, Out = Status::Out;
  struct Case {
    const char* clicks;
    std::vector<Status> lines;
    std::string message;
  };
  const Case cases[] = {
      {"LURUU", {Out}, kNothingMoreToUndo},  // what an Undo took back stays out
      {"LURUURR", {On}, kNothingMoreToRedo},
      {"LLULUU", {Out, Out, Out}, ""},  // A, B, Undo, C: C and A are taken back, B stays undone
      {"LLULUUURRR", {On, Out, On}, kNothingMoreToRedo},
      {"LLLUURUU", {Out, Out, Out}, ""},  // the Undo after a Redo's Undo takes the step before
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.clicks);
    UndoRedoDriver run;
    float y = 10;
    for (const char* k = c.clicks; *k; ++k) {
      if (*k == 'L') run.drawLine({10, y}, {100, y}), y += 40;
      if (*k == 'U') run.undo();
      if (*k == 'R') run.redo();
      const std::string differences = run.differences();
      EXPECT_EQ(differences, "") << "after " << (k - c.clicks + 1) << " clicks";
      if (!differences.empty()) break;
    }
    Program& q = run.p();
    EXPECT_EQ(std::vector<Status>(q.entStatus.begin() + 1, q.entStatus.begin() + q.entCount), c.lines);
    EXPECT_EQ(q.frmMain.entry.text, c.message);
  }
}

// An edit that takes none of its selection records nothing: Undo passes it by and takes back
// the step before it, and Select Last after it selects nothing.
TEST_F(UndoRedoWalk, AnEditThatRecordedNothingCostsNoUndo) {
  d.drawLine({10, 10}, {100, 10});
  d.add(30, {0, 0, 10, 10});  // a type the edits leave alone, selected
  d.palette("Command8");
  d.click(0, 0);
  d.moveAndClick(0, 10);
  ASSERT_EQ(p.entCount, 3);
  frmMain::Command17_Click(p);  // Select Last
  EXPECT_EQ(p.entStatus[1], Status::On);

  d.model.live.push_back(true);  // the untouched entity
  d.undo();
  EXPECT_EQ(p.entStatus[1], Status::Out);
  d.undo();
  EXPECT_EQ(p.frmMain.entry.text, kNothingMoreToUndo);
}

// Select Last takes what the last closed group made live: what a command made, what an Undo
// brought back, what a Redo brought back.
TEST_F(UndoRedoWalk, SelectLastTakesWhatTheLastStepMadeLive) {
  d.drawLine({10, 10}, {100, 10});
  d.moveSelection({1}, 7, 3);  // 1 -> 2
  const auto selectLast = [this] {
    frmMain::Command17_Click(p);
    std::vector<Status> s{p.entStatus[1], p.entStatus[2]};
    for (int e : {1, 2})
      if (p.entStatus[e] == Status::Sel) p.entStatus[e] = Status::On;
    return s;
  };
  EXPECT_EQ(selectLast(), (std::vector<Status>{Status::Out, Status::Sel}));
  d.undo();
  EXPECT_EQ(selectLast(), (std::vector<Status>{Status::Sel, Status::Out}));
  d.redo();
  EXPECT_EQ(selectLast(), (std::vector<Status>{Status::Out, Status::Sel}));
}

// Ten moves of a whole 5,000-entity drawing, Undo x10, Redo x10, Undo x11: the ring wraps on
// the way, the drawing ends as it was opened and the eleventh Undo finds nothing more.
TEST_F(UndoRedoWalk, TenEditsOfALargeDrawingAreWalkedBackToTheDrawingAsOpened) {
  constexpr int kOpened = 5000;
  for (int k = 0; k < kOpened; ++k) d.line(0, float(k % 500), 10, float(k % 500), Status::On);
  EmptyJournal(p);
  MarkDrawingSaved(p);
  d.model.live.assign(kOpened + 1, true);
  d.model.live[0] = false;
  // The drawing as opened: the first 5,000 slots live, every copy an edit made removed.
  const auto asOpened = [this] {
    return std::count(p.entStatus.begin() + 1, p.entStatus.begin() + kOpened + 1, Status::On) == kOpened &&
           std::count(p.entStatus.begin() + kOpened + 1, p.entStatus.begin() + p.entCount, Status::Out) ==
               p.entCount - kOpened - 1;
  };

  for (int edit = 0; edit < 10; ++edit) d.moveSelection(d.liveSlots(), 7, 3);
  for (int k = 0; k < 10; ++k) d.undo();
  for (int k = 0; k < 10; ++k) d.redo();
  for (int k = 0; k < 10; ++k) d.undo();
  EXPECT_TRUE(p.undoWrapped);
  ASSERT_EQ(d.differences(), "");
  EXPECT_TRUE(asOpened());

  d.undo();
  EXPECT_EQ(p.frmMain.entry.text, kNothingMoreToUndo);
  EXPECT_EQ(d.differences(), "");
  EXPECT_TRUE(asOpened());
}

}  // namespace
}  // namespace tav
