#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "database/entity_store.h"
#include "database/journal.h"
#include "engine/typing_driver.h"
#include "mainwindow/main_events.h"
#include "mainwindow/undo_redo_menu.h"

namespace tav {
namespace {

using test::CanvasOp;

struct Segment {
  float x1, y1, x2, y2;
  bool operator==(const Segment&) const = default;
};

std::ostream& operator<<(std::ostream& os, const Segment& s) {
  return os << "(" << s.x1 << ", " << s.y1 << ")-(" << s.x2 << ", " << s.y2 << ")";
}

// Segments compared to a thousandth: mitred corners are computed, not typed.
void expectSegments(const std::vector<Segment>& got, const std::vector<Segment>& want) {
  ASSERT_EQ(got.size(), want.size());
  for (std::size_t i = 0; i < got.size(); ++i) {
    SCOPED_TRACE(::testing::Message() << "segment " << i << ": " << got[i]);
    EXPECT_NEAR(got[i].x1, want[i].x1, 1e-3);
    EXPECT_NEAR(got[i].y1, want[i].y1, 1e-3);
    EXPECT_NEAR(got[i].x2, want[i].x2, 1e-3);
    EXPECT_NEAR(got[i].y2, want[i].y2, 1e-3);
  }
}

const Rgb kRed = makeRgb(255, 0, 0), kGreen = makeRgb(0, 255, 0), kBlue = makeRgb(0, 0, 255);

// A drawing seen from (-100, -100), so that members above the x axis are drawn too.
struct MultipleLinesBench {
  test::TypingDriver d;
  Program& p = d.p();

  MultipleLinesBench() {
    p.frmMain.freecurs.caption = "Ortho/Off";
    d.setView(-100, -100, 800, 600);
  }

