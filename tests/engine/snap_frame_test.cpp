/*
 * Checks how an armed snap code is spent by a click, when it sets the snapped mark, how far it
 * reaches and which entity statuses it sees, all through the SnapTest fixture and its driver d.
 * Each loop starts a line at (0, 0) and ends it with a right click, so every case begins alike.
 */
#include <vector>

#include "engine/snap_fixture.h"

namespace tav {
namespace {

using test::SnapTest;

// The seven codes, each armed in turn by the first test.
constexpr const char* kCodes[] = {"sp", "so", "si", "sf", "sn", "st", "sm"};

TEST_F(SnapTest, EveryCodeIsSpentByTheClickEvenWhenNothingMoves) {
  addCircle(400, 400, 50);  // far from the clicks, beyond the tolerance of all but two snaps
  for (const char* code : kCodes) {
    SCOPED_TRACE(code);
    lineFrom(0, 0);
    arm(code);
    d.moveAndClick(100, 100);
    // An empty box and label show the code was spent even though nothing within reach moved the
    // click.
    EXPECT_EQ(p.frmMain.snapbox.text, "");
    EXPECT_EQ(p.frmMain.snaplab.caption, "");
    d.rightClick();
  }
}

TEST_F(SnapTest, APointSnapOnAnEmptyDrawingLeavesTheClickAndMarksItSnapped) {
  lineFrom(0, 0);
  arm("sp");
  d.moveAndClick(100, 50);
  EXPECT_EQ(lastLineEnd(), (PointF{100, 50}));
  EXPECT_EQ(p.ptSnapped, 1);
}

TEST_F(SnapTest, PerpendicularAndTangentLeaveTheSnappedMarkAsItWas) {
  addCircle(200, 0, 50);
  for (const char* code : {"sn", "st"}) {
    for (std::int16_t before : {0, 1}) {
      SCOPED_TRACE(testing::Message() << code << " " << before);
      lineFrom(0, 0);
      // Set both ways so the check shows these snaps write neither value.
      p.ptSnapped = before;
      arm(code);
      d.moveAndClick(150, 5);
      EXPECT_EQ(p.ptSnapped, before);
      d.rightClick();
    }
  }
}

TEST_F(SnapTest, ShiftHeldWithObjectArmedSnapsTwiceAndEmptiesTheBox) {
  addLine(100, -50, 100, 50);
  std::vector<Snap> ran;
  // Records each kind before passing it on to ApplySnap, so the number of snaps run can be
  // counted.
  p.applySnap = [&ran](Program& q, Snap kind) {
    ran.push_back(kind);
    ApplySnap(q, kind);
  };
  lineFrom(0, 0);
  arm("so");
  clickHolding(16, 98, 10);
  EXPECT_EQ(ran, (std::vector<Snap>{Snap::Object, Snap::Object}));
  EXPECT_EQ(p.frmMain.snapbox.text, "");
  // The line from (0, 0) through the click (98, 10) meets x = 100 at y = 10 × 100 / 98 ≈ 10.2041.
  test::ExpectNear(lastLineEnd(), 100, 10.2041f);
}

// The snaps with the 360-twip tolerance find an entity up to 24 units from the click, and not
// one exactly at the tolerance, which leaves the best distance where it started.
TEST_F(SnapTest, TheTwipToleranceReachesTwentyFourUnits) {
  addLine(0, 100, 800, 100);
  struct Case {
    float clickY;
    bool found;
  };
  for (const Case& c : {Case{100 - 23.9f, true}, Case{100 - test::kTolerance, false}, Case{100 - 24.1f, false}}) {
    SCOPED_TRACE(c.clickY);
    EXPECT_EQ(firstPointSnapped("so", 300, c.clickY), (c.found ? PointF{300, 100} : PointF{300, c.clickY}));
  }
}

TEST_F(SnapTest, OnlyShownAndSelectedEntitiesAreFound) {
  const int hidden = addPoint(100, 100);
  const int removed = addPoint(101, 100);
  const int selected = addPoint(110, 100);
  p.entStatus[hidden] = Status::Off;
  p.entStatus[removed] = Status::Out;
  p.entStatus[selected] = Status::Sel;
  // The hidden and removed points lie nearer the click, so finding (110, 100) shows only the
  // selected one was searched.
  EXPECT_EQ(firstPointSnapped("sp", 100, 101), (PointF{110, 100}));
}

}  // namespace
}  // namespace tav
