/*
 * Tests Print (picset), Printer Setup (prtstp) and the Measure Distance and Measure Area utilities
 * on a program where Form_Load has run. Print looks for a selected entity only below entCount and
 * resets prnFactor to 1 whether or not it finds one. Printer Setup copies the printer's page only
 * when the dialog is accepted and a printer is available. Each measure command becomes the current
 * function at step 0 while lastFunc keeps Line.
 */
#include <gtest/gtest.h>

#include "mainwindow/main_events.h"
#include "support/test_program.h"

namespace tav {
namespace {

struct PrintMeasureTest : ::testing::Test {
  test::TestProgram t;
  PrintMeasureTest() { frmMain::Form_Load(t.p()); }
  void click(const std::string& name) { ASSERT_TRUE(ClickControl(t.p(), name)) << name; }
};

TEST_F(PrintMeasureTest, PrintWithNothingSelectedSaysSo) {
  t->entCount = 3;
  t->entStatus[1] = t->entStatus[2] = Status::On;
  t->entStatus[3] = Status::Sel;  // at entCount: not part of the drawing
  t->stepNo = 2;
  t->prnFactor = 0.5f;
  const std::string caption = t->frmMain.caption;
  click("picset");
  // Print resets the step and the factor even when it refuses, and leaves the window caption as it
  // was.
  EXPECT_EQ(t->frmMain.entry.text, "Nothing selected!");
  EXPECT_EQ(t->stepNo, 0);
  EXPECT_EQ(t->prnFactor, 1.0f);
  EXPECT_EQ(t->frmMain.caption, caption);
}

TEST_F(PrintMeasureTest, PrintWithASelectionGoesOnToThePrintScale) {
  t->entCount = 3;
  t->entStatus[1] = Status::On;
  t->entStatus[2] = Status::Sel;
  t->prnFactor = 0.5f;
  click("picset");
  EXPECT_EQ(t->frmMain.entry.text, "");
  EXPECT_EQ(t->prnFactor, 1.0f);
}

TEST_F(PrintMeasureTest, PrinterSetupReadsTheNewPage) {
  // 15840 by 12240 with orientation 2 is wider than tall, the reverse of the 12240 by 15840,
  // orientation 1 page that the next test finds left in place.
  t.printer.pageWidth = 15840;
  t.printer.pageHeight = 12240;
  t.printer.orient = 2;
  click("prtstp");
  EXPECT_EQ(t->prnPageWidth, 15840.0f);
  EXPECT_EQ(t->prnPageHeight, 12240.0f);
  EXPECT_GT(t->prnPageWidth, t->prnPageHeight);
  EXPECT_EQ(t->prnOrientation, 2);
}

TEST_F(PrintMeasureTest, CancelledOrImpossibleSetupKeepsTheOldPage) {
  t.printer.pageWidth = 1;
  t.printer.pageHeight = 2;
  t.printer.orient = 2;
  // Two attempts: the dialog is declined, then accepted with no printer available; neither one
  // copies the 1 by 2 page.
  t.desktop.acceptPrinterSetup = false;
  click("prtstp");
  t.desktop.acceptPrinterSetup = true;
  t.printer.isAvailable = false;
  click("prtstp");
  EXPECT_EQ(t->prnPageWidth, 12240.0f);
  EXPECT_EQ(t->prnPageHeight, 15840.0f);
  EXPECT_EQ(t->prnOrientation, 1);
}

TEST_F(PrintMeasureTest, MeasureDistanceReturnsToTheLastFunction) {
  t->stepNo = 1;
  t.canvas.restores = 0;
  click("ut3");
  EXPECT_EQ(t->funcName, "Measure Distance");
  // Measure Distance is current, but lastFunc keeps Line, the function to return to.
  EXPECT_EQ(t->lastFunc, "Line");
  EXPECT_EQ(t->stepNo, 0);
  EXPECT_EQ(t.canvas.restores, 1);
  EXPECT_EQ(t->frmMain.focus, "pic1");
  EXPECT_NE(t->frmMain.caption.find("Current Function: Measure Distance"), std::string::npos);
}

TEST_F(PrintMeasureTest, MeasureAreaStartsWithAnEmptyBoundary) {
  // Four boundary points from before are dropped, so the area starts from an empty boundary.
  t->bndCount = 4;
  t->stepNo = 3;
  click("ut4");
  EXPECT_EQ(t->funcName, "Measure Area");
  EXPECT_EQ(t->lastFunc, "Line");
  EXPECT_EQ(t->bndCount, 0);
  EXPECT_EQ(t->stepNo, 0);
}

}  // namespace
}  // namespace tav
