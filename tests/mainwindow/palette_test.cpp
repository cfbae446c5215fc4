/*
 * Drives the main form's palette through ClickControl and checks what each button leaves in the
 * program: current function and step, focus, window caption, snap registers, rubber band,
 * half-made window and selection. Each test starts from a fresh TestProgram on which Form_Load has
 * run, so Line is current at step 0 unless the test changes it. addEntity and journal write
 * straight into the entity table and the undo journal, so Select Last can be tested without
 * drawing anything.
 */
#include <gtest/gtest.h>

#include "engine/surface_events.h"
#include "mainwindow/main_events.h"
#include "support/test_program.h"

namespace tav {
namespace {

struct PaletteTest : ::testing::Test {
  test::TestProgram t;
  MainForm& f = t->frmMain;
  // Form_Load runs in the constructor, before the test body sets any field.
  PaletteTest() { frmMain::Form_Load(t.p()); }
  // ASSERT stops the test when the name has no handler, so a missing handler cannot pass as a
  // button that does nothing.
  void click(const std::string& name) { ASSERT_TRUE(ClickControl(t.p(), name)) << name; }
  // Puts an entity of a type and status into the next slot.
  int addEntity(int type, Status status) {
    // Uses entCount as the slot before raising it, so entities fill consecutive slots from the
    // current count.
    const int i = t->entCount++;
    t->entType[i] = EntityType(type);
    t->entStatus[i] = status;
    return i;
  }
  // One journal record in the group being recorded.
  void journal(int entity, Status state) {
    // undoNext is not wrapped here; a test that passes the ring's end wraps it itself.
    const int k = t->undoNext++;
    t->undoEnt[k] = entity;
    t->undoState[k] = state;
    // Every record written before the next closeGroup shares this group number, which is how the
    // records of one group are found.
    t->undoGroup[k] = t->undoGroupNo;
  }
  void closeGroup() { ++t->undoGroupNo; }
};

struct FunctionButton {
  const char* name;
  const char* caption;
  const char* function;
  // True when the click hands focus to the drawing surface pic1; false when focus stays on the
  // button.
  bool surfaceFocus;
};

TEST_F(PaletteTest, FunctionButtonsMakeTheirFunctionCurrentAtStepZero) {
  const FunctionButton cases[] = {
      {"Command1", "LI", "Line", true},
      {"Command2", "C2", "2pt. Circle", true},
      {"Command3", "C3", "3pt. Circle", true},
      {"Command4", "A2", "2pt. Arc", true},
      {"Command5", "A3", "3pt. Arc", false},
      {"Command6", "CV", "Curve", false},
      {"Command7", "EL", "Ellipse", false},
      {"Command8", "PT", "Point", false},
      {"Command9", "PO", "Polygon", true},
      {"Command11", "OD", "Ortho Dimension", true},
      {"Command12", "RD", "Radial Dimension", true},
      {"Command13", "AD", "Angular Dimension", true},
      {"Command14", "LE", "Leader", true},
      {"Command15", "TP", "Place Text", true},
      {"Command16", "TE", "Text Edit", true},
      {"Command18", "WF", "Window Select Filtered", true},
      {"Command19", "WS", "Window Select", true},
      {"Command20", "OS", "Object Select", true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(f.button(c.name).caption, c.caption);
    // Step 2, another focus and a zero restore count are set before every case, so each click is
    // seen to reset them itself.
    t->stepNo = 2;
    f.focus = "angle";
    t.canvas.restores = 0;
    click(c.name);
    EXPECT_EQ(t->funcName, c.function);
    EXPECT_EQ(t->lastFunc, c.function);
    EXPECT_EQ(t->stepNo, 0);
    EXPECT_EQ(t.canvas.restores, 1);  // the old rubber band is wiped
    EXPECT_EQ(f.focus, c.surfaceFocus ? "pic1" : c.name);
    EXPECT_NE(f.caption.find("Current Function: " + std::string(c.function)), std::string::npos);
  }
}

TEST_F(PaletteTest, LineDuringALineDropsItsPoints) {
  t->stepNo = 1;
  t.canvas.line(0, 0, 50, 50);  // the rubber band
  click("Command1");
  EXPECT_EQ(t->stepNo, 0);
  // The restore wipes the rubber band, so no canvas operation is left, and the caption shows the
  // Line prompt for step 0.
  EXPECT_TRUE(t.canvas.ops.empty());
  EXPECT_EQ(f.caption,
            "Tavolin 4.00    Drawing Name: untitled.zkd    Current Function: Line(Enter beginning point of line:)");
}

TEST_F(PaletteTest, ButtonsResetTheirOwnRegisters) {
  f.calc.text = "12";
  click("Command9");
  EXPECT_EQ(f.calc.text, "");

  t->ptSnapped = 1;
  click("Command11");
  EXPECT_EQ(t->ptSnapped, 0);
  t->ptSnapped = 1;
  click("Command13");
  EXPECT_EQ(t->ptSnapped, 0);

  t->typedCount = 5;
  f.Text3.text = "old";
  t->workAngleA = 1.5;
  click("Command14");
  EXPECT_EQ(t->typedCount, 0);
  EXPECT_EQ(f.Text3.text, "");
  EXPECT_EQ(t->workAngleA, 0);

  t->typedCount = 5;
  click("Command15");
  EXPECT_EQ(t->typedCount, 0);
  // Text Edit sets typedCount to 1 instead of clearing it, unlike Place Text just before.
  click("Command16");
  EXPECT_EQ(t->typedCount, 1);
}

TEST_F(PaletteTest, FunctionButtonsLeaveSnapsAlone) {
  // Function buttons keep whichever snap is armed; only the snap buttons change it.
  f.snapbox.text = "so";
  f.snaplab.caption = "Snap Object is on:";
  click("Command2");
  EXPECT_EQ(f.snapbox.text, "so");
  EXPECT_EQ(f.snaplab.caption, "Snap Object is on:");
}

TEST_F(PaletteTest, AWindowBegunInOneFunctionIsDroppedByTheNextFunctionButton) {
  click("Command19");
  // Button 1 at (10, 20) gives the window its first corner, counted in winCount.
  frmMain::pic1_MouseDown(t.p(), 1, 0, 10, 20);
  ASSERT_EQ(t->winCount, 1);
  click("Command1");
  // Another function and then Window Select again drop the half-made window, so winCount is back
  // to 0.
  click("Command19");
  EXPECT_EQ(t->winCount, 0);
  frmMain::pic1_MouseDown(t.p(), 1, 0, 300, 400);  // a first corner again, not the second
  EXPECT_EQ(t->winCount, 1);
  EXPECT_EQ(t->winX1, 300);
  EXPECT_EQ(t->winY1, 400);
}

TEST_F(PaletteTest, ObjectSelectAsksForTheRightClick) {
  for (const char* button : {"Command20", "Command19", "Command18"}) {
    // Line comes first each time, so the prompt is seen to come from the select button, not left
    // over.
    click("Command1");
    click(button);
    EXPECT_EQ(f.entry.text, "Right click to display edits:") << button;
  }
}

TEST_F(PaletteTest, SelectionSurvivesObjectSelectButNotLine) {
  const int e = addEntity(1, Status::Sel);
  click("Command19");
  click("Command20");
  // Moving between the two select functions keeps the selection; Line puts the entity back to On.
  EXPECT_EQ(t->entStatus[e], Status::Sel);
  click("Command1");
  EXPECT_EQ(t->entStatus[e], Status::On);
}

struct SnapCase {
  const char* button;
  const char* caption;
  const char* code;
  const char* label;
};

TEST_F(PaletteTest, SnapButtonsArmOneSnapWithoutChangingTheFunction) {
  const SnapCase cases[] = {
      {"Command35", "SP", "sp", "Snap Point is on:"},
      {"Command36", "SO", "so", "Snap Object is on:"},
      {"Command21", "SM", "sm", "Snap Midpoint is on:"},
      {"Command37", "SI", "si", "Snap Intersection is on:"},
      {"Command38", "SF", "sf", "Snap Percentage is on:"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.button);
    EXPECT_EQ(f.button(c.button).caption, c.caption);
    // Label and focus are set to other values before each click so the button is seen to overwrite
    // them, while funcName and stepNo must stay Line and 0.
    f.snaplab.caption = "Zoom Window is on:";
    f.focus = "Command1";
    click(c.button);
    EXPECT_EQ(f.snapbox.text, c.code);
    EXPECT_EQ(f.snaplab.caption, c.label);
    EXPECT_EQ(t->funcName, "Line");
    EXPECT_EQ(t->stepNo, 0);
    EXPECT_EQ(f.focus, "pic1");
  }
}

TEST_F(PaletteTest, PerpendicularSnapNeedsAPointAlreadyGiven) {
  f.snaplab.caption = "Snap Point is on:";
  f.snapbox.text = "sp";
  // At step 0 no point is given yet, so sp stays armed and only focus moves to the surface.
  click("Command39");
  EXPECT_EQ(f.snapbox.text, "sp");
  EXPECT_EQ(f.snaplab.caption, "Snap Point is on:");
  EXPECT_EQ(f.focus, "pic1");

  // Blank Line at step 1 refuses the snap too; Line at step 1 arms sn.
  t->funcName = "Blank Line";
  t->stepNo = 1;
  click("Command39");
  EXPECT_EQ(f.snapbox.text, "sp");

  t->funcName = "Line";
  click("Command39");
  EXPECT_EQ(f.snapbox.text, "sn");
  EXPECT_EQ(f.snaplab.caption, "Snap Perpendicular is on:");
}

TEST_F(PaletteTest, TangentSnapNeedsACircleOrArcInTheTable) {
  t->stepNo = 1;
  // With only a type 1 entity in the table the tangent snap is not armed.
  addEntity(1, Status::On);
  click("Command40");
  EXPECT_EQ(f.snapbox.text, "");

  addEntity(3, Status::Out);  // a deleted arc still counts
  t->funcName = "Blank Line";
  click("Command40");
  EXPECT_EQ(f.snapbox.text, "");
  t->funcName = "Line";
  click("Command40");
  EXPECT_EQ(f.snapbox.text, "st");
  EXPECT_EQ(f.snaplab.caption, "Snap Tangent is on:");

  // At step 0 the snap is refused although the table now holds the type 3 entity.
  t->stepNo = 0;
  f.snapbox.text.clear();
  click("Command40");
  EXPECT_EQ(f.snapbox.text, "");
}

TEST_F(PaletteTest, SelectLastSelectsTheShownEntitiesOfTheLastGroup) {
  const int older = addEntity(1, Status::On);
  journal(older, Status::On);
  closeGroup();
  const int made = addEntity(1, Status::On);
  const int hidden = addEntity(1, Status::Off);
  const int removed = addEntity(1, Status::Out);
  const int replaced = addEntity(1, Status::On);
  // Only the second group is the last one. made is journaled On and still On, so it is the one
  // entity selected; hidden is Off now, removed is Out now, replaced was journaled Out, and older
  // belongs to the earlier group.
  journal(made, Status::On);
  journal(hidden, Status::On);
  journal(removed, Status::On);
  journal(replaced, Status::Out);
  closeGroup();
  // Take count before the click, to show that the click redraws.
  const int takes = t.canvas.takes;

  click("Command17");
  EXPECT_EQ(t->entStatus[made], Status::Sel);
  EXPECT_EQ(t->entStatus[older], Status::On);
  EXPECT_EQ(t->entStatus[hidden], Status::Off);  // a hidden layer's entity is never selected
  EXPECT_EQ(t->entStatus[removed], Status::Out);
  EXPECT_EQ(t->entStatus[replaced], Status::On);
  EXPECT_GT(t.canvas.takes, takes);  // redrawn with the selection
  EXPECT_EQ(t->funcName, "Object Select");
  EXPECT_EQ(t->lastFunc, "Object Select");
  EXPECT_EQ(f.entry.text, "Right click to display edits:");
}

TEST_F(PaletteTest, SelectLastIgnoresRecordsOutsideTheDrawing) {
  const int made = addEntity(1, Status::On);
  journal(made, Status::On);
  journal(0, Status::On);     // the header slot
  journal(500, Status::On);   // beyond entCount
  journal(-3, Status::On);
  closeGroup();
  // Slot 500 is set On so the test shows the out-of-range record is skipped, not merely that the
  // slot was empty.
  t->entStatus[500] = Status::On;
  click("Command17");
  EXPECT_EQ(t->entStatus[made], Status::Sel);
  EXPECT_EQ(t->entStatus[0], Status::Empty);
  EXPECT_EQ(t->entStatus[500], Status::On);
}

TEST_F(PaletteTest, SelectLastFindsTheWholeGroupWhereItRunsOverTheEndOfTheRing) {
  // With undoNext at kJournalRing - 2, the four records land at kJournalRing - 2, kJournalRing -
  // 1, 0 and 1, leaving undoNext at 2, so the last group straddles the end of the ring.
  t->undoWrapped = true;
  t->undoNext = kJournalRing - 2;
  int made[4];
  for (int& e : made) {
    e = addEntity(1, Status::On);
    journal(e, Status::On);
    // journal does not wrap, so the index is wrapped after each record.
    t->undoNext %= kJournalRing;
  }
  closeGroup();
  ASSERT_EQ(t->undoNext, 2);
  click("Command17");
  for (int e : made) EXPECT_EQ(t->entStatus[e], Status::Sel) << e;
}

TEST_F(PaletteTest, SelectLastOnAFreshDrawingSelectsNothing) {
  // An empty journal still switches to Object Select and shows its prompt.
  click("Command17");
  EXPECT_EQ(t->funcName, "Object Select");
  EXPECT_EQ(f.entry.text, "Right click to display edits:");
}

TEST_F(PaletteTest, MultipleLinesWithoutStylesGivesTheSurfaceTheKeys) {
  f.focus = "Command10";
  // Clicked with focus on the button itself: the function stays Line, focus moves to pic1, and
  // Label3 reads Set Working Layer.
  click("Command10");
  EXPECT_EQ(f.focus, "pic1");
  EXPECT_EQ(t->funcName, "Line");
  EXPECT_EQ(f.Label3.caption, "Set Working Layer");
}

TEST_F(PaletteTest, OrthoToggleSwitchesItsCaption) {
  // Each click flips the caption: the first gives Ortho/Off, the second Ortho/On again.
  click("freecurs");
  EXPECT_EQ(f.freecurs.caption, "Ortho/Off");
  click("freecurs");
  EXPECT_EQ(f.freecurs.caption, "Ortho/On");
}

TEST_F(PaletteTest, EveryPaletteButtonHasItsCaptionAndToolTip) {
  // Thirty palette buttons; each must have a two-character caption, a non-empty tooltip and a 495
  // by 255 size.
  EXPECT_EQ(f.buttons.size(), 30u);
  EXPECT_EQ(f.button("Command3").toolTip, "Place 3pt. circle");
  EXPECT_EQ(f.button("Command17").toolTip, "Select Last(Last objects created).");
  EXPECT_EQ(f.button("Command14").toolTip, "Place leader(pointer).");
  EXPECT_EQ(f.button("Command42").caption, "ZA");
  EXPECT_EQ(f.freecurs.toolTip, "Toggle ortho confine on/off.");
  EXPECT_EQ(f.blank.toolTip, "Toggle blank line on/off.");
  for (const auto& [name, b] : f.buttons) {
    EXPECT_EQ(b.caption.size(), 2u) << name;
    EXPECT_FALSE(b.toolTip.empty()) << name;
    EXPECT_EQ(b.geo.width, 495) << name;
    EXPECT_EQ(b.geo.height, 255) << name;
  }
}

}  // namespace
}  // namespace tav
