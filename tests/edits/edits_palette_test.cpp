// The Edits palette: arming an edit on the selection, Delete, Deselect All, Cancel and the
// window's close box.
#include <gtest/gtest.h>

#include "database/journal.h"
#include "edits/edit_driver.h"
#include "mainwindow/undo_redo_menu.h"
#include "program/forms.h"

namespace tav {
namespace {

// One row per arming button: the palette button, the function it must make current, the step that
// function starts at, and the prompt that follows the function's name in the main caption.
struct Arming {
  const char* button;
  const char* funcName;
  int firstStep;
  const char* prompt;
};

// Fillet and Concentric Copy start at step 1, every other edit here at step 0; Change, Deselect
// All, Delete and Cancel arm nothing and are checked in their own tests.
const Arming kArming[] = {
    {"Command1", "Break", 0, "(Enter first break point:)"},
    {"Command2", "Trim", 0, "(Click near object to which to trim:)"},
    {"Command3", "Stretch", 0, "(Place window around points to be moved:)"},
    {"Command4", "Copy", 0, "(Enter reference point:)"},
    {"Command5", "Mirror Copy", 0, "(Enter beginning of mirror line:)"},
    {"Command6", "Radial Copy", 0, "(Enter center of rotation:)"},
    {"Command7", "Rotate", 0, "(Enter center of rotation:)"},
    {"Command8", "Move", 0, "(Enter reference point:)"},
    {"Command9", "Scale", 0, "(Enter reference point:)"},
    {"Command11", "Fillet", 1, "(Enter new radius (6) or click near inside of radius:"},
    {"Command13", "Concentric Copy", 1, "(Enter off-set distance:)"},
};

// Returns the caption's text after the marker "Current Function: ", whose 18 characters are
// skipped, so the result is the function name followed by its prompt.
std::string captionEnd(const Program& p) {
  const std::string& c = p.frmMain.caption;
  return c.substr(c.find("Current Function: ") + 18);
}

TEST(EditsPalette, EachArmingButtonMakesItsEditCurrentAtItsFirstStep) {
  for (const Arming& a : kArming) {
    SCOPED_TRACE(a.funcName);
    test::EditDriver d;
    Program& p = d.p();
    p.filletRadius = 72;
    d.line(0, 0, 10, 0);
    d.line(0, 5, 10, 5);
    // The first line is still selected when the button is pressed, so arming must keep it
    // selected, hide the palette and hand focus to the drawing surface "pic1".
    d.palette(a.button);
    EXPECT_EQ(p.funcName, a.funcName);
    EXPECT_EQ(p.lastFunc, "Object Select");
    EXPECT_EQ(p.stepNo, a.firstStep);
    EXPECT_EQ(p.editActive, 1);
    EXPECT_EQ(captionEnd(p), std::string(a.funcName) + a.prompt);
    EXPECT_EQ(p.frmMain.Text3.text, "");
    EXPECT_FALSE(p.frmedit.visible);
    EXPECT_EQ(p.frmMain.focus, "pic1");
    EXPECT_EQ(p.entStatus[1], Status::Sel);
  }
}

// The only line is drawn "on", so the selection is empty; the palette is forced visible and Text3
// is given text so the test shows the refusal still clears Text3 and hides the palette.
TEST(EditsPalette, AnArmingButtonWithNothingSelectedSaysSoAndStillHides) {
  for (const Arming& a : kArming) {
    SCOPED_TRACE(a.funcName);
    test::EditDriver d;
    Program& p = d.p();
    d.line(0, 0, 10, 0, Status::On);
    frmMain::Command20_Click(p);  // Object Select
    p.frmedit.visible = true;
    p.frmMain.Text3.text = "scratch";
    ASSERT_TRUE(d.press(a.button));
    EXPECT_EQ(p.frmMain.entry.text, "Nothing selected!");
    EXPECT_EQ(p.funcName, "Object Select");
    EXPECT_EQ(p.stepNo, 0);
    EXPECT_EQ(p.editActive, 0);
    EXPECT_EQ(p.frmMain.Text3.text, "");
    EXPECT_FALSE(p.frmedit.visible);
  }
}

// The palette's window: its captions in Tab order, a tool window, and Change without a handler
// (shown disabled) until the Change Properties dialog exists.
TEST(EditsPalette, FifteenButtonsInTabOrderEachWithItsHandler) {
  test::EditDriver d;
  const Form& f = d->frmedit;
  EXPECT_EQ(f.caption, "Edits");
  EXPECT_TRUE(f.toolWindow);
  std::vector<std::string> captions;
  // Every control row of the palette is read as a command button, and each one named must have a
  // Click handler registered under "frmedit." plus its name.
  for (const ControlRow& row : f.controls()) captions.push_back(row.as<CommandButton>()->caption);
  EXPECT_EQ(captions, (std::vector<std::string>{"Break", "Trim", "Stretch", "Copy", "Mirror Copy", "Radial Copy",
                                                "Rotate", "Move", "Scale", "Change", "Fillet", "Deselect All",
                                                "Concentric Copy", "Delete", "Cancel"}));
  for (const ControlRow& row : f.controls())
    EXPECT_TRUE(HasHandler("frmedit." + row.name, Event::Click)) << row.name;
}

TEST(EditsPalette, DeleteRemovesTheSelectionInOneGroupThatOneUndoRestores) {
  test::EditDriver d;
  Program& p = d.p();
  // Seven lines go to slots 1 to 7; only k = 1 to 5, slots 2 to 6, are selected, so the lines at
  // slots 1 and 7 stay and are the two still drawn.
  for (int k = 0; k < 7; ++k) d.line(0, float(10 * k), 50, float(10 * k), k >= 1 && k <= 5 ? Status::Sel : Status::On);
  // The drawing is marked saved first, so DrawingChanged afterwards shows that Delete itself
  // marked the change.
  MarkDrawingSaved(p);
  // The group number before Delete: each of the five records must carry it, and the count must
  // move on by exactly one.
  const int group = p.undoGroupNo;
  d.palette("Command14");

  EXPECT_EQ(d.records(), (std::vector<std::pair<int, Status>>{
                             {2, Status::Out}, {3, Status::Out}, {4, Status::Out}, {5, Status::Out}, {6, Status::Out}}));
  for (int k = 0; k < 5; ++k) EXPECT_EQ(p.undoGroup[k], group);
  EXPECT_EQ(p.undoGroupNo, group + 1);
  EXPECT_EQ(p.undoGroups, std::deque<std::int32_t>{group});
  EXPECT_TRUE(DrawingChanged(p));
  EXPECT_EQ(p.funcName, "Object Select");
  EXPECT_FALSE(p.frmedit.visible);
  EXPECT_EQ(d.canvas.opsOfKind(test::CanvasOp::Line).size(), 2u) << "only the two lines left are drawn";

  frmMain::undu_Click(p);
  for (int i = 2; i <= 6; ++i) EXPECT_EQ(p.entStatus[i], Status::On) << i;
}

// Unlike the arming buttons, Delete with nothing selected leaves the palette open and writes no
// record and no group.
TEST(EditsPalette, DeleteWithNothingSelectedKeepsThePaletteOpen) {
  test::EditDriver d;
  Program& p = d.p();
  d.line(0, 0, 10, 0, Status::On);
  frmMain::Command20_Click(p);
  p.frmedit.visible = true;
  d.press("Command14");
  EXPECT_EQ(p.frmMain.entry.text, "Nothing selected!");
  EXPECT_TRUE(p.frmedit.visible);
  EXPECT_EQ(p.undoNext, 0);
  EXPECT_EQ(p.undoGroupNo, 0);
}

TEST(EditsPalette, DeselectAllShowsTheSelectionAgainUnjournalled) {
  test::EditDriver d;
  Program& p = d.p();
  d.line(0, 0, 10, 0);
  d.palette("Command12");
  EXPECT_EQ(p.entStatus[1], Status::On);
  EXPECT_EQ(p.undoNext, 0);
  EXPECT_EQ(p.funcName, "Object Select");
  EXPECT_FALSE(p.frmedit.visible);
  // The first line drawn after Deselect All is in red, the colour add gives every entity, rather
  // than in a selection colour.
  EXPECT_EQ(d.canvas.opsOfKind(test::CanvasOp::Line).at(0).colour, makeRgb(255, 0, 0)) << "redrawn in its colour";
}

// Cancel and the close box keep the selection; the next right click shows the palette again.
TEST(EditsPalette, CancelAndTheCloseBoxKeepTheSelection) {
  for (const char* how : {"Cancel", "close box"}) {
    SCOPED_TRACE(how);
    test::EditDriver d;
    Program& p = d.p();
    d.line(0, 0, 10, 0);
    d.palette("Command13");  // Concentric Copy armed ...
    d.rightClick();          // ... and given up: the selection goes
    // This line, at slot 2, is the selection that Cancel or the close box must keep.
    d.line(0, 5, 10, 5);
    d.palette("Command15");
    if (std::string(how) == "close box") {
      p.frmedit.visible = true;
      int cancel = 0;
      // The Unload handler gets a cancel flag; it stays 0, so the close box is not refused, and
      // the form still ends hidden with the selection kept.
      EXPECT_TRUE(RaiseEvent(p, "frmedit.Form", Event::Unload, cancel));
      EXPECT_EQ(cancel, 0);
    }
    EXPECT_FALSE(p.frmedit.visible);
    EXPECT_EQ(p.entStatus[2], Status::Sel);
    EXPECT_EQ(p.funcName, "Object Select");
    EXPECT_EQ(p.editActive, 0);
    // With the selection kept, a right click in Object Select brings the palette back.
    d.rightClick();
    EXPECT_TRUE(p.frmedit.visible);
  }
}

}  // namespace
}  // namespace tav
