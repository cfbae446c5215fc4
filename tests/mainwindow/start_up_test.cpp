/*
 * Tests what Form_Load leaves in a new program: sixteen layer rows with layer 1 working, the
 * controls' design text and menu checks, the defaults of an empty untitled drawing, the work
 * folders, the printer page and the surface scale and pen. Several tests set a value before
 * Form_Load, such as entCount 40, funcName "Move", a view or a yellow solid pen, so a pass proves
 * Form_Load overwrites it rather than finding it already so. FallBackMissingDrives and
 * BuildStartLayers are also tested on their own, outside Form_Load.
 */
#include <gtest/gtest.h>

#include "database/journal.h"
#include "mainwindow/main_events.h"
#include "mainwindow/start_up.h"
#include "support/test_program.h"

namespace tav {
namespace {

TEST(StartUp, SixteenLayersWithLayerOneWorking) {
  test::TestProgram t;
  frmMain::Form_Load(t.p());
  const MainForm& f = t->frmMain;
  // Each row reads used flag, state, then name, so "No :Wk :1" is an unused layer 1 in the working
  // state; every other row k is "On :" and named k.
  ASSERT_EQ(f.List1.items.size(), 16u);
  EXPECT_EQ(f.List1.items[0], "No :On :0");
  EXPECT_EQ(f.List1.items[1], "No :Wk :1");
  EXPECT_EQ(f.List1.items[2], "No :On :2");
  EXPECT_EQ(f.List1.items[15], "No :On :15");
  EXPECT_EQ(f.Combo3.text, "No :Wk :1");
  EXPECT_EQ(f.Label3.caption, "Set Working Layer");
  EXPECT_EQ(t->layCount, 16);
  EXPECT_EQ(t->workLayer, 1);
  EXPECT_EQ(t->layState[1], "Wk :");
  EXPECT_EQ(t->layName[12], "12");
}

TEST(StartUp, ControlsShowTheirDesignValues) {
  test::TestProgram t;
  frmMain::Form_Load(t.p());
  const MainForm& f = t->frmMain;
  EXPECT_EQ(f.memy.text, "000.000");
  EXPECT_EQ(f.snapper.text, "025.000");
  EXPECT_EQ(f.angle.text, "000.000");
  EXPECT_EQ(f.freecurs.caption, "Ortho/On");
  EXPECT_EQ(f.blank.caption, "Blank/Off");
  EXPECT_EQ(f.setts.text, "Solid");
  EXPECT_EQ(f.entry.text, "");
  EXPECT_EQ(f.snaplab.caption, "");
  EXPECT_EQ(f.caption,
            "Tavolin 4.00    Drawing Name: untitled.zkd    Current Function: Line(Enter beginning point of line:)");
  // menus.at throws for a key that is not there, so a renamed menu fails the test loudly instead
  // of passing.
  for (const char* checked : {"num1", "ang1", "dim5", "dtol3", "tk7"})
    EXPECT_TRUE(t->frmMain.menus.at(checked).checked) << checked;
  for (const char* unchecked : {"num2", "ang2", "dim3", "dtol2", "tk8", "tk12", "ass5"})
    EXPECT_FALSE(t->frmMain.menus.at(unchecked).checked) << unchecked;
}

// The preset entCount and funcName would survive a Form_Load that skipped them; entCount 1 is an
// empty drawing, since slot 0 is not a drawn entity.
TEST(StartUp, DefaultsOfAnEmptyUnnamedDrawing) {
  test::TestProgram t;
  t->entCount = 40;
  t->funcName = "Move";
  t->stepNo = 0;
  frmMain::Form_Load(t.p());
  Program& p = t.p();
  EXPECT_EQ(p.entCount, 1);
  EXPECT_FALSE(DrawingChanged(p));
  EXPECT_EQ(p.funcName, "Line");
  EXPECT_EQ(p.lastFunc, "Line");
  EXPECT_EQ(p.stepNo, 0);
  EXPECT_EQ(p.curColour, makeRgb(0, 255, 255));
  // makeRgb puts red in the low byte and blue in the high byte: 0 + 255*256 + 255*65536 is
  // 0xFFFF00.
  EXPECT_EQ(p.curColour, 0xFFFF00);
  EXPECT_EQ(p.curStyle, 0);
  EXPECT_EQ(p.textSize, 48.0f);
  EXPECT_EQ(p.arrowSize, 48.0f);
  EXPECT_EQ(p.filletRadius, 72.0f);
  EXPECT_EQ(p.numTolerance, 0.125f);
  EXPECT_EQ(p.snapFraction, 0.25f);
  EXPECT_EQ(p.numStyle, "us");
  EXPECT_EQ(p.textFont, "Garamond");
  EXPECT_EQ(p.drawingName, "untitled.zkd");
  EXPECT_EQ(p.dxfName, "untitled.dxf");
  EXPECT_EQ(p.assocCurrent, "??????");
  EXPECT_EQ(p.htCurrent, "??????");
  EXPECT_EQ(p.mlCurrent, "??????");
  EXPECT_EQ(p.hatchScale, 1.0f);
  EXPECT_EQ(p.filtLayer, -1);
  EXPECT_EQ(p.filtType, -1);
  EXPECT_EQ(p.filtStyle, -1);
  EXPECT_EQ(p.filtColour, kBlack);
  EXPECT_EQ(p.prnFactor, 1.0f);
}

TEST(StartUp, WorkFoldersAreTheDocumentsFolderOnItsVolume) {
  test::TestProgram t;
  frmMain::Form_Load(t.p());
  Program& p = t.p();
  for (const std::string* d : {&p.wkDriveDrawing, &p.wkDriveAssoc, &p.wkDriveHatch, &p.wkDriveMl, &p.wkDriveDxf})
    EXPECT_EQ(*d, "/");
  for (const std::string* f : {&p.wkDirDrawing, &p.wkDirAssoc, &p.wkDirHatch, &p.wkDirMl, &p.wkDirDxf})
    EXPECT_EQ(*f, "/home/user/Documents");
}

// "/media/usbstick" is not in the fake file system and "" names no drive, so both fall back to
// "/"; "/" itself exists and stays.
TEST(StartUp, StoredDriveThatIsGoneFallsBackToTheHomeVolume) {
  test::TestProgram t;
  t->wkDriveDrawing = "/media/usbstick";
  t->wkDriveDxf = "";
  t->wkDriveHatch = "/";
  FallBackMissingDrives(t.p());
  EXPECT_EQ(t->wkDriveDrawing, "/");
  EXPECT_EQ(t->wkDriveDxf, "/");
  EXPECT_EQ(t->wkDriveHatch, "/");
}

// Settings are keyed by program name, section and key; only the drive falls back, and the stored
// folder string is kept even though its drive is gone.
TEST(StartUp, StoredWorkPlacesOverrideTheDefaultsAndAMissingDriveFallsBack) {
  test::TestProgram t;
  t.settings.values[{"Tavolin 4.00", "datest", "wkd"}] = "/media/gone";
  t.settings.values[{"Tavolin 4.00", "datest", "wkp"}] = "/media/gone/plans";
  t.settings.values[{"Tavolin 4.00", "datest", "wkdxfd"}] = "/";
  frmMain::Form_Load(t.p());
  EXPECT_EQ(t->wkDriveDrawing, "/");
  EXPECT_EQ(t->wkDirDrawing, "/media/gone/plans");
  EXPECT_EQ(t->wkDriveDxf, "/");
}

// The page is read in twips (1440 per inch), so 11520 by 15120 is an 8 by 10.5 inch page, copied
// unchanged as floats.
TEST(StartUp, PrinterPageInTwipsAndOrientation) {
  test::TestProgram t;
  t.printer.pageWidth = 11520;
  t.printer.pageHeight = 15120;
  t.printer.orient = 2;
  frmMain::Form_Load(t.p());
  EXPECT_EQ(t->prnPageWidth, 11520.0f);
  EXPECT_EQ(t->prnPageHeight, 15120.0f);
  EXPECT_EQ(t->prnOrientation, 2);
}

// Without a printer the start still finishes: the page fields stay zero and the Line function is
// still current.
TEST(StartUp, WithoutAPrinterThePageStaysZero) {
  test::TestProgram t;
  t.printer.isAvailable = false;
  frmMain::Form_Load(t.p());
  EXPECT_EQ(t->prnPageWidth, 0.0f);
  EXPECT_EQ(t->prnPageHeight, 0.0f);
  EXPECT_EQ(t->prnOrientation, 0);
  EXPECT_EQ(t->funcName, "Line");
}

TEST(StartUp, NothingIsDrawn) {
  test::TestProgram t;
  frmMain::Form_Load(t.p());
  EXPECT_TRUE(t.canvas.ops.empty());
  EXPECT_EQ(t.canvas.clears, 0);
}

// The surface starts at one drawing unit per pixel from the origin, the view says so, and the
// first rubber band is drawn in the preview pen like every later one.
TEST(StartUp, OneUnitPerPixelAndThePreviewPen) {
  // The 640 by 480 surface and the odd view and pen show that Form_Load sets the scale from the
  // surface size and the pen to white dotted, whatever was there before.
  test::TestProgram t(640, 480);
  t.setView(-5, 7, 2, 3);
  t.canvas.setPen(makeRgb(255, 255, 0), kSolid);
  frmMain::Form_Load(t.p());
  EXPECT_EQ(t.canvas.scaleLeft(), 0);
  EXPECT_EQ(t.canvas.scaleTop(), 0);
  EXPECT_EQ(t.canvas.scaleWidth(), 640);
  EXPECT_EQ(t.canvas.scaleHeight(), 480);
  EXPECT_EQ(t->viewXMin, 0);
  EXPECT_EQ(t->viewYMin, 0);
  EXPECT_EQ(t->viewXMax, 640);
  EXPECT_EQ(t->viewYMax, 480);
  EXPECT_EQ(t.canvas.penColour(), kWhite);
  EXPECT_EQ(t.canvas.penStyle(), kDot);
}

// The list is cut back to 16 rows, and row 5 and the working layer are reset, but layName[16] is
// untouched because the rebuild only writes rows 0 to 15.
TEST(StartUp, RebuildingTheStartLayersKeepsRowsAboveFifteen) {
  test::TestProgram t;
  frmMain::Form_Load(t.p());
  t->layName[16] = "walls";
  t->layState[1] = "On :";
  t->layState[5] = "Wk :";
  t->layUsed[5] = "Yes:";
  t->workLayer = 5;
  t->layCount = 17;
  t->frmMain.List1.items.push_back("No :On :walls");
  BuildStartLayers(t.p());
  EXPECT_EQ(t->frmMain.List1.items.size(), 16u);
  EXPECT_EQ(t->frmMain.List1.items[5], "No :On :5");
  EXPECT_EQ(t->workLayer, 1);
  EXPECT_EQ(t->layCount, 16);
  EXPECT_EQ(t->layName[16], "walls");
}

}  // namespace
}  // namespace tav
