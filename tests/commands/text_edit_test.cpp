/*
 * Tests the Text Edit command. A click near a text's upper-left selects it, redraws the backdrop
 * without it and shows it in white. Keys change the working copy. Enter marks the old entity Out
 * and stores a new copy in the same undo group. The copy keeps the original's anchor, size,
 * justification and geometry, whatever settings are in force. A click on empty space or a right
 * click drops the edit.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "database/journal.h"
#include "engine/typing_driver.h"
#include "mainwindow/palette.h"
#include "mainwindow/undo_redo_menu.h"
#include "render/redraw.h"

namespace tav {
namespace {

using test::CanvasOp;

// A drawing made with the program itself: the right-justified text "AB" placed at (100, 200),
// so it is drawn from (60.4, 200); then "TE" is armed.
struct TextEditTest : ::testing::Test {
  test::TypingDriver d;
  Program& p = d.p();

  TextEditTest() {
    p.textJust = 1;
    frmMain::Command15_Click(p);
    d.moveAndClick(100, 200);
    d.enter("AB");
    // These are changed after placement so the edit can be shown to ignore them.
    p.textJust = 0;  // the settings in force now play no part in the edit
    p.textSize = 10;
    frmMain::Command16_Click(p);
  }

  std::vector<CanvasOp> texts() const { return d.canvas.opsOfKind(CanvasOp::Text); }
  std::string prompt() const { return p.frmMain.caption.substr(p.frmMain.caption.rfind('(')); }

  // An ortho dimension (type 7) or angular dimension (type 10) with every field set.
  int addDimension(std::int16_t type) {
    // The dimension is appended at the next free slot, and that slot is returned.
    const int i = p.entCount++;
    p.entType[i] = EntityType(type), p.entStatus[i] = Status::On;
    p.entX1[i] = 300, p.entY1[i] = 300, p.entX2[i] = 400, p.entY2[i] = 300, p.entX3[i] = 400, p.entY3[i] = 350;
    p.entX4[i] = 300, p.entY4[i] = 350, p.entX5[i] = 330, p.entY5[i] = 320;
    p.entTermStyle[i] = 2, p.entArrowSize[i] = 36, p.entRadius[i] = 70;
    p.entAngle1[i] = 30, p.entAngle2[i] = 36, p.entAngle3[i] = 60;
    p.entText[i] = "8'-4\"", p.entFont[i] = "Arial", p.entLayer[i] = 3, p.entColour[i] = makeRgb(1, 2, 3);
    // The style differs by type so the test can show the angular dimension keeping its style.
    p.entStyle[i] = p.entType[i] == EntityType::AngularDimension ? 3 : 5;
    // The redraw puts the dimension into the backdrop before it is clicked.
    RedrawAll(p);
    return i;
  }
};

TEST_F(TextEditTest, TheRetypedTextReplacesTheOldInOneGroupAndStaysOnItsAnchor) {
  // (61, 200) is near the drawing position (60.4, 200), the text's upper-left.
  d.click(61, 200);
  EXPECT_EQ(p.entStatus[1], Status::Sel);
  EXPECT_EQ(prompt(), "(Edit text:)");
  // The backdrop lacks the text under edit; it is drawn over it in white, where it was.
  for (const CanvasOp& op : d.canvas.backdrop) EXPECT_NE(op.kind, CanvasOp::Text);
  ASSERT_EQ(texts().size(), 1u);
  EXPECT_EQ(texts()[0].text, "AB");
  EXPECT_EQ(texts()[0].colour, kWhite);
  EXPECT_EQ(texts()[0].a, 60);

  d.type("C");
  ASSERT_EQ(texts().size(), 1u);
  EXPECT_EQ(texts()[0].text, "ABC");
  // 72 is 3 x 24. 100 - 0.825 x 72 = 40.6, which is drawn at pixel 41.
  EXPECT_EQ(texts()[0].a, 41);  // 100 - 0.825 x 72, the width of the new text

  d.key(test::TypingDriver::kEnter);
  ASSERT_EQ(p.entCount, 3);
  EXPECT_EQ(p.entText[2], "ABC");
  EXPECT_EQ(p.entStatus[2], Status::On);
  EXPECT_EQ(p.entStatus[1], Status::Out);
  EXPECT_FLOAT_EQ(p.entX1[2], 40.6f);
  // The copy keeps size 48 rather than the current 10, justification 1 rather than 0, and the
  // anchor (100, 200).
  EXPECT_EQ((std::vector<float>{p.entY1[2], p.entX2[2], p.entY2[2], p.entX4[2], p.entY4[2]}),
            (std::vector<float>{200, 48, 1, 100, 200}));
  // 86.4 is 1.2 times the new width 72.
  EXPECT_FLOAT_EQ(p.entRadius[2], 86.4f);
  ASSERT_EQ(p.undoNext, 3);
  // The placement made one journal entry and the edit made two more. The last two share a group,
  // so one Undo brings "AB" back.
  EXPECT_EQ(p.undoGroup[1], p.undoGroup[2]);
  EXPECT_EQ(p.stepNo, 0);
  EXPECT_EQ(prompt(), "(Click near upper-left of text:)");

  frmMain::undu_Click(p);
  EXPECT_EQ(p.entStatus[1], Status::On);
  EXPECT_EQ(p.entStatus[2], Status::Out);
}

TEST_F(TextEditTest, EnterWithoutAKeyPlacesTheCopyFromItsAnchorNotFromAStalePosition) {
  // The drawing position and point 1 are stale, yet the copy is placed from the anchor: 100 -
  // 0.825 x 48 = 60.4.
  p.entX1[1] = 0, p.entY1[1] = 0;  // a drawing position that does not fit the text
  p.ptX[1] = 5, p.ptY[1] = 5;
  d.click(1, 1);
  d.key(test::TypingDriver::kEnter);
  ASSERT_EQ(p.entCount, 3);
  EXPECT_EQ(p.entText[2], "AB");
  EXPECT_FLOAT_EQ(p.entX1[2], 60.4f);
  EXPECT_EQ(p.entY1[2], 200);
}

TEST_F(TextEditTest, ATextEmptiedByBackspaceIsStoredEmpty) {
  d.click(61, 200);
  d.type("\b\b");
  EXPECT_TRUE(texts().empty());
  d.key(test::TypingDriver::kEnter);
  ASSERT_EQ(p.entCount, 3);
  // Unlike Place Text, an emptied edit still stores a copy, with empty text.
  EXPECT_EQ(p.entText[2], "");
  EXPECT_EQ(p.entStatus[1], Status::Out);
}

TEST_F(TextEditTest, ATextLongerThanTheTypingBufferIsStoredWhole) {
  // 150 characters is more than the 99 that typing accepts on a line.
  const std::string longText(150, 'x');
  p.entText[1] = longText;
  d.click(61, 200);
  d.key(test::TypingDriver::kEnter);
  ASSERT_EQ(p.entCount, 3);
  EXPECT_EQ(p.entText[2], longText);
}

TEST_F(TextEditTest, ADimensionsTextIsEditedAtItsOwnAngleNeverUnderlinedAndItsCopyKeepsItsGeometry) {
  struct Case {
    std::int16_t type;
    int escapement;
    std::int16_t style;  // the angular dimension keeps its terminator style there
  } cases[] = {{7, 300, 0}, {10, 600, 3}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.type);
    // The underline menu is checked, yet the dimension's text is drawn without underline.
    p.frmMain.menu("tk12").checked = true;
    const int i = addDimension(c.type);
    // (331, 321) is near the text position (330, 320).
    d.click(331, 321);
    ASSERT_EQ(p.entStatus[i], Status::Sel);
    d.type("!");
    const CanvasOp edited = d.canvas.ops.back();  // drawn over the backdrop, which holds "AB"
    EXPECT_EQ(edited.text, "8'-4\"!");
    EXPECT_EQ(std::make_pair(edited.a, edited.b), std::make_pair(330.0f, 320.0f));
    EXPECT_EQ(edited.font.escapement, c.escapement);
    EXPECT_FALSE(edited.font.underline);
    EXPECT_EQ(edited.font.face, "Arial");

    d.key(test::TypingDriver::kEnter);
    const int copy = p.entCount - 1;
    EXPECT_EQ(p.entText[copy], "8'-4\"!");
    EXPECT_EQ(TypeNumber(p.entType[copy]), c.type);
    EXPECT_EQ((std::vector<float>{p.entX1[copy], p.entY1[copy], p.entX2[copy], p.entY2[copy], p.entX3[copy],
                                  p.entY3[copy], p.entX4[copy], p.entY4[copy], p.entX5[copy], p.entY5[copy]}),
              (std::vector<float>{300, 300, 400, 300, 400, 350, 300, 350, 330, 320}));
    EXPECT_EQ((std::vector<double>{p.entAngle1[copy], p.entAngle2[copy]}), (std::vector<double>{30, 36}));
    EXPECT_EQ(p.entArrowSize[copy], 36);
    EXPECT_EQ(p.entTermStyle[copy], 2);
    EXPECT_EQ(p.entStyle[copy], c.style);
    EXPECT_EQ(p.entStatus[i], Status::Out);
  }
}

TEST_F(TextEditTest, AClickOnEmptySpaceLeavesNothingSelectedAndAsksAgain) {
  d.click(61, 200);
  d.type("C");
  d.click(700, 500);
  EXPECT_EQ(p.entStatus[1], Status::On);
  EXPECT_EQ(p.stepNo, 0);
  EXPECT_EQ(prompt(), "(Click near upper-left of text:)");
  // With nothing selected, "D" and Enter store nothing. The one journal entry is the fixture's
  // placement.
  d.type("D\r");  // nothing is under edit: the keys change nothing
  EXPECT_EQ(p.entCount, 2);
  EXPECT_EQ(p.undoNext, 1);
}

TEST_F(TextEditTest, ARightClickDropsTheEditAndShowsTheTextAgain) {
  d.click(61, 200);
  d.type("C");
  d.rightClick();
  EXPECT_EQ(p.entCount, 2);
  EXPECT_EQ(p.entStatus[1], Status::On);
  ASSERT_EQ(texts().size(), 1u);
  EXPECT_EQ(texts()[0].text, "AB");
  // The text is drawn again in its stored colour, not in the white preview.
  EXPECT_NE(texts()[0].colour, kWhite);
}

}  // namespace
}  // namespace tav
