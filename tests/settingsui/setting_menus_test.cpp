/*
 * Clicks the colour, line-style, units, dimension, tolerance, text and font menu entries through a
 * SettingsFixture and checks the setting each one stores in Program, the check marks of its group,
 * the settings box and the focus. The size entries start one-step functions whose caption prompt
 * shows the current size in the chosen units, and those functions wait while another function is
 * between its clicks.
 */
#include "engine/surface_events.h"
#include "settings_fixture.h"

namespace tav {
namespace {

using SettingMenus = test::SettingsFixture;

TEST_F(SettingMenus, AColourEntrySetsTheBoxAndTheCurrentColour) {
  p.frmMain.focus = "List1";
  click("lw8");
  // 33023 is 255 + 128 × 256, so red sits in the low byte and green in the next one.
  EXPECT_EQ(p.curColour, 33023) << "6:Brown is red 255, green 128, blue 0";
  EXPECT_EQ(p.frmMain.setts.foreColour, 33023);
  EXPECT_EQ(p.frmMain.focus, "pic1");
  click("lw3");
  EXPECT_EQ(p.curColour, 0xFF0000);
  click("lw10");
  EXPECT_EQ(p.curColour, 0xFFFFFF);
}

TEST_F(SettingMenus, ALineStyleEntrySetsTheBoxTextAndTheCurrentStyle) {
  click("ls7");
  EXPECT_EQ(p.curStyle, 4);
  EXPECT_EQ(p.frmMain.setts.text, "Dash-Dot-Dot");
  click("ls4");
  EXPECT_EQ(p.curStyle, 1);
  EXPECT_EQ(p.frmMain.setts.text, "Dash");
}

// A colour chosen between the clicks of a line reaches the line that is being drawn.
TEST_F(SettingMenus, AColourChosenBetweenTheClicksOfALineColoursThatLine) {
  // The first click starts a Line; the colour chosen before the second click is stored with that
  // line, which lands in slot 1 as entCount reaches 2.
  frmMain::pic1_MouseDown(p, 1, 0, 10, 10);
  click("lw6");
  frmMain::pic1_MouseDown(p, 1, 0, 60, 10);
  ASSERT_EQ(p.entCount, 2);
  EXPECT_EQ(p.entColour[1], makeRgb(255, 0, 0));
}

TEST_F(SettingMenus, DisplayUnitsKeepOneCheckMarkAndTheSeparatorOfTheBoxes) {
  const auto checked = [this] {
    std::string marks;
    for (const char* e : {"num1", "num2", "num3", "num4", "num5"}) marks += p.frmMain.menu(e).checked ? '1' : '0';
    return marks;
  };
  click("num5");
  // num5 and num4 both set the br style and differ only in decimalComma, which also switches the
  // separator shown in the angle box.
  EXPECT_EQ(p.numStyle, "br");
  EXPECT_EQ(p.decimalComma, 1);
  EXPECT_EQ(checked(), "00001");
  EXPECT_EQ(p.frmMain.angle.text, "000,000");
  click("num4");
  EXPECT_EQ(p.numStyle, "br");
  EXPECT_EQ(p.decimalComma, 0);
  EXPECT_EQ(checked(), "00010");
  EXPECT_EQ(p.frmMain.angle.text, "000.000");
  click("num2");
  EXPECT_EQ(p.numStyle, "2f");
  EXPECT_EQ(checked(), "01000");
}

TEST_F(SettingMenus, CheckMarkGroupsFollowTheirSetting) {
  struct Case {
    const char* entry;
    std::vector<const char*> group;
    const char* markedEntry;
  } cases[] = {
      {"dim3", {"dim3", "dim4", "dim5"}, "dim3"},
      {"dim4", {"dim3", "dim4", "dim5"}, "dim4"},
      {"dtol6", {"dtol2", "dtol3", "dtol4", "dtol5", "dtol6"}, "dtol6"},
      {"dtol2", {"dtol2", "dtol3", "dtol4", "dtol5", "dtol6"}, "dtol2"},
      {"tk8", {"tk7", "tk8", "tk9"}, "tk8"},
      {"tk9", {"tk7", "tk8", "tk9"}, "tk9"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.entry);
    click(c.entry);
    for (const char* e : c.group) EXPECT_EQ(p.frmMain.menu(e).checked, std::string(e) == c.markedEntry) << e;
  }
  // The values checked after the loop are those of each group's last click: dim4, dtol2 and tk9.
  EXPECT_EQ(p.dimStyle, 2);
  EXPECT_EQ(p.numTolerance, 0.25f);
  EXPECT_EQ(p.textJust, 1) << "right justification is 1";
  click("tk8");
  EXPECT_EQ(p.textJust, 2) << "centre is 2";
  click("dim3");
  EXPECT_EQ(p.dimStyle, 3);
  click("dtol6");
  // 0.015625 is 1/64, just as the 0.25 from dtol2 is 1/4.
  EXPECT_EQ(p.numTolerance, 0.015625f);
}

// The size functions show the size in inches, or in centimetres of the exact inch in metric.
TEST_F(SettingMenus, SizeFunctionsShowTheCurrentSizeInThePrompt) {
  // A stored 48 shows as 4.000 under num1 and num2, at 12 units to the inch, and as 4 × 2.54 =
  // 10.160 under num4 and num5, the last with a comma; text sizes 6 and 30 give .500 and 2.500.
  struct Case {
    const char* entry;
    float size;
    const char* unitEntry;
    const char* function;
    const char* prompt;
  } cases[] = {
      {"dim7", 48, "num1", "Arrow Size", "(Current arrow size is (4.000) Enter new arrow size:"},
      {"dim7", 48, "num2", "Arrow Size", "(Current arrow size is (4.000) Enter new arrow size:"},
      {"dim7", 48, "num4", "Arrow Size", "(Current arrow size is (10.160) Enter new arrow size:"},
      {"dim7", 48, "num5", "Arrow Size", "(Current arrow size is (10,160) Enter new arrow size:"},
      {"tk3", 6, "num1", "Text Size", "(Current text size is (.500) Enter new text size:"},
      {"tk3", 30, "num3", "Text Size", "(Current text size is (2.500) Enter new text size:"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.entry) + " " + c.unitEntry);
    p.funcName = p.lastFunc = "Line";
    p.stepNo = 0;
    p.arrowSize = p.textSize = c.size;
    click(c.unitEntry);
    // Text left in the entry box is cleared when the size function starts.
    p.frmMain.entry.text = "typed";
    click(c.entry);
    EXPECT_EQ(p.funcName, c.function);
    EXPECT_EQ(p.lastFunc, "Line");
    EXPECT_EQ(p.stepNo, 1);
    EXPECT_EQ(p.frmMain.caption,
              std::string("Tavolin 4.00    Drawing Name: untitled.zkd    Current Function: ") + c.function + c.prompt);
    EXPECT_EQ(p.frmMain.entry.text, "");
    EXPECT_EQ(p.frmMain.focus, "entry");
  }
}

// Between the two clicks of a line the one-step functions leave the line alone.
TEST_F(SettingMenus, OneStepFunctionsWaitWhileAFunctionIsBetweenItsClicks) {
  for (const char* entry : {"dim7", "tk3", "dim11"}) {
    SCOPED_TRACE(entry);
    p.funcName = p.lastFunc = "Line";
    p.stepNo = 1;
    p.frmMain.focus = "List1";
    click(entry);
    EXPECT_EQ(p.funcName, "Line");
    EXPECT_EQ(p.stepNo, 1);
    EXPECT_EQ(p.frmMain.focus, "pic1");
  }
  // With no step taken, dim11 starts Move Dimension Text at step 0 and keeps Line as the last
  // function, unlike the size entries, which go to step 1.
  p.stepNo = 0;
  click("dim11");
  EXPECT_EQ(p.funcName, "Move Dimension Text");
  EXPECT_EQ(p.lastFunc, "Line");
  EXPECT_EQ(p.stepNo, 0);
}

TEST_F(SettingMenus, FontTakesTheChosenFamilyAndCancelKeepsTheFont) {
  t.desktop.fontAnswer = FontChoice{.face = "Courier", .size = 30, .underline = true};
  p.frmMain.focus = "List1";
  click("tk5");
  EXPECT_EQ(p.textFont, "Courier");
  EXPECT_EQ(p.frmMain.setts.fontName, "Courier");
  EXPECT_EQ(p.frmMain.pic1.fontName, "Courier");
  EXPECT_EQ(p.frmMain.focus, "List1") << "the focus is not moved";

  // An empty font answer stands for a cancelled dialog, which leaves both the font and the
  // settings box as they were.
  t.desktop.fontAnswer.reset();
  click("tk5");
  EXPECT_EQ(p.textFont, "Courier");
  EXPECT_EQ(p.frmMain.setts.fontName, "Courier");
}

TEST_F(SettingMenus, UnderlinedTextTurnsItsOwnMarkOnAndOff) {
  click("tk12");
  EXPECT_TRUE(p.frmMain.menu("tk12").checked);
  click("tk12");
  EXPECT_FALSE(p.frmMain.menu("tk12").checked);
}

TEST_F(SettingMenus, LeavingTheSelectionListShowsTheTextFontInTheSettingsBox) {
  p.textFont = "Courier";
  p.frmMain.setts.fontName = "Arial";
  // Losing the list's focus copies textFont into the settings box even when the box shows another
  // font.
  RaiseEvent(p, "frmMain.List1", Event::LostFocus);
  EXPECT_EQ(p.frmMain.setts.fontName, "Courier");
}

}  // namespace
}  // namespace tav
