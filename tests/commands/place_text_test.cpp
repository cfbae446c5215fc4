/*
 * Tests the Place Text command from the first click to the stored entities. The first click sets
 * an anchor. Each key redraws the whole working line in white at that anchor. Enter stores a Text
 * entity in its own undo group and moves the anchor one line down. For size 48 the line step is
 * 52.8, which is 1.1 times the size. A second click lets the anchor follow the mouse until a third
 * click. A zoom redraws the working line at the new scale.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "database/journal.h"
#include "engine/typing_driver.h"
#include "engine/zoom.h"
#include "mainwindow/palette.h"
#include "mainwindow/undo_redo_menu.h"

namespace tav {
namespace {

using test::CanvasOp;

// "TP" armed on the fixture's surface (one drawing unit per pixel); the fake metrics make a
// text of size 48 measure 24 per character, so "AB" is 48 wide.
struct PlaceTextTest : ::testing::Test {
  test::TypingDriver d;
  Program& p = d.p();

  PlaceTextTest() {
    p.frmMain.freecurs.caption = "Ortho/Off";
    frmMain::Command15_Click(p);
  }

  std::vector<CanvasOp> texts() const { return d.canvas.opsOfKind(CanvasOp::Text); }
  // Only the part of the caption from its last '(' onward is compared, so the tests check just the
  // bracketed prompt.
  std::string prompt() const { return p.frmMain.caption.substr(p.frmMain.caption.rfind('(')); }
};

TEST_F(PlaceTextTest, EachLineIsATextEntityOfItsOwnGroupAndTheAnchorMovesOneLineDown) {
  d.moveAndClick(100, 200);
  EXPECT_EQ(prompt(), "(Enter text:)");
  for (const char* key : {"A", "B"}) {
    // The log is cleared before each key, so every keystroke must show exactly one restore and one
    // text draw: the line is drawn again whole, not extended.
    d.canvas.log.clear();
    d.type(key);
    EXPECT_EQ(d.canvas.log, (std::vector<std::string>{"restore", "text"})) << key;
    ASSERT_EQ(texts().size(), 1u);
    // For left-justified text at angle 0, the drawing position is the anchor itself.
    EXPECT_EQ(std::make_pair(texts()[0].a, texts()[0].b), std::make_pair(100.0f, 200.0f));
    EXPECT_EQ(texts()[0].colour, kWhite);
  }
  EXPECT_EQ(texts()[0].text, "AB");
  d.key(test::TypingDriver::kEnter);

  ASSERT_EQ(p.entCount, 2);
  EXPECT_EQ(p.entType[1], EntityType::Text);
  // In order: the drawing position, size 48, justification 0, underline flag 0, and the anchor
  // (100, 200).
  EXPECT_EQ((std::vector<float>{p.entX1[1], p.entY1[1], p.entX2[1], p.entY2[1], p.entX3[1], p.entX4[1], p.entY4[1]}),
            (std::vector<float>{100, 200, 48, 0, 0, 100, 200}));
  // 57.6 is 1.2 times the width 48 of "AB". The edit test gives 86.4 for width 72, which is the
  // same ratio.
  EXPECT_FLOAT_EQ(p.entRadius[1], 57.6f);
  EXPECT_EQ(p.entAngle1[1], 0);
  EXPECT_EQ(p.entText[1], "AB");
  EXPECT_EQ(p.entFont[1], "Garamond");
  EXPECT_EQ(p.entStyle[1], 0);
  EXPECT_EQ(p.undoNext, 1);
  // The stored line stays in the backdrop, drawn in the current colour.
  ASSERT_EQ(d.canvas.backdrop.size(), 1u);
  EXPECT_EQ(d.canvas.backdrop[0].colour, p.curColour);
  // 200 + 52.8 = 252.8. The next line goes one step below the first.
  EXPECT_FLOAT_EQ(p.ptBaseY, 252.8f);
  EXPECT_EQ(p.ptBaseX, 100);
  // The step stays at 1, so typing goes on at the new anchor without another click.
  EXPECT_EQ(p.stepNo, 1);

  d.enter("CD");
  ASSERT_EQ(p.entCount, 3);
  EXPECT_EQ(p.entText[2], "CD");
  EXPECT_EQ(p.entX1[2], 100);
  EXPECT_FLOAT_EQ(p.entY1[2], 252.8f);
  // Each line is a group of its own, so the Undo below takes back only "CD".
  EXPECT_NE(p.undoGroup[0], p.undoGroup[1]);

  frmMain::undu_Click(p);
  EXPECT_EQ(p.entStatus[1], Status::On);
  EXPECT_EQ(p.entStatus[2], Status::Out);
}

TEST_F(PlaceTextTest, JustificationAndAngleSetWhereTheLineStartsAndWhereTheNextOneGoes) {
  // For width 48: right is 100 - 0.825 x 48 = 60.4, and centred is 100 - 0.375 x 48 = 82. At 90
  // degrees the 39.6 offset runs down y (239.6), and the next anchor moves 52.8 along x. At 30
  // degrees the next anchor is (100 + 52.8 sin 30, 200 + 52.8 cos 30) = (126.4, 245.726).
  // Escapement is the angle times 10.
  struct Case {
    const char* what;
    std::int16_t just;
    double angle;
    float x1, y1;          // the stored drawing position
    float nextX, nextY;    // the anchor afterwards
    std::int16_t escapement;
  } cases[] = {
      {"left", 0, 0, 100, 200, 100, 252.8f, 0},
      {"right: 0.825 x the width back", 1, 0, 60.4f, 200, 100, 252.8f, 0},
      {"centred: 0.375 x the width back", 2, 0, 82, 200, 100, 252.8f, 0},
      {"right at 90: straight down the screen", 1, 90, 100, 239.6f, 152.8f, 200, 900},
      {"left at 30: on the anchor whatever the angle", 0, 30, 100, 200, 126.4f, 245.72614f, 300},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    test::TypingDriver t;
    Program& q = t.p();
    q.textJust = c.just;
    q.textAngle = c.angle;
    frmMain::Command15_Click(q);
    t.moveAndClick(100, 200);
    t.enter("AB");
    ASSERT_EQ(q.entCount, 2);
    EXPECT_FLOAT_EQ(q.entX1[1], c.x1);
    EXPECT_FLOAT_EQ(q.entY1[1], c.y1);
    // The justification code is kept in the y of the second point.
    EXPECT_EQ(q.entY2[1], float(c.just));
    EXPECT_EQ(q.entAngle1[1], c.angle);
    // The anchor is stored unchanged whatever the justification or angle.
    EXPECT_EQ((std::vector<float>{q.entX4[1], q.entY4[1]}), (std::vector<float>{100, 200}));
    EXPECT_NEAR(q.ptBaseX, c.nextX, 1e-3);
    EXPECT_NEAR(q.ptBaseY, c.nextY, 1e-3);
    ASSERT_EQ(t.canvas.opsOfKind(CanvasOp::Text).size(), 1u);
    EXPECT_EQ(t.canvas.opsOfKind(CanvasOp::Text)[0].font.escapement, c.escapement);
  }
}

TEST_F(PlaceTextTest, AnEmptyLineStoresNothingAndLeavesAGap) {
  d.moveAndClick(100, 200);
  d.enter("");
  // Two Backspaces empty the buffer, so this Enter counts as an empty line.
  d.enter("AB\b\b");  // emptied by Backspace
  EXPECT_EQ(p.entCount, 1);
  EXPECT_EQ(p.undoNext, 0);
  // Two empty lines each advance the anchor: 200 + 2 x 52.8 = 305.6.
  EXPECT_FLOAT_EQ(p.ptBaseY, 305.6f);
  d.enter("X");
  ASSERT_EQ(p.entCount, 2);
  EXPECT_FLOAT_EQ(p.entY1[1], 305.6f);
}

TEST_F(PlaceTextTest, TheSecondClickLetsTheAnchorAndTheLineFollowTheMouseAndTheThirdPutsThemDown) {
  d.moveAndClick(100, 200);
  d.type("AB");
  d.canvas.log.clear();
  d.move(150, 250);  // while typing, a move draws nothing
  EXPECT_TRUE(d.canvas.log.empty());

  d.moveAndClick(150, 250);
  EXPECT_EQ(prompt(), "(Enter new location of text line:)");
  d.move(300, 400);
  ASSERT_EQ(texts().size(), 1u);
  EXPECT_EQ(std::make_pair(texts()[0].a, texts()[0].b), std::make_pair(300.0f, 400.0f));
  EXPECT_EQ(texts()[0].text, "AB");

  // The click's own coordinates are ignored. The anchor stays at (300, 400) from the last move.
  d.click(310, 410);  // the anchor stays where the last move put it
  EXPECT_EQ(p.stepNo, 1);
  EXPECT_EQ(prompt(), "(Enter text:)");
  d.key(test::TypingDriver::kEnter);
  ASSERT_EQ(p.entCount, 2);
  EXPECT_EQ((std::vector<float>{p.entX1[1], p.entY1[1], p.entX4[1], p.entY4[1]}),
            (std::vector<float>{300, 400, 300, 400}));
}

TEST_F(PlaceTextTest, AZoomDrawsTheLineBeingTypedAgainAtItsAnchorAtTheNewSize) {
  d.moveAndClick(100, 200);
  d.type("AB");
  const int before = texts().at(0).font.height;
  // The anchor (100, 200) doubles to (200, 400) on the surface, and the font height doubles with
  // it.
  ZoomToWindow(p, 0, 0, 400);  // two pixels per drawing unit
  ASSERT_EQ(texts().size(), 1u);
  EXPECT_EQ(std::make_pair(texts()[0].a, texts()[0].b), std::make_pair(200.0f, 400.0f));
  EXPECT_EQ(texts()[0].font.height, 2 * before);
  EXPECT_EQ(texts()[0].text, "AB");
}

TEST_F(PlaceTextTest, UnderlinedTextIsUnderlinedOnTheScreenAndCarriesItsFlag) {
  p.frmMain.menu("tk12").checked = true;
  d.moveAndClick(100, 200);
  d.type("AB");
  EXPECT_TRUE(texts().at(0).font.underline);
  d.key(test::TypingDriver::kEnter);
  // An underlined text is stored with 1 in the x of the third point.
  EXPECT_EQ(p.entX3[1], 1.0f);
}

}  // namespace
}  // namespace tav
