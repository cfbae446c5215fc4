/*
 * Checks Create Hatch. The user arms it from the Hatch menu, types a name and clicks two corners.
 * The selected lines, circles, arcs and points then become hatch rows: their coordinates are
 * relative to the first corner, the cell size comes from the corners' difference, and the rows
 * carry the source colour and style. The selection is cleared afterwards. Further tests cover the
 * direction angle, reversed corners, refusal when the rows would pass the table's end, an empty
 * result and clicks made before a name.
 */
#include "libraries/create_hatch.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "database/entity_store.h"
#include "hatch_fixture.h"
#include "program/program.h"
#include "support/form_events.h"

namespace tav {
namespace {

using test::HatchTest;

struct CreateHatchTest : HatchTest {
  // Appends an entity of the given type, coloured green and dashed so that rows can be checked for
  // copying both.
  int add(std::int16_t type, Status status = Status::Sel) {
    const int i = p.entCount++;
    p.entType[i] = EntityType(type);
    p.entStatus[i] = status;
    p.entColour[i] = makeRgb(0, 255, 0);
    p.entStyle[i] = kDash;
    return i;
  }
  int addLine(PointF a, PointF b) {
    const int i = add(1);
    p.entX1[i] = a.x, p.entY1[i] = a.y, p.entX2[i] = b.x, p.entY2[i] = b.y;
    return i;
  }
  // Hatch > Create, the name typed on the drawing surface and entered, then the two corners
  // clicked.
  void create(const std::string& name, PointF upperLeft, PointF lowerRight) {
    ASSERT_TRUE(RaiseEvent(p, "frmMain.ht5", Event::Click));
    ASSERT_EQ(p.funcName, "Create Hatch");
    // The first character is pressed on the drawing surface to open the entry line, and the rest
    // is typed into it.
    int key = name[0];
    frmMain::pic1_KeyPress(p, key);  // the first key starts the entry line
    test::TypeKeys(p, "frmMain.entry", name.substr(1) + "\r");
    d.moveAndClick(upperLeft.x, upperLeft.y);
    d.moveAndClick(lowerRight.x, lowerRight.y);
  }
};

TEST_F(CreateHatchTest, TheSelectionBecomesRowsRelativeToTheUpperLeftCorner) {
  // Relative to (100, 100) this line runs from (0, 12) to (0, 0). Its direction, with y growing
  // downwards, is pi/2, while the line drawn top to bottom gets 3pi/2 and the one drawn right to
  // left gets pi.
  addLine({100, 112}, {100, 100});  // drawn bottom to top
  const int circle = add(2);
  p.entX1[circle] = 106, p.entY1[circle] = 106, p.entRadius[circle] = 3;
  add(1, Status::On);  // not selected
  addLine({100, 100}, {100, 112});  // top to bottom
  addLine({112, 106}, {100, 106});  // right to left
  const int text = add(6);          // selected, but no element kind
  const int entities = p.entCount, records = p.undoNext;

  create("tiles", {100, 100}, {112, 112});

  // Only four rows: the unselected line and the selected text make none.
  ASSERT_EQ(p.htCount, 4);
  const std::vector<EntityType> types{p.htType[0], p.htType[1], p.htType[2], p.htType[3]};
  EXPECT_EQ(types, (std::vector<EntityType>{EntityType::Line, EntityType::Circle, EntityType::Line, EntityType::Line}));
  for (int r = 0; r < 4; ++r) {
    SCOPED_TRACE(r);
    EXPECT_EQ(p.htName[r], "tiles");
    EXPECT_EQ(p.htCellW[r], 12);
    EXPECT_EQ(p.htCellH[r], 12);
    EXPECT_EQ(p.htColour[r], makeRgb(0, 255, 0));
    EXPECT_EQ(p.htStyle[r], kDash);
  }
  EXPECT_EQ((std::vector<float>{p.htX1[0], p.htY1[0], p.htX2[0], p.htY2[0]}), (std::vector<float>{0, 12, 0, 0}));
  EXPECT_EQ((std::vector<float>{p.htX1[1], p.htY1[1], p.htRadius[1]}), (std::vector<float>{6, 6, 3}));
  EXPECT_EQ(p.htAngle1[0], 1.5707963);
  EXPECT_EQ(p.htAngle1[2], 4.712389);
  EXPECT_EQ(p.htAngle1[3], 3.1415927);

  // Every selected entity is shown again, and the table and the journal are left as they were.
  for (int i = 1; i < entities; ++i) EXPECT_EQ(p.entStatus[i], Status::On) << i;
  EXPECT_EQ(p.entType[text], EntityType::Text);
  EXPECT_EQ(p.entCount, entities);
  EXPECT_EQ(p.undoNext, records);
  EXPECT_EQ(p.funcName, "Line");
  EXPECT_EQ(p.stepNo, 0);
  EXPECT_EQ(p.frmMain.Label3.caption, "Select Hatch");
  EXPECT_EQ(p.frmMain.List1.items, (std::vector<std::string>{"tiles"}));
  EXPECT_EQ(p.htCurrent, "tiles");
}

TEST_F(CreateHatchTest, ADirectionIsTakenFromStartToEnd) {
  struct Case {
    PointF a, b;
    double direction;
  };
  // With y growing downwards, (10, -10) points up and right at pi/4, and (-10, 10) points the
  // opposite way at 5pi/4.
  const Case cases[] = {
      {{0, 0}, {10, -10}, 0.7853982},
      {{0, 0}, {-10, 10}, 3.9269908},
      {{5, 5}, {5, 5}, 0},  // no length: direction 0
      {{0, 0}, {10, 0}, 0},
  };
  for (const Case& c : cases) addLine(c.a, c.b);
  create("dirs", {0, 0}, {12, 12});
  for (int r = 0; r < 4; ++r) EXPECT_NEAR(p.htAngle1[r], cases[r].direction, 1e-7) << r;
}

TEST_F(CreateHatchTest, ReversedCornersStoreANegativeCellThatFillsAsThePositiveOne) {
  addLine({100, 106}, {112, 106});
  // The first corner is (112, 112), so the cell is -12 by -12. The line (100, 106)-(112, 106) is
  // stored as (-12, -6)-(0, -6).
  create("back", {112, 112}, {100, 100});
  ASSERT_EQ(p.htCount, 1);
  EXPECT_EQ(p.htCellW[0], -12);
  EXPECT_EQ(p.htCellH[0], -12);
  EXPECT_EQ((std::vector<float>{p.htX1[0], p.htY1[0], p.htX2[0], p.htY2[0]}), (std::vector<float>{-12, -6, 0, -6}));

  // Placed, the pattern repeats every 12 units as a positive cell would.
  chooseHatch("back");
  const int first = p.entCount;
  // A 24 by 24 region holds two cells each way. The row at y 6 within a cell gives lines at y 6
  // and 18, two at each.
  clickClosed({{0, 0}, {24, 0}, {24, 24}, {0, 24}});
  std::vector<float> ys;
  for (int i = first; i < p.entCount; ++i) ys.push_back(p.entY1[i]);
  EXPECT_EQ(ys, (std::vector<float>{6, 6, 18, 18}));
}

TEST_F(CreateHatchTest, AHatchThatWouldPassTheLastRowIsRefusedWhole) {
  // Three rows starting from row 998 would pass the last row, so none is stored and the selection
  // is released.
  p.htCount = 998;
  addLine({0, 0}, {5, 5});
  addLine({0, 5}, {5, 0});
  addLine({0, 2}, {5, 2});
  create("big", {0, 0}, {12, 12});
  EXPECT_EQ(p.htCount, 998);
  EXPECT_EQ(p.htCurrent, "??????");
  EXPECT_EQ(p.frmMain.entry.text, kOutOfMemoryMessage);
  EXPECT_EQ(p.entStatus[1], Status::On);
  EXPECT_EQ(p.funcName, "Line");
}

// Only lines, circles, arcs and points make rows: a Create that made none leaves no hatch current,
// and the list offers the hatches there were.
TEST_F(CreateHatchTest, ASelectionThatMakesNoRowLeavesNoHatchCurrent) {
  // One existing hatch. The only selected entity is a text, which makes no row.
  addLineRow("old", {0, 6}, {12, 6});
  add(6);  // a text
  create("new", {0, 0}, {12, 12});
  EXPECT_EQ(p.htCount, 1);
  EXPECT_EQ(p.htCurrent, "??????");
  EXPECT_EQ(p.frmMain.List1.items, (std::vector<std::string>{"old"}));
}

TEST_F(CreateHatchTest, CornersClickedBeforeANameAreHeldAtTheFirstStep) {
  addLine({0, 0}, {5, 5});
  ASSERT_TRUE(RaiseEvent(p, "frmMain.ht5", Event::Click));
  // With no name entered, the corner clicks are not taken: the step stays at 1 and the line stays
  // selected.
  d.moveAndClick(0, 0);
  d.moveAndClick(12, 12);
  d.moveAndClick(24, 24);
  EXPECT_EQ(p.stepNo, 1);
  EXPECT_EQ(p.htCount, 0);
  EXPECT_EQ(p.entStatus[1], Status::Sel);
}

}  // namespace
}  // namespace tav
