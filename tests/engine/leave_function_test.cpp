#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/surface_driver.h"
#include "mainwindow/main_events.h"
#include "mainwindow/palette.h"

namespace tav {
namespace {

std::vector<std::string> g_left;  // the functions whose onLeave ran, with the step they were at

void recordLeave(Program& p) { g_left.push_back(p.funcName + "@" + std::to_string(p.stepNo)); }

struct LeaveFunctionTest : ::testing::Test {
  test::SurfaceDriver d;
  Program& p = d.p();

  LeaveFunctionTest() {
    g_left.clear();
    p.commands.add({.funcName = "Probe", .onLeave = recordLeave});
    p.funcName = p.lastFunc = "Line";
  }
  void startProbe() {
    p.funcName = "Probe";
    p.stepNo = 2;
  }
};

TEST_F(LeaveFunctionTest, EveryWayOfStartingAnotherFunctionRunsOnLeaveOnce) {
  struct Case {
    const char* way;
    void (*leave)(Program&);
  };
  for (const Case& c : {Case{"palette button", frmMain::Command2_Click},
                        Case{"menu entry", [](Program& q) { ClickControl(q, "ut3"); }},
                        Case{"right click", [](Program& q) { frmMain::pic1_MouseDown(q, 2, 0, 1, 1); }}}) {
    SCOPED_TRACE(c.way);
    g_left.clear();
    startProbe();
    c.leave(p);
    EXPECT_EQ(g_left, (std::vector<std::string>{"Probe@2"}));
    EXPECT_NE(p.funcName, "Probe");
  }
}

TEST_F(LeaveFunctionTest, CancellingZoomWindowLeavesNoFunction) {
  startProbe();
  p.frmMain.snaplab.caption = "Zoom Window is on:";
  d.rightClick();
  EXPECT_TRUE(g_left.empty());
  EXPECT_EQ(p.funcName, "Probe");
}

TEST_F(LeaveFunctionTest, LeavingBlankLineAbandonsTheFunctionItSuspended) {
  startProbe();
  p.blankSavedFunc = "Probe";
  p.funcName = "Blank Line";
  frmMain::Command1_Click(p);
  EXPECT_EQ(g_left, (std::vector<std::string>{"Blank Line@2"}));  // run while Blank Line was current
}

// Between its second and third point an ellipse turns ortho along its first axis.
TEST_F(LeaveFunctionTest, AnEllipseLeftHalfMadeGivesTheUserTheirOrthoBack) {
  for (void (*leave)(Program&) : {frmMain::Command1_Click, +[](Program& q) { ClickControl(q, "ut4"); }}) {
    p.orthoAngleSaved = 0.25;
    p.orthoCaptionSaved = "Ortho/Off";
    p.funcName = "Ellipse";
    p.stepNo = 2;
    p.orthoAngle = 1.1;
    p.frmMain.freecurs.caption = "Ortho/On";
    leave(p);
    EXPECT_EQ(p.orthoAngle, 0.25);
    EXPECT_EQ(p.frmMain.freecurs.caption, "Ortho/Off");
  }
}

}  // namespace
}  // namespace tav
