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

// The scale typed with another keyboard's digits, or committed by an input method, is the
// number shown: full-width digits and anthy's full stop print at 1:24.5.
TEST_F(PrintScaleDialogTest, TheBoxTakesTheDigitsOfAnyKeyboard) {
  openOn(1200, 0);  // fitted at 12.5
  for (const bool committed : {false, true}) {
    SCOPED_TRACE(committed ? "committed" : "typed");
    click("Text1");
    if (committed)
      PasteText(p(), "frmprintset.Text1", "２４。５");
    else
      type("２４．５");
    EXPECT_EQ(dialog().Text1.text, "24.5");
    type("\r");
    EXPECT_FLOAT_EQ(p().prnFactor, 12.5f / 24.5f);
  }
  click("Text1");
  type("ｘ");
  EXPECT_EQ(dialog().Text1.text, "");
  EXPECT_EQ(p().frmMain.entry.text, "Not a number!");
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

// Print reads the box as it stands and fits the selection as it is at the press: a value at
// least that fit prints at exactly 1:N; one below it but at least the value shown puts the fit
// in both boxes and prints nothing. A line 1200 long fits at 12.5, one 2400 long at 25, one 600
// long at 6.25.
TEST_F(PrintScaleDialogTest, PrintActsOnTheBoxAndTheSelectionAsTheyAreWhenPressed) {
  enum class Selection { AsShown, Grown, Shrunk };
  struct Case {
    const char* name;
    const char* typed;  // into the emptied box, "" for a box left alone
    Selection selection;
    float printedAt;  // 0: nothing printed, the fit put in the boxes
  } cases[] = {
      {"typed without Enter", "20", Selection::AsShown, 20},
      {"typed with Enter", "20\r", Selection::AsShown, 20},
      {"a larger value, the selection grown", "30", Selection::Grown, 30},
      {"a value that no longer fits", "20\r", Selection::Grown, 0},
      {"the box left alone, the selection grown", "", Selection::Grown, 0},
      {"the box left alone, the selection shrunk", "", Selection::Shrunk, 12.5f},
      {"a value below the one shown that fits now", "8", Selection::Shrunk, 8},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    test::PrintRig rig;
    Program& q = rig.p();
    const int shown = rig.line(0, 0, 1200, 0);
    const int longer = rig.line(0, 100, 2400, 100, 0);
    q.entStatus[longer] = Status::On;
    ASSERT_TRUE(ClickControl(q, "picset"));
    if (*c.typed) {
      RaiseEvent(q, "frmprintset.Text1", Event::Click);
      test::TypeKeys(q, "frmprintset.Text1", c.typed);
    }
    if (c.selection == Selection::Grown) q.entStatus[longer] = Status::Sel;
    if (c.selection == Selection::Shrunk) q.entStatus[shown] = Status::On, rig.line(0, 200, 600, 200);
    RaiseEvent(q, "frmprintset.Command1", Event::Click);
    if (c.printedAt > 0) {
      EXPECT_EQ(rig.printer.documents, 1);
      EXPECT_NEAR(q.prnScale, 120 / c.printedAt, 120 / c.printedAt * 1e-6) << "twips per drawing unit";
      EXPECT_FALSE(q.frmprintset.visible);
      continue;
    }
    EXPECT_EQ(rig.printer.documents, 0);
    EXPECT_EQ(q.frmprintset.Text1.text, "25");
    EXPECT_EQ(q.frmprintset.Text2.text, "25");
    EXPECT_EQ(q.frmprintset.focus, "Command1");
    EXPECT_EQ(q.frmMain.entry.text, "The scale was set to fit the page.");
    RaiseEvent(q, "frmprintset.Command1", Event::Click);
    EXPECT_EQ(rig.printer.documents, 1) << "the second press prints at the fit";
    EXPECT_EQ(q.prnFactor, 1.0f);
  }
}

// A fit whose seven digits read back a little below it (a line 1001 long fits at 10.427083,
// shown as 10.42708) still prints from the box as shown, at the fit.
TEST_F(PrintScaleDialogTest, AFitShownRoundedDownStillPrints) {
  openOn(1001, 0);
  EXPECT_EQ(dialog().Text1.text, "10.42708");
  click("Command1");
  EXPECT_EQ(printer.documents, 1);
  EXPECT_EQ(p().prnFactor, 1.0f);
}

// Printer Setup while the dialog is open fits the page it chose: a box the user left alone takes
// the new value; a value the user typed stays, and Enter and Print compare it with the new fit.
TEST_F(PrintScaleDialogTest, PrinterSetupFitsTheNewPageAndKeepsAValueTyped) {
  for (const bool typed : {false, true}) {
    SCOPED_TRACE(typed ? "a value typed" : "the box left alone");
    test::PrintRig rig;
    Program& q = rig.p();
    rig.line(0, 0, 1200, 0);
    ASSERT_TRUE(ClickControl(q, "picset"));
    if (typed) test::TypeKeys(q, "frmprintset.Text1", "0");  // 12.50, at the caret
    std::swap(rig.printer.pageWidth, rig.printer.pageHeight);
    ASSERT_TRUE(ClickControl(q, "prtstp"));
    EXPECT_EQ(q.frmprintset.Text2.text, "9.523809");  // 100 inches on 10.5
    EXPECT_EQ(q.frmprintset.Text1.text, typed ? "12.50" : "9.523809");
  }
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
