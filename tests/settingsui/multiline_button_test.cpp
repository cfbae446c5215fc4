#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "mainwindow/main_events.h"
#include "support/test_program.h"

namespace tav {
namespace {

using Names = std::vector<std::string>;

// "ML" with the Selection List left in another mode, the focus on the button.
struct MultiLineButtonTest : ::testing::Test {
  test::TestProgram t;
  Program& p = t.p();

  MultiLineButtonTest() {
    p.frmMain.Label3.caption = "Set Working Layer";
    p.frmMain.List1.items = {"layer"};
    p.frmMain.focus = "Command10";
    p.funcName = p.lastFunc = "Line";
    p.stepNo = 1;
  }
  void rows(std::initializer_list<const char*> names) {
    for (const char* name : names) p.mlName[p.mlCount++] = name;
  }
  void pressML() { ASSERT_TRUE(ClickControl(p, "Command10")); }
};

// The list only lists: the style current and the function in progress stay until a choice.
TEST_F(MultiLineButtonTest, ListsEachRunOfStyleRowsAndLeavesTheStyleAndTheFunctionAlone) {
  rows({"WALL", "WALL", "FENCE", "??????", "WALL"});
  p.mlCurrent = "FENCE";
  pressML();
  EXPECT_EQ(p.frmMain.Label3.caption, "Select Multiple Lines");
  EXPECT_EQ(p.frmMain.List1.items, (Names{"WALL", "FENCE", "WALL"}));
  EXPECT_EQ(p.mlCurrent, "FENCE");
  EXPECT_EQ(p.frmMain.focus, "List1");
  EXPECT_EQ(p.funcName, "Line");
  EXPECT_EQ(p.stepNo, 1);
}

TEST_F(MultiLineButtonTest, WithNoStyleToOfferTheListStaysAsItWas) {
  struct Case {
    std::initializer_list<const char*> names;
    const char* focus;
  } cases[] = {
      {{}, "pic1"},                        // no rows at all: the surface keeps the keys
      {{"??????", "??????"}, "Command10"},  // every style removed: nothing happens
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.focus);
    p.mlCount = 0;
    p.frmMain.focus = "Command10";
    rows(c.names);
    pressML();
    EXPECT_EQ(p.frmMain.Label3.caption, "Set Working Layer");
    EXPECT_EQ(p.frmMain.List1.items, (Names{"layer"}));
    EXPECT_EQ(p.mlCurrent, "??????");
    EXPECT_EQ(p.frmMain.focus, c.focus);
  }
}

}  // namespace
}  // namespace tav
