// Copy and Move: the displacement, Copy's further sets, the order and grouping of the journal
// records, and what the rubber band shows.
#include <gtest/gtest.h>

#include "database/journal.h"
#include "edits/edit_driver.h"
#include "mainwindow/undo_redo_menu.h"

namespace tav {
namespace {

using test::CanvasOp;
using Records = std::vector<std::pair<int, Status>>;

TEST(CopyMove, EachCopyClickAddsASetOneDisplacementFurtherInItsOwnGroup) {
  test::EditDriver d;
  Program& p = d.p();
  d.line(0, 0, 10, 0);
  d.palette("Command4");
  d.click(5, 5);
  EXPECT_EQ(p.frmMain.caption.substr(p.frmMain.caption.find("Copy")), "Copy(Enter new reference point:)");
  d.moveAndClick(25, 5);
  d.moveAndClick(300, 200);  // where a further click lands does not matter
  d.moveAndClick(-40, 90);
  ASSERT_EQ(p.entCount, 5);
  EXPECT_EQ(test::LineOf(p, 2), (std::array<float, 4>{20, 0, 30, 0}));
  EXPECT_EQ(test::LineOf(p, 3), (std::array<float, 4>{40, 0, 50, 0}));
  EXPECT_EQ(test::LineOf(p, 4), (std::array<float, 4>{60, 0, 70, 0}));
  EXPECT_EQ(p.undoGroup[0] + 1, p.undoGroup[1]);
  EXPECT_EQ(p.undoGroup[1] + 1, p.undoGroup[2]);
  EXPECT_EQ(p.entStatus[1], Status::Sel) << "Copy stays armed on its originals";
  EXPECT_EQ(p.funcName, "Copy");
  EXPECT_EQ(p.editActive, 1);
  EXPECT_NE(p.frmMain.caption.find("(Left click for another copy:)"), std::string::npos);

  frmMain::undu_Click(p);  // only the last set
  EXPECT_EQ((std::vector<Status>{p.entStatus[2], p.entStatus[3], p.entStatus[4]}),
            (std::vector<Status>{Status::On, Status::On, Status::Out}));
  d.rightClick();
  EXPECT_EQ(p.entStatus[1], Status::On);
  EXPECT_EQ(p.funcName, "Object Select");
  EXPECT_EQ(p.editActive, 0);
}

// An entity of a type no edit takes (here a polyline segment from a DXF import) stays in the
// drawing when a Move replaces the rest of the selection: it is released, never taken out.
TEST(CopyMove, MoveKeepsASelectedEntityOfATypeNoEditTakes) {
  test::EditDriver d;
  Program& p = d.p();
  d.line(0, 0, 10, 0);
  const int other = p.entCount++;
  p.entType[other] = EntityType::PolylineSegment;
  p.entStatus[other] = Status::Sel;
  d.palette("Command8");
  d.click(0, 0);
  d.moveAndClick(7, -3);
  EXPECT_EQ(d.records(), (Records{{3, Status::On}, {1, Status::Out}}));
  EXPECT_EQ(p.entStatus[other], Status::On);
}

TEST(CopyMove, MoveReplacesTheSelectionInOneGroupCopiesFirst) {
  test::EditDriver d;
  Program& p = d.p();
  d.circle(50, 50, 10);
  d.arc(100, 100, 20, 6.0, 0.5);
  d.text(10, 200, 10, 30, "Note");
  p.entX3[3] = 1;  // underlined
  d.palette("Command8");
  d.click(0, 0);
  d.moveAndClick(7, -3);
  EXPECT_EQ(d.records(), (Records{{4, Status::On}, {5, Status::On}, {6, Status::On},
                                  {1, Status::Out}, {2, Status::Out}, {3, Status::Out}}));
  EXPECT_EQ(p.undoGroup[0], p.undoGroup[5]);
  EXPECT_EQ(p.funcName, "Object Select");
  EXPECT_EQ(p.stepNo, 0);
  EXPECT_EQ(p.editActive, 0);
  // The arc keeps its radius and angles and all four of its points move; the text keeps its
  // size, justification, underline, width and angle, and its position and anchor both move.
  EXPECT_EQ(p.entRadius[5], 20);
  EXPECT_EQ((std::pair{p.entAngle1[5], p.entAngle2[5]}), (std::pair{6.0, 0.5}));
  EXPECT_EQ((PointF{p.entX1[5], p.entY1[5]}), (PointF{107, 97}));
  EXPECT_EQ((PointF{p.entX4[5], p.entY4[5]}), (PointF{p.entX4[2] + 7, p.entY4[2] - 3}));
  EXPECT_EQ((std::array<float, 4>{p.entX2[6], p.entY2[6], p.entX3[6], p.entRadius[6]}),
            (std::array<float, 4>{10, 0, 1, p.entRadius[3]}));
  EXPECT_EQ(p.entAngle1[6], 30);
  EXPECT_EQ((std::array<float, 4>{p.entX1[6], p.entY1[6], p.entX4[6], p.entY4[6]}),
            (std::array<float, 4>{17, 197, 18, 199}));
}

TEST(CopyMove, ResultsFollowTheSlotOrderOfTheirOriginals) {
  test::EditDriver d;
  Program& p = d.p();
  for (int k = 1; k <= 7; ++k) d.line(0, float(k), 10, float(k), k == 3 || k == 7 ? Status::Sel : Status::On);
  d.palette("Command8");
  d.click(0, 0);
  d.moveAndClick(0, 100);
  EXPECT_EQ(d.records(), (Records{{8, Status::On}, {9, Status::On}, {3, Status::Out}, {7, Status::Out}}));
  EXPECT_EQ(p.entY1[8], 103);
  EXPECT_EQ(p.entY1[9], 107);
}

// Move's rubber band shows the selection only at the cursor's displacement, over a backdrop
// without it; before the first move it shows it in place. Copy's shows it at both places, and
// nothing once its first set is made.
TEST(CopyMove, TheRubberBandShowsWhatTheEditWillStore) {
  struct Case {
    const char* button;
    std::size_t selectedInBackdrop;
  } cases[] = {{"Command8", 0}, {"Command4", 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.button);
    test::EditDriver d;
    Program& p = d.p();
    d.line(0, 0, 10, 0);
    d.line(0, 50, 10, 50, Status::On);
    d.palette(c.button);
    d.click(0, 0);
    const auto selectedIn = [&](const std::vector<CanvasOp>& ops, float y) {
      std::size_t n = 0;
      for (const CanvasOp& op : ops) n += op.kind == CanvasOp::Line && op.b == y && op.colour == kWhite && op.a == 0;
      return n;
    };
    EXPECT_EQ(selectedIn(d.canvas.backdrop, 0), c.selectedInBackdrop);
    EXPECT_GE(selectedIn(d.canvas.ops, 0), 1u) << "shown in place before the mouse moves";

    d.move(0, 30);
    EXPECT_EQ(selectedIn(d.canvas.ops, 30), 1u);
    EXPECT_EQ(selectedIn(d.canvas.ops, 0), c.selectedInBackdrop + 1) << "the rubber line starts there too";
    EXPECT_TRUE(d.trialFigureInPreviewPen());
    d.click(0, 30);
    if (p.funcName == "Copy") {
      const auto drawnBefore = d.canvas.ops.size();
      d.move(0, 90);
      EXPECT_EQ(d.canvas.ops.size(), drawnBefore) << "no rubber band after the first set";
    }
  }
}

// A distance typed after the reference point gives a displacement of exactly that length:
// towards the cursor with ortho off, along the nearest ortho direction with it on.
TEST(CopyMove, ATypedDistanceGivesADisplacementOfThatLength) {
  struct Case {
    bool ortho;
    std::array<float, 4> moved;
  } cases[] = {{false, {36, 48, 46, 48}}, {true, {0, 60, 10, 60}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.ortho);
    test::EditDriver d;
    Program& p = d.p();
    if (c.ortho) frmMain::freecurs_Click(p);
    d.line(0, 0, 10, 0);
    d.palette("Command8");
    d.click(0, 0);
    d.move(30, 40);
    d.typeEntry("5");  // inches
    EXPECT_EQ(test::LineOf(p, 2), c.moved);
    EXPECT_EQ(p.entStatus[1], Status::Out);
    EXPECT_EQ(p.funcName, "Object Select");
  }
}

}  // namespace
}  // namespace tav
