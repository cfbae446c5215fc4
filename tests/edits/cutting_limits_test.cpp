// The cutting edits happen whole or not at all: one whose pieces would pass the last slot of
// the table is refused before anything is written, with the memory message.
#include <functional>

#include "database/entity_store.h"
#include "edits/cutting_fixture.h"

namespace tav {
namespace {

TEST(CuttingEditLimits, AnEditWhoseResultsPassTheLastSlotIsRefusedWhole) {
  struct Case {
    const char* what;
    std::function<void(test::EditDriver&)> edit;
  } cases[] = {
      {"Break into two pieces",
       [](test::EditDriver& d) {
         d.palette("Command1");
         d.click(30, 0);
         d.moveAndClick(60, 0);
       }},
      {"Trim",
       [](test::EditDriver& d) {
         d.palette("Command2");
         d.click(51, 30);
       }},
      {"Stretch",
       [](test::EditDriver& d) {
         d.palette("Command3");
         d.click(90, -10);
         d.moveAndClick(110, 10);
         d.moveAndClick(100, 0);
         d.moveAndClick(120, 0);
       }},
      {"Fillet",
       [](test::EditDriver& d) {
         d->entStatus[59999] = Status::Sel;
         d.palette("Command11");
         d.click(60, 20);
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    test::EditDriver d;
    Program& p = d.p();
    p.entCount = 59999;
    d.line(50, -100, 50, 100, Status::On);  // 59999: the cutting line, or a line to fillet
    d.line(0, 0, 100, 0);                   // 60000, the last slot
    p.entX5[60000] = 20;
    c.edit(d);
    EXPECT_EQ(p.entCount, kLastEntitySlot + 1);
    EXPECT_EQ(p.undoNext, 0);
    EXPECT_EQ(p.undoGroupNo, 0);
    EXPECT_EQ(p.frmMain.entry.text, kOutOfMemoryMessage);
    EXPECT_EQ(p.entStatus[60000], Status::On);
    EXPECT_EQ(p.entStatus[59999], Status::On);
    EXPECT_EQ(p.funcName, "Object Select");
    EXPECT_EQ(p.stepNo, 0);
  }
}

TEST(CuttingEditLimits, MovingADimensionTextIntoAFullTableIsRefused) {
  test::EditDriver d;
  Program& p = d.p();
  p.entCount = kLastEntitySlot;
  const int i = d.dimension(7, {0, 60, 100, 60, 100, 50, 0, 50, 50, 40});
  p.entStatus[i] = Status::On;
  RaiseEvent(p, "frmMain.dim11", Event::Click);
  d.click(50, 40);
  d.moveAndClick(80, 10);
  EXPECT_EQ(p.entCount, kLastEntitySlot + 1);
  EXPECT_EQ(p.entStatus[i], Status::On);
  EXPECT_EQ(p.undoNext, 0);
  EXPECT_EQ(p.frmMain.entry.text, kOutOfMemoryMessage);
  EXPECT_EQ(p.stepNo, 0);
}

}  // namespace
}  // namespace tav
