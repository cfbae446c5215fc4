/*
 * Exercises typing on the surface and Text Edit through TypingBench. pick() loads slot 1 with a
 * known entity, installs showEdited as the Text Edit text procedure and starts the function at
 * step 1. Typed keys then change the working text, and Enter stores an edited copy. The tests
 * cover which keys start the entry line, which fields each type carries into the copy, the new
 * text's position and width, the undo group, and the cases where keys change nothing.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "database/entity_store.h"
#include "database/journal.h"
#include "engine/edited_text.h"
#include "engine/text_typing.h"
#include "engine/typed_text.h"
#include "engine/value_keys.h"
#include "mainwindow/undo_redo_menu.h"

namespace tav {
namespace {

// Stand-in for the Text Edit drawing: the new text's drawing position is computed as (7, 9).
void showEdited(Program& p) {
  // The copy takes this point as its position: the long-text test expects entX1, entY1 of 7, 9.
  p.ptX[1] = 7, p.ptY[1] = 9;
  p.canvas().textOut(7, 9, p.frmMain.Text3.text, DeviceFont{});
}

struct TypingBench : test::TextTyping {
  // Text Edit of one entity at slot 1, picked and loaded as the Text Edit click leaves it.
  void pick(int type, const std::string& text) {
    // An entity count of 2 makes the picked entity the last one, so the copy that Enter stores
    // lands in slot 2.
    p.entCount = 2;
    p.entType[1] = EntityType(type);
    p.entStatus[1] = Status::Sel;
    p.entText[1] = text;
    // Each field gets a distinct value, so a test can tell which fields a type's copy takes over
    // and which stay 0.
    p.entX1[1] = 1, p.entY1[1] = 2, p.entX2[1] = 3, p.entY2[1] = 4, p.entX3[1] = 5;
    p.entY3[1] = 6, p.entX4[1] = 7, p.entY4[1] = 8, p.entX5[1] = 9, p.entY5[1] = 10;
    p.entTermStyle[1] = 2, p.entArrowSize[1] = 36, p.entRadius[1] = 11;
    p.entAngle1[1] = 30, p.entAngle2[1] = 1.5, p.entAngle3[1] = 2.5;
    p.entFont[1] = "Arial", p.entLayer[1] = 3, p.entColour[1] = makeRgb(1, 2, 3), p.entStyle[1] = 4;
    drawTextWith("Text Edit", showEdited);
    start("Text Edit", 1);
    p.editIndex = 1;
    // A 120-character text leaves typedCount at 99, and letters typed past that are refused.
    LoadTypedText(p, text);
  }
};

struct TypedTextTest : ::testing::Test, TypingBench {};
using TextEditTest = TypedTextTest;

TEST_F(TypedTextTest, TheFirstKeyOnTheSurfaceStartsTheEntryLineWhereTheFunctionTakesAValue) {
  struct Case {
    const char* func;
    int step;
    int blankCount;
    int key;
    const char* entry;  // the entry line afterwards ("msg": left as it was)
  } cases[] = {
      {"Create Hatch", 0, 0, 'W', "W"},  {"Create Hatch", 0, 0, 9, "msg"},  // Tab starts nothing
      {"Fillet", 1, 0, 'r', "r"},        {"Polygon", 0, 0, '5', "5"},       {"Polygon", 0, 0, 'x', kNotANumber},
      {"Polygon", 1, 0, ',', "."},       {"Line", 1, 0, ',', "."},          {"Line", 1, 0, '+', "msg"},
      {"Line", 1, 0, '\'', "'"},         {"Line", 1, 0, '-', "-"},          {"Line", 1, 0, 'x', kNotANumber},
      {"Line", 0, 0, '5', "msg"},        {"Blank Line", 0, 0, '5', "msg"},  {"Blank Line", 0, 1, '5', "5"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.func) + " step " + std::to_string(c.step) + " key " + std::to_string(c.key));
    start(c.func, c.step);
    p.blankCount = std::int16_t(c.blankCount);
    // "msg" marks the entry line as untouched. With either "msg" or kNotANumber the focus stays on
    // pic1, so neither counts as a start.
    p.frmMain.entry.text = "msg";
    p.frmMain.focus = "pic1";
    // A comma is taken as a decimal point. Line at step 0, and Blank Line with a blank count of 0,
    // both ignore a digit.
    d.key(c.key);
    EXPECT_EQ(p.frmMain.entry.text, c.entry);
    const bool started = std::string(c.entry) != "msg" && std::string(c.entry) != kNotANumber;
    EXPECT_EQ(p.frmMain.focus, started ? "entry" : "pic1");
    if (started) {
      EXPECT_EQ(p.frmMain.entry.selStart, 1);
    }
  }
}

TEST_F(TextEditTest, EditingAnOrthoDimensionKeepsItsGeometryAndOneUndoBringsTheOldTextBack) {
  pick(7, "10'");
  // Three backspaces clear 10', then 12' is typed, and the shown text is read off the canvas
  // before Enter.
  d.type("\b\b\b12'");
  EXPECT_EQ(shownTexts(), (std::vector<std::string>{"12'"}));
  d.type("\r");

  // The original in slot 1 is marked Out rather than overwritten, so undo can swap the two back.
  ASSERT_EQ(p.entCount, 3);
  EXPECT_EQ(p.entType[2], EntityType::OrthoDimension);
  EXPECT_EQ(p.entText[2], "12'");
  EXPECT_EQ((std::vector<float>{p.entX1[2], p.entY1[2], p.entX2[2], p.entY2[2], p.entX3[2], p.entY3[2], p.entX4[2],
                                p.entY4[2], p.entX5[2], p.entY5[2]}),
            (std::vector<float>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10}));
  EXPECT_EQ(p.entTermStyle[2], 2);
  EXPECT_EQ(p.entArrowSize[2], 36);
  EXPECT_EQ(p.entStyle[2], 0);
  EXPECT_EQ(p.entRadius[2], 0);  // not a field of this type: not copied
  EXPECT_EQ(p.entStatus[1], Status::Out);
  EXPECT_EQ(p.entStatus[2], Status::On);
  // Both undo records share one group, so one undu_Click restores slot 1 and removes slot 2.
  ASSERT_EQ(p.undoNext, 2);
  EXPECT_EQ(p.undoGroup[0], p.undoGroup[1]);
  EXPECT_EQ(p.stepNo, 0);
  EXPECT_EQ(p.editIndex, -1);
  EXPECT_EQ(p.typedCount, 0);

  frmMain::undu_Click(p);
  EXPECT_EQ(p.entStatus[1], Status::On);
  EXPECT_EQ(p.entStatus[2], Status::Out);
}

TEST_F(TextEditTest, EachTypeKeepsItsOwnFields) {
  // A leader has no fourth point; an angular dimension keeps its arc and its style field.
  struct Case {
    int type;
    float x4, radius;
    double angle3;
    int style;
  } cases[] = {{8, 7, 0, 0, 0}, {9, 0, 0, 0, 0}, {10, 7, 11, 2.5, 4}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.type);
    TypingBench fixture;
    fixture.pick(c.type, "A");
    fixture.d.type("B\r");
    const Program& q = fixture.p;
    EXPECT_EQ(TypeNumber(q.entType[2]), c.type);
    EXPECT_EQ(q.entText[2], "AB");
    EXPECT_EQ(q.entX4[2], c.x4);
    EXPECT_EQ(q.entX5[2], 9);
    EXPECT_EQ(q.entRadius[2], c.radius);
    EXPECT_EQ(q.entAngle2[2], 1.5);
    EXPECT_EQ(q.entAngle3[2], c.angle3);
    EXPECT_EQ(q.entStyle[2], c.style);
    EXPECT_EQ(q.entFont[2], "Arial");
    EXPECT_EQ(q.entLayer[2], 3);
  }
}

TEST_F(TextEditTest, ATextTakesItsNewPositionAndWidthAndALongTextIsNeverCutShort) {
  const std::string longText(120, 'w');
  pick(6, longText);
  p.entX2[1] = 10;  // size
  EXPECT_EQ(p.typedCount, 99);
  // Backspace still works at the cap, leaving 119 characters.
  d.type("x");  // full: ignored, the whole text stays
  EXPECT_EQ(p.frmMain.Text3.text, longText);
  d.type("\b\r");

  ASSERT_EQ(p.entCount, 3);
  EXPECT_EQ(p.entText[2], std::string(119, 'w'));
  EXPECT_EQ((std::vector<float>{p.entX1[2], p.entY1[2]}), (std::vector<float>{7, 9}));
  EXPECT_EQ((std::vector<float>{p.entX2[2], p.entY2[2], p.entX4[2], p.entY4[2]}), (std::vector<float>{10, 4, 7, 8}));
  // Fixed metrics: half the size per character, times the width factor 2 that pick() leaves in
  // entTermStyle.
  EXPECT_FLOAT_EQ(p.entRadius[2], 1.2f * 119 * 0.5f * 10 * 2);
  EXPECT_EQ(p.entAngle1[2], 30);
  EXPECT_EQ(p.entStyle[2], 0);

  // Enter with no typing stores all 120 characters: the cap limits typing, not the loaded text.
  TypingBench again;
  again.pick(6, longText);
  again.d.type("\r");
  EXPECT_EQ(again.p.entText[2], longText);
}

TEST_F(TextEditTest, KeysChangeNothingUnlessThisRunPickedALiveTextOrDimension) {
  struct Case {
    const char* name;
    int editIndex;
    int type;
    Status status;
  } cases[] = {
      {"nothing picked", -1, 7, Status::Sel},
      {"a line", 1, 1, Status::Sel},
      {"removed", 1, 7, Status::Out},
      {"past the last entity", 2, 7, Status::Sel},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TypingBench t;
    t.pick(7, "old");
    // In the last case editIndex 2 equals entCount, so it names no stored entity.
    t.p.editIndex = c.editIndex;
    t.p.entType[1] = EntityType(c.type);
    t.p.entStatus[1] = c.status;
    t.d.type("x\b\r");
    EXPECT_EQ(t.p.entCount, 2);
    EXPECT_EQ(t.p.entStatus[1], c.status);
    EXPECT_EQ(t.p.frmMain.Text3.text, "old");
    EXPECT_EQ(t.p.undoNext, 0);
  }
}

TEST_F(TextEditTest, WithTheTableFullNothingIsStoredOrRemoved) {
  pick(7, "old");
  // No slot is free for the copy, so Enter must refuse before marking the original Out.
  p.entCount = kLastEntitySlot + 1;
  p.entStatus[1] = Status::Sel;
  d.type("\r");
  EXPECT_EQ(p.entStatus[1], Status::Sel);
  EXPECT_EQ(p.undoNext, 0);
  EXPECT_EQ(p.frmMain.entry.text, kOutOfMemoryMessage);
}

TEST_F(TextEditTest, EndingTheFunctionForgetsTheEntityUnderEdit) {
  pick(7, "old");
  // The right click ends Text Edit, so a later key cannot reach the old slot.
  d.rightClick();
  EXPECT_EQ(p.editIndex, -1);
}

}  // namespace
}  // namespace tav
