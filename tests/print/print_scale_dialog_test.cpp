// The Print Scale dialog: the fitted value, the key filter, Enter, Print and Cancel.
#include "print_fixture.h"

namespace tav {
namespace {

struct PrintScaleDialogTest : test::PrintFixture {
  PrintScaleForm& dialog() { return p().frmprintset; }
  void type(const std::string& keys) { test::TypeKeys(p(), "frmprintset.Text1", keys); }
  void click(const char* control) { RaiseEvent(p(), std::string("frmprintset.") + control, Event::Click); }
  // File > Print on a selection of one line from the origin.
  void openOn(float width, float height) {
    line(0, 0, width, height);
    ASSERT_TRUE(ClickControl(p(), "picset"));
  }
};

TEST_F(PrintScaleDialogTest, ShowsTheScaleAtWhichTheSelectionJustFits) {
  struct Case {
    float width, height;
    const char* fitted;
  } cases[] = {
      {1152, 1584, "12.57143"},  // relatively taller than the page less its margins: 132 / 10.5
      {1224, 1584, "12.75"},     // relatively wider: 102 / 8
      {1212, 1584, "12.625"},    // between the page aspects: by width
      {1200, 0, "12.5"},
      {0, 0, "1"},  // a lone point fits at full size
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.fitted);
    test::PrintRig rig;
    rig.t.setView(-10, -20, 800, 600);
    rig.line(0, 0, c.width, c.height);
    ASSERT_TRUE(ClickControl(rig.p(), "picset"));
    const PrintScaleForm& shown = rig.p().frmprintset;
    EXPECT_TRUE(shown.visible);
    EXPECT_EQ(shown.Text1.text, c.fitted);
    EXPECT_EQ(shown.Text2.text, c.fitted);
    EXPECT_EQ(rig.p().prnFactor, 1.0f);
    // The view window is the visible one again while the dialog is open.
    EXPECT_EQ(rig.p().viewXMin, -10);
    EXPECT_EQ(rig.p().viewYMax, 580);
  }
}

TEST_F(PrintScaleDialogTest, TheBoxTakesDigitsPointAndMinusOnly) {
  openOn(1200, 0);
  click("Text1");
  EXPECT_EQ(dialog().Text1.text, "");
  type("1,5");
  EXPECT_EQ(dialog().Text1.text, "1.5");
  type("a Z+e/\t");
  EXPECT_EQ(dialog().Text1.text, "1.5");
  type("\b-7.");
  EXPECT_EQ(dialog().Text1.text, "1.-7.");
  EXPECT_TRUE(printer.log.empty()) << "typing never prints";
}

TEST_F(PrintScaleDialogTest, EnterTakesOnlyALargerValue) {
  struct Case {
    const char* typed;
    float factor;
    const char* box;
  } cases[] = {
      {"25", 0.5f, "25"},           // twice the fitted value
      {"12.5", 1, "12.5"},          // the fitted value itself: put back
      {"10", 1, "12.5"},            // smaller
      {"-30", 1, "12.5"},           // negative
      {"", 1, "12.5"},              // empty
      {"-", 1, "12.5"},             // not a number: as an empty box
      {"1-2", 1, "12.5"},
      {"1..2", 1, "12.5"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    test::PrintRig rig;
    rig.line(0, 0, 1200, 0);
    ASSERT_TRUE(ClickControl(rig.p(), "picset"));
    RaiseEvent(rig.p(), "frmprintset.Text1", Event::Click);
    test::TypeKeys(rig.p(), "frmprintset.Text1", std::string(c.typed) + "\r");
    EXPECT_FLOAT_EQ(rig.p().prnFactor, c.factor);
    EXPECT_EQ(rig.p().frmprintset.Text1.text, c.box);
    EXPECT_EQ(rig.p().frmprintset.focus, "Command1");
    EXPECT_TRUE(rig.printer.log.empty()) << "Enter never prints";
  }
}

TEST_F(PrintScaleDialogTest, PrintWithAnEmptyOrSmallerValuePutsTheFittedOneBack) {
  openOn(1200, 0);
  for (const char* typed : {"", "12.4", "1..2"}) {
    SCOPED_TRACE(typed);
    click("Text1");
    type(typed);
    p().prnFactor = 0.25f;
    click("Command1");
    EXPECT_EQ(dialog().Text1.text, "12.5");
    EXPECT_EQ(p().prnFactor, 1.0f);
    EXPECT_EQ(dialog().focus, "Text1");
    EXPECT_TRUE(dialog().visible);
    EXPECT_TRUE(printer.log.empty());
  }
  // A second Print prints at the fitted scale.
  click("Command1");
  EXPECT_EQ(p().prnFactor, 1.0f);
  EXPECT_EQ(printer.documents, 1);
  EXPECT_FALSE(dialog().visible);
}

TEST_F(PrintScaleDialogTest, PrintAtTwiceTheFittedValuePrintsAtHalfSizeCentred) {
  openOn(1200, 0);
  p().stepNo = 2;
  click("Text1");
  type("25");
  click("Command1");
  EXPECT_EQ(p().prnFactor, 0.5f);
  EXPECT_EQ(p().stepNo, 0);
  EXPECT_FLOAT_EQ(p().prnScale, 4.8f);
  ASSERT_EQ(printer.lines.size(), 1u);
  test::expectPagePoint(printer.lines[0].x1, printer.lines[0].y1, 3240, 7920, 0.01f);
  test::expectPagePoint(printer.lines[0].x2, printer.lines[0].y2, 9000, 7920, 0.01f);
  EXPECT_FALSE(dialog().visible);
}

TEST_F(PrintScaleDialogTest, CancelReleasesTheSelectionWithoutPrinting) {
  openOn(1200, 0);
  const int other = line(5, 5, 50, 5);
  click("Text1");
  type("25\r");
  t.canvas.reset();
  click("Command2");
  EXPECT_EQ(p().entStatus[1], Status::On);
  EXPECT_EQ(p().entStatus[other], Status::On);
  EXPECT_EQ(p().prnFactor, 0.5f) << "Cancel keeps the factor";
  EXPECT_FALSE(dialog().visible);
  EXPECT_EQ(p().frmMain.focus, "pic1");
  EXPECT_EQ(t.canvas.clears, 1);
  EXPECT_EQ(t.canvas.opsOfKind(test::CanvasOp::Line).size(), 2u);
  EXPECT_TRUE(printer.log.empty());
}

}  // namespace
}  // namespace tav
