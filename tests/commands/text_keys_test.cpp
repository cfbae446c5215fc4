#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "database/entity_store.h"
#include "engine/text_typing.h"

namespace tav {
namespace {

using test::CanvasOp;

// Stand-in for the procedures that draw the working text: shows Text3 at the anchor and leaves
// the drawing position there, as left-justified text is placed.
void showAtAnchor(Program& p) {
  p.ptX[1] = p.ptBaseX, p.ptY[1] = p.ptBaseY;
  p.canvas().textOut(int(p.ptBaseX), int(p.ptBaseY), p.frmMain.Text3.text, DeviceFont{});
}

// Place Text's and Leader's keys on the surface, with the stand-in drawing their working text.
struct TextKeysTest : ::testing::Test, test::TextTyping {};

TEST_F(TextKeysTest, PlaceTextStoresEachLineAsATextEntityAndMovesTheAnchorALineDown) {
  drawTextWith("Place Text", showAtAnchor);
  start("Place Text");
  p.curColour = makeRgb(255, 0, 0);
  p.curStyle = kDash;
  d.click(0, 0);
  d.type("abc\rde\r");

  ASSERT_EQ(p.entCount, 3);
  const std::vector<std::string> texts{"abc", "de"};
  const std::vector<float> anchors{0, 52.8f};
  for (int i = 1; i <= 2; ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(p.entType[i], EntityType::Text);
    EXPECT_EQ(p.entText[i], texts[i - 1]);
    EXPECT_EQ((std::vector<float>{p.entX4[i], p.entY4[i], p.entX1[i], p.entY1[i]}),
              (std::vector<float>{0, anchors[i - 1], 0, anchors[i - 1]}));
  }
  ASSERT_EQ(p.undoNext, 2);
  EXPECT_NE(p.undoGroup[0], p.undoGroup[1]);
  EXPECT_EQ(p.ptBaseY, float(52.8f + 52.8));
  EXPECT_EQ(p.typedCount, 0);
  EXPECT_EQ(p.frmMain.Text3.text, "");
  EXPECT_EQ(p.stepNo, 1);
  // Both lines stay on the surface and in the backdrop, drawn solid in the current colour.
  const std::vector<CanvasOp> shown = d.canvas.opsOfKind(CanvasOp::Text);
  ASSERT_EQ(shown.size(), 2u);
  for (const CanvasOp& op : shown) {
    EXPECT_EQ(op.colour, p.curColour);
    EXPECT_EQ(op.style, kSolid);
  }
  EXPECT_EQ(d.canvas.backdrop.size(), d.canvas.ops.size());
  EXPECT_EQ(d.canvas.penColour(), kWhite);
  EXPECT_EQ(d.canvas.penStyle(), kDot);
}

TEST_F(TextKeysTest, ALineHoldsNinetyNineCharactersAndBackspaceTakesTheLastOff) {
  drawTextWith("Place Text", showAtAnchor);
  start("Place Text");
  d.click(0, 0);
  d.type(std::string(98, 'a') + "bc");
  EXPECT_EQ(p.typedCount, 99);
  EXPECT_EQ(p.frmMain.Text3.text, std::string(98, 'a') + "b");
  d.type("\b");
  EXPECT_EQ(p.frmMain.Text3.text, std::string(98, 'a'));
  EXPECT_EQ(shownTexts(), (std::vector<std::string>{std::string(98, 'a')}));
}

TEST_F(TextKeysTest, BackspaceThatEmptiesTheLineWipesItAndEnterThenStoresNothing) {
  drawTextWith("Place Text", showAtAnchor);
  start("Place Text");
  d.click(0, 100);
  d.type("x\b");
  EXPECT_TRUE(shownTexts().empty());
  EXPECT_EQ(p.frmMain.Text3.text, "");
  d.type("\r");
  EXPECT_EQ(p.entCount, 1);
  EXPECT_EQ(p.ptBaseY, float(100 + 52.8));  // an empty line leaves a gap
}

TEST_F(TextKeysTest, OnlyPrintableCharactersEnterATextAndBackspaceTakesAWholeCharacter) {
  drawTextWith("Place Text", showAtAnchor);
  start("Place Text");
  d.click(0, 0);
  for (int key : {int('a'), 9, 27, 0xE9, 0x20AC}) d.key(key);
  EXPECT_EQ(p.typedCount, 3);
  EXPECT_EQ(p.frmMain.Text3.text, "a\u00e9\u20ac");
  d.type("\b");
  EXPECT_EQ(p.frmMain.Text3.text, "a\u00e9");
}

TEST_F(TextKeysTest, PlaceTextTakesNoKeysBeforeItsFirstClickOrWithoutATextProcedure) {
  drawTextWith("Place Text", nullptr);
  start("Place Text");
  d.click(0, 0);
  d.type("ab\r");  // no procedure to show the text
  EXPECT_EQ(p.typedCount, 0);
  EXPECT_EQ(p.entCount, 1);
  EXPECT_EQ(p.ptBaseY, 0);

  drawTextWith("Place Text", showAtAnchor);
  start("Place Text");
  d.type("ab\r");  // before the first click the anchor is left over from earlier work
  EXPECT_EQ(p.typedCount, 0);
  EXPECT_EQ(p.entCount, 1);
}

TEST_F(TextKeysTest, WithTheTableFullPlaceTextKeepsTheLineAndShowsTheMemoryMessage) {
  drawTextWith("Place Text", showAtAnchor);
  start("Place Text");
  d.click(0, 0);
  p.entCount = kLastEntitySlot + 1;
  d.type("ab\r");
  EXPECT_EQ(p.entCount, kLastEntitySlot + 1);
  EXPECT_EQ(p.frmMain.entry.text, kOutOfMemoryMessage);
  EXPECT_EQ(p.frmMain.Text3.text, "ab");
  EXPECT_EQ(p.typedCount, 2);
  EXPECT_EQ(p.ptBaseY, 0);
}

TEST_F(TextKeysTest, LeaderTakesItsTextFirstAndEnterMovesOnToItsPoints) {
  drawTextWith("Leader", showAtAnchor);
  start("Leader");
  d.type("\r");  // an empty text: nothing to place yet
  EXPECT_EQ(p.stepNo, 0);
  d.type("NOTE\r");
  EXPECT_EQ(p.stepNo, 1);
  EXPECT_EQ(p.frmMain.Text3.text, "NOTE");
  EXPECT_EQ(p.typedCount, 4);  // kept for the leader's clicks
  EXPECT_TRUE(p.frmMain.caption.ends_with("(Enter beginning point of leader:)"));
  d.type("S\r");  // a changed text once the points have begun keeps the step
  EXPECT_EQ(p.stepNo, 1);
  EXPECT_EQ(p.frmMain.Text3.text, "NOTES");
  EXPECT_EQ(p.entCount, 1);
}

}  // namespace
}  // namespace tav