  int addLine(Segment s, Rgb colour, std::int16_t style, Status status = Status::Sel) {
    const int i = p.entCount++;
    p.entType[i] = EntityType::Line, p.entStatus[i] = status;
    p.entX1[i] = s.x1, p.entY1[i] = s.y1, p.entX2[i] = s.x2, p.entY2[i] = s.y2;
    p.entColour[i] = colour, p.entStyle[i] = style;
    return i;
  }
  // The three walls of "WALL", selected in this slot order: on the reference line, 12 below it
  // and 12 above it (y grows downward), drawn left to right or right to left.
  void addWalls(bool rightToLeft) {
    for (const auto& [y, colour, style] : {std::tuple{100.0f, kRed, 0}, {112.0f, kGreen, 1}, {88.0f, kBlue, 2}}) {
      const Segment s = rightToLeft ? Segment{200, y, 0, y} : Segment{0, y, 200, y};
      addLine(s, colour, std::int16_t(style));
    }
  }
  // Multiple Lines > Create, the name typed on the drawing surface, the reference point clicked.
  void create(const std::string& name, float x, float y) {
    ASSERT_TRUE(ClickControl(p, "ml3"));
    d.enter(name);
    d.moveAndClick(x, y);
  }
  // A style as the table holds it after Create: rows of offsets in the three colours.
  void addStyle(const std::string& name, std::vector<float> offsets) {
    const Rgb colours[] = {kRed, kGreen, kBlue};
    for (std::size_t k = 0; k < offsets.size(); ++k) {
      const int row = p.mlCount++;
      p.mlName[row] = name, p.mlOffset[row] = offsets[k];
      p.mlColour[row] = colours[k % 3], p.mlStyle[row] = std::int16_t(k % 3);
      p.mlStartX[row] = p.mlStartY[row] = -999;  // left by an earlier path
    }
  }
  // "ML", then the style's name chosen in the Selection List.
  void startMultipleLines(const std::string& style) {
    ASSERT_TRUE(ClickControl(p, "Command10"));
    const std::vector<std::string>& names = p.frmMain.List1.items;
    const auto chosen = std::find(names.begin(), names.end(), style);
    ASSERT_NE(chosen, names.end()) << style;
    p.frmMain.List1.listIndex = int(chosen - names.begin());
    RaiseEvent(p, "frmMain.List1", Event::Click);
    ASSERT_EQ(p.funcName, "Multiple Lines");
  }
  // The style "WALL" (members at 0, +12 and -12) drawn from (0, 0) to (100, 0), by clicks alone
  // (no rubber band runs) or with the mouse moved to each point first.
  void beginWall(bool withMoves) {
    addStyle("WALL", {0, 12, -12});
    startMultipleLines("WALL");
    for (const float x : {0.0f, 100.0f}) withMoves ? d.moveAndClick(x, 0) : d.click(x, 0);
  }
  std::vector<Segment> storedLines(int from, int to) const {
    std::vector<Segment> lines;
    for (int i = from; i < to; ++i) lines.push_back({p.entX1[i], p.entY1[i], p.entX2[i], p.entY2[i]});
    return lines;
  }
  std::vector<Segment> shownLines() const {
    std::vector<Segment> lines;
    for (const CanvasOp& op : d.canvas.opsOfKind(CanvasOp::Line)) lines.push_back({op.a, op.b, op.c, op.d});
    return lines;
  }
};

struct MultipleLinesTest : ::testing::Test, MultipleLinesBench {};

TEST_F(MultipleLinesTest, CreateTakesEachSelectedLineAtTheOffsetOfItsFirstPointFromTheFirstLine) {
  struct Case {
    bool rightToLeft;
    std::vector<float> offsets;
  } cases[] = {{false, {0, 12, -12}}, {true, {0, -12, 12}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.rightToLeft ? "right to left" : "left to right");
    MultipleLinesBench b;
    Program& q = b.p;
    b.addWalls(c.rightToLeft);
    const int undoNext = q.undoNext;
    b.create("WALL", 50, 100);

    ASSERT_EQ(q.mlCount, 3);
    for (int row = 0; row < 3; ++row) {
      SCOPED_TRACE(row);
      EXPECT_EQ(q.mlName[row], "WALL");
      EXPECT_EQ(q.mlOffset[row], c.offsets[row]);
      EXPECT_EQ(q.mlColour[row], q.entColour[row + 1]);
      EXPECT_EQ(q.mlStyle[row], q.entStyle[row + 1]);
      EXPECT_EQ(q.entStatus[row + 1], Status::On);
    }
    EXPECT_EQ(q.undoNext, undoNext) << "a style is no change to the drawing";
    EXPECT_EQ(q.funcName, "Line");
    EXPECT_EQ(q.stepNo, 0);
    EXPECT_EQ(q.frmMain.Label3.caption, "Select Multiple Lines");
    EXPECT_EQ(q.frmMain.List1.items, (std::vector<std::string>{"WALL"}));
    EXPECT_EQ(q.mlCurrent, "WALL");
  }
}

TEST_F(MultipleLinesTest, CreateWantsASelectionAndANewName) {
  addLine({0, 100, 200, 100}, kRed, 0, Status::On);
  ASSERT_TRUE(ClickControl(p, "ml3"));
  EXPECT_EQ(p.frmMain.entry.text, "Nothing Selected!");
  EXPECT_EQ(p.funcName, "Line");

  addStyle("WALL", {0});
  p.entStatus[1] = Status::Sel;
  ASSERT_TRUE(ClickControl(p, "ml3"));
  EXPECT_EQ(p.funcName, "Create Multiple Lines");
  d.moveAndClick(50, 100);  // before a name is accepted a click takes nothing
  EXPECT_EQ(p.mlCount, 1);
  d.enter("WALL");
  EXPECT_EQ(p.frmMain.entry.text, "Name already exists!");
  EXPECT_EQ(p.mlCurrent, "??????");
}

// Only lines make members: a Create over a selection without one leaves no style current.
TEST_F(MultipleLinesTest, ACreateWithNoLineSelectedLeavesNoStyleCurrent) {
  addStyle("WALL", {0});
  const int circle = addLine({0, 100, 200, 100}, kRed, 0);
  p.entType[circle] = EntityType::Circle;
  create("PIPE", 50, 100);
  EXPECT_EQ(p.mlCount, 1);
  EXPECT_EQ(p.mlCurrent, "??????");
  EXPECT_EQ(p.frmMain.List1.items, (std::vector<std::string>{"WALL"}));
}

TEST_F(MultipleLinesTest, AStyleThatDoesNotFitInTheTableIsRefusedWhole) {
  p.mlCount = 999;
  addWalls(false);
  create("WALL", 50, 100);
  EXPECT_EQ(p.mlCount, 999);
  EXPECT_EQ(p.mlName[999], "");
  EXPECT_EQ(p.frmMain.entry.text, kOutOfMemoryMessage);
  EXPECT_EQ(p.entStatus[1], Status::Sel) << "the selection stays for another try";
  EXPECT_EQ(p.funcName, "Create Multiple Lines");
}

TEST_F(MultipleLinesTest, EachSegmentIsStoredMitredOncetheNextPointGivesItsEndOneGroupPerSegment) {
  beginWall(false);  // the members' starts come from the second click, not from a rubber band
  d.click(100, 100);
  ASSERT_EQ(p.entCount, 4);
  expectSegments(storedLines(1, 4), {{0, 0, 100, 0}, {0, 12, 88, 12}, {0, -12, 112, -12}});
  for (int i = 1; i <= 3; ++i) {
    EXPECT_EQ(p.entType[i], EntityType::Line);
    EXPECT_EQ(p.entColour[i], p.mlColour[i - 1]);
    EXPECT_EQ(p.entStyle[i], p.mlStyle[i - 1]);
  }
  EXPECT_EQ(p.undoNext, 3);
  EXPECT_EQ(p.undoGroup[0], p.undoGroup[2]);
  // Drawn in the rows' pens and kept in the backdrop; the preview pen is back.
  EXPECT_EQ(d.canvas.backdrop.size(), 3u);
  EXPECT_EQ(d.canvas.backdrop[1].colour, kGreen);
  EXPECT_EQ(d.canvas.backdrop[1].style, 1);
  EXPECT_EQ(d.canvas.penColour(), kWhite);

  d.moveAndClick(200, 100);
  ASSERT_EQ(p.entCount, 7);
  expectSegments(storedLines(4, 7), {{100, 0, 100, 100}, {88, 12, 88, 112}, {112, -12, 112, 88}});
  EXPECT_NE(p.undoGroup[3], p.undoGroup[2]);
  EXPECT_EQ(p.undoGroup[3], p.undoGroup[5]);

  d.rightClick();  // the segment under way is dropped
  EXPECT_EQ(p.entCount, 7);
  EXPECT_EQ(p.funcName, "Multiple Lines");
  EXPECT_EQ(p.stepNo, 0);

  frmMain::undu_Click(p);
  for (int i = 1; i <= 3; ++i) EXPECT_EQ(p.entStatus[i], Status::On) << i;
  for (int i = 4; i <= 6; ++i) EXPECT_EQ(p.entStatus[i], Status::Out) << i;
}

// The last corner clicked is only the end of the segment under way: the path is ended with one
// click beyond it, straight ahead to square the end off, and a right click.
TEST_F(MultipleLinesTest, APathEndsSquareWithAClickStraightAheadBeyondItsLastCorner) {
  beginWall(false);
  d.click(100, 100);
  d.click(100, 150);
  d.rightClick();
  ASSERT_EQ(p.entCount, 7);
  expectSegments(storedLines(4, 7), {{100, 0, 100, 100}, {88, 12, 88, 100}, {112, -12, 112, 100}});
}

TEST_F(MultipleLinesTest, TheRubberBandShowsEveryMemberAndFromTheSecondPointTheMitredCorner) {
  addStyle("WALL", {0, 12, -12});
  addStyle("OTHER", {30});
  startMultipleLines("WALL");
  d.moveAndClick(0, 0);
  d.canvas.log.clear();
  d.move(100, 0);
  EXPECT_EQ(d.canvas.log, (std::vector<std::string>{"restore", "line", "line", "line"}));
  expectSegments(shownLines(), {{0, 0, 100, 0}, {0, 12, 100, 12}, {0, -12, 100, -12}});
  for (const CanvasOp& op : d.canvas.ops) EXPECT_EQ(std::make_pair(op.colour, op.style), std::make_pair(kWhite, 2));

  d.click(100, 0);
  d.move(100, 100);
  // The segment under way to its corners, then the next one from the cursor back to them.
  expectSegments(shownLines(), {{0, 0, 100, 0},
                                {0, 12, 88, 12},
                                {0, -12, 112, -12},
                                {100, 100, 100, 0},
                                {88, 100, 88, 12},
                                {112, 100, 112, -12}});
  EXPECT_EQ(p.entCount, 1);
}

TEST_F(MultipleLinesTest, ATypedDistanceEndsTheNextSegment) {
  beginWall(true);
  d.move(100, 50);
  d.enter("5");  // five inches, 60 drawing units, towards the cursor
  ASSERT_EQ(p.entCount, 4);
  expectSegments(storedLines(1, 4), {{0, 0, 100, 0}, {0, 12, 88, 12}, {0, -12, 112, -12}});
  EXPECT_EQ(p.stepNo, 3);
  EXPECT_EQ(std::make_pair(p.ptBaseX, p.ptBaseY), std::make_pair(100.0f, 60.0f));
}

TEST_F(MultipleLinesTest, ASegmentWhoseMembersDoNotAllFitInTheEntityTableIsRefusedWhole) {
  beginWall(false);
  p.entCount = kLastEntitySlot - 1;  // room for two lines
  d.click(100, 100);
  EXPECT_EQ(p.entCount, kLastEntitySlot - 1);
  EXPECT_EQ(p.undoNext, 0);
  EXPECT_EQ(p.frmMain.entry.text, kOutOfMemoryMessage);
  EXPECT_EQ(p.entType[kLastEntitySlot - 1], EntityType::Empty);
}

TEST_F(MultipleLinesTest, WithoutACurrentStyleNothingIsStoredNotEvenRemovedRows) {
  addStyle("??????", {0, 12});
  addStyle("WALL", {0, 12});
  startMultipleLines("WALL");
  // A Create begun and given up leaves Multiple Lines with no current style.
  addLine({0, 300, 50, 300}, kRed, 0);
  ASSERT_TRUE(ClickControl(p, "ml3"));
  d.rightClick();
  ASSERT_EQ(p.funcName, "Multiple Lines");
  ASSERT_EQ(p.mlCurrent, "??????");
  const int entCount = p.entCount;
  d.click(0, 0);
  d.click(100, 0);
  d.click(100, 100);
  EXPECT_EQ(p.entCount, entCount);
  EXPECT_EQ(p.undoNext, 0);
  EXPECT_EQ(p.frmMain.entry.text, "Select a style first!");
}

TEST_F(MultipleLinesTest, ARemovedStyleLeavesTheListAndIsOfferedNoMore) {
  addStyle("WALL", {0, 12, -12});
  ASSERT_TRUE(ClickControl(p, "ml9"));
  ASSERT_EQ(p.frmMain.List1.items, (std::vector<std::string>{"WALL"}));
  p.frmMain.List1.listIndex = 0;
  RaiseEvent(p, "frmMain.List1", Event::Click);
  EXPECT_EQ((std::vector<std::string>{p.mlName[0], p.mlName[1], p.mlName[2]}),
            (std::vector<std::string>(3, "??????")));
  EXPECT_TRUE(p.frmMain.List1.items.empty());
  EXPECT_EQ(p.mlCount, 3);

  ASSERT_TRUE(ClickControl(p, "Command10"));  // "ML": nothing left to offer
  EXPECT_EQ(p.frmMain.Label3.caption, "Remove Multiple Lines");
  EXPECT_TRUE(p.frmMain.List1.items.empty());

  // The name is free again.
  addWalls(false);
  create("WALL", 50, 100);
  EXPECT_EQ(p.mlCount, 6);
  EXPECT_EQ(p.frmMain.List1.items, (std::vector<std::string>{"WALL"}));
}

}  // namespace
}  // namespace tav
