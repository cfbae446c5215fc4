#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "database/journal.h"
#include "engine/leave_function.h"
#include "engine/surface_driver.h"
#include "files/library_files.h"
#include "mainwindow/file_menu.h"
#include "mainwindow/main_events.h"
#include "mainwindow/palette.h"
#include "mainwindow/print_measure.h"
#include "settingsui/name_lists.h"

namespace tav {
namespace {

std::vector<std::string> g_left;  // the functions whose onLeave ran, with the step they were at

void recordLeave(Program& p) { g_left.push_back(p.funcName + "@" + std::to_string(p.stepNo)); }

std::vector<std::string> g_restarted;  // the same for onRestart
void recordRestart(Program& p) { g_restarted.push_back(p.funcName + "@" + std::to_string(p.stepNo)); }

struct LeaveFunctionTest : ::testing::Test {
  test::SurfaceDriver d;
  Program& p = d.p();

  LeaveFunctionTest() {
    g_left.clear();
    g_restarted.clear();
    p.commands.add({.funcName = "Probe", .onLeave = recordLeave, .onRestart = recordRestart});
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

// Starting afresh is not leaving: only onRestart runs (also for the function Blank Line holds
// suspended, while Blank Line is current), the step goes to 0 and the function stays.
TEST_F(LeaveFunctionTest, StartingAfreshRunsOnlyOnRestart) {
  startProbe();
  RestartFunction(p);
  EXPECT_EQ(g_restarted, (std::vector<std::string>{"Probe@2"}));
  EXPECT_EQ(p.funcName, "Probe");
  EXPECT_EQ(p.stepNo, 0);

  g_restarted.clear();
  startProbe();
  p.blankSavedFunc = "Probe";
  p.funcName = "Blank Line";
  RestartFunction(p);
  EXPECT_EQ(g_restarted, (std::vector<std::string>{"Blank Line@2"}));
  EXPECT_EQ(p.funcName, "Blank Line");
  EXPECT_TRUE(g_left.empty());
}

struct EllipsePath {
  const char* what;
  std::function<void(Program&)> prepare, act;  // before the ellipse is begun, and after
};

// An ellipse given its first axis with the user's Ortho off (which it turns on along the axis),
// then the path's action.
void HalfMakeAnEllipseThen(test::SurfaceDriver& fresh, const EllipsePath& path) {
  Program& q = fresh.p();
  q.frmMain.freecurs.caption = q.orthoCaptionSaved = "Ortho/Off";
  q.orthoAngle = q.orthoAngleSaved = 0.25;
  path.prepare(q);
  frmMain::Command7_Click(q);  // EL
  fresh.moveAndClick(100, 100);
  fresh.moveAndClick(200, 200);
  ASSERT_EQ(q.frmMain.freecurs.caption, "Ortho/On") << "the ellipse turns ortho along its first axis";
  path.act(q);
  EXPECT_EQ(q.funcName, "Ellipse");
}

void AddDoorMember(Program& q) {
  const int i = q.entCount++;
  q.entType[i] = EntityType(11), q.entStatus[i] = Status::Out, q.entAssoc[i] = q.assocCurrent = "door";
}

void AddBrickHatch(Program& q) {
  q.htName[0] = "brick";
  q.htCount = 1;
}

// Every entry that puts the current function back to its first step without leaving it gives
// the ortho a half-made ellipse turned back to the user.
TEST_F(LeaveFunctionTest, EveryPathThatStartsAnEllipseAfreshGivesTheUserTheirOrthoBack) {
  const auto unsaved = [](Program& q) { MarkDrawingUnsaved(q); };
  const auto nothing = [](Program&) {};
  const EllipsePath paths[] = {
      {"File > Print, nothing selected", nothing, frmMain::picset_Click},
      {"File > Exit, work unsaved", unsaved, frmMain::fil14_Click},
      {"the main window closed, work unsaved",
       unsaved, [](Program& q) {
         int cancel = 0;
         frmMain::Form_Unload(q, cancel);
       }},
      // The Print Scale dialog left open while an ellipse is begun.
      {"Print Scale > Print",
       [](Program& q) {
         const int i = q.entCount++;
         q.entType[i] = EntityType::Line, q.entStatus[i] = Status::Sel;
         q.entX1[i] = 10, q.entY1[i] = 10, q.entX2[i] = 90, q.entY2[i] = 10;
         q.prnPageWidth = 12240, q.prnPageHeight = 15840;
         frmMain::picset_Click(q);
       },
       [](Program& q) { EXPECT_TRUE(RaiseEvent(q, "frmprintset.Command1", Event::Click)); }},
  };
  for (const EllipsePath& path : paths) {
    SCOPED_TRACE(path.what);
    test::SurfaceDriver fresh;
    HalfMakeAnEllipseThen(fresh, path);
    const Program& q = fresh.p();
    EXPECT_EQ(q.stepNo, 0);
    EXPECT_EQ(q.orthoAngle, 0.25);
    EXPECT_EQ(q.frmMain.freecurs.caption, "Ortho/Off");
  }
}

// A library list, or a library file read or written, leaves the half-made ellipse as it was: its
// step, and the ortho it turned along its first axis, so the next click gives its third point.
TEST_F(LeaveFunctionTest, ALibraryListReadOrWriteLeavesAHalfMadeEllipseAsItWas) {
  const EllipsePath paths[] = {
      {"Hatch > Place", AddBrickHatch, [](Program& q) { ClickControl(q, "ht3"); }},
      {"Associates > Save", AddDoorMember, [](Program& q) { ClickControl(q, "ass9"); }},
      {"a hatch file read", AddBrickHatch, FillHatchNameList},
      {"an associate file read", AddDoorMember, FillAssociateNameList},
      {"an associate written", AddDoorMember, [](Program& q) { WriteAssociateFile(q, "/door.zka", "door"); }},
  };
  for (const EllipsePath& path : paths) {
    SCOPED_TRACE(path.what);
    test::SurfaceDriver fresh;
    HalfMakeAnEllipseThen(fresh, path);
    const Program& q = fresh.p();
    EXPECT_EQ(q.stepNo, 2);
    EXPECT_EQ(q.frmMain.freecurs.caption, "Ortho/On");
  }
}

}  // namespace
}  // namespace tav
