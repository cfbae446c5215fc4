/*
 * Drives the leader function through its steps: a note typed key by key and ended with Enter, a
 * click for the tip, then a click for the shoulder that commits the leader. The tests check the
 * rubber band's draw calls, the entity's stored points and styles, what is reset for the next
 * leader, the open-arrow style, the note shown while it is typed, and refusal when the entity
 * table is full.
 */
#include <gtest/gtest.h>

#include "commands/dimension_driver.h"
#include "database/journal.h"
#include "mainwindow/palette.h"
#include "mainwindow/undo_redo_menu.h"
#include "render/redraw.h"

namespace tav {
namespace {

using test::CanvasOp;

// The note typed on the drawing surface, key by key.
struct LeaderTest : ::testing::Test {
  test::DimensionDriver d;
  Program& p = d.p();

  // Every test starts with the leader function chosen from the palette, waiting for the note.
  LeaderTest() { frmMain::Command14_Click(p); }

  void type(const std::string& keys) {
    for (char c : keys) {
      // The cast through unsigned char keeps a byte above 127 from reaching pic1_KeyPress as a
      // negative key code.
      int key = static_cast<unsigned char>(c);
      frmMain::pic1_KeyPress(p, key);
    }
  }
  // The carriage return is the Enter key that ends the note.
  void typeAndEnter(const std::string& text) { type(text + "\r"); }
};

TEST_F(LeaderTest, PlacesTheTypedNoteWithItsLeaderAndEmptiesTheTextForTheNext) {
  typeAndEnter("NOTE");
  d.moveAndClick(200, 300);
  EXPECT_EQ(d.prompt(), "(Enter shoulder point:)");
  d.canvas.reset();
  d.move(300, 250);
  std::vector<std::string> expected = {"restore"};
  expected.insert(expected.end(), 5, "line");
  expected.push_back("text");
  EXPECT_EQ(d.canvas.log, expected);
  const CanvasOp band = d.canvas.ops.back();
  EXPECT_EQ(band.text, "NOTE");
  EXPECT_EQ(std::make_pair(band.a, band.b), std::make_pair(358.0f, 220.0f));
  EXPECT_EQ(band.font.escapement, 0);

  d.click(300, 250);
  const int i = 1;
  ASSERT_EQ(p.entCount, 2);
  // The shoulder end 348 is the second point's 300 plus 48, the value entAngle2 holds; the stored
  // note x of 357.6 differs from the 358 at which the band drew it.
  EXPECT_EQ((std::vector<float>{p.entX1[i], p.entY1[i], p.entX2[i], p.entY2[i], p.entX3[i], p.entY3[i],
                                p.entX5[i], p.entY5[i]}),
            (std::vector<float>{200, 300, 300, 250, 348, 250, 357.6f, 220}));
  EXPECT_EQ(p.entType[i], EntityType::Leader);
  EXPECT_EQ(p.entText[i], "NOTE");
  EXPECT_EQ(p.entAngle1[i], 0);
  EXPECT_EQ(p.entAngle2[i], 48);
  EXPECT_EQ(p.entTermStyle[i], 1);
  EXPECT_EQ(p.entStyle[i], 0);
  // The figure, then the note, solid in the swatch colour; the backdrop keeps them.
  ASSERT_EQ(d.canvas.ops.size(), 6u);
  EXPECT_EQ(d.canvas.ops[0].colour, p.frmMain.setts.foreColour);
  EXPECT_EQ(d.canvas.ops[0].style, kSolid);
  EXPECT_EQ(d.canvas.ops[5].kind, CanvasOp::Text);
  EXPECT_EQ(d.canvas.backdrop.size(), 6u);
  EXPECT_EQ(p.undoNext, 1);
  EXPECT_EQ(p.stepNo, 0);
  // Committing zeroes the typed count and empties the entry box, so the next note starts blank.
  EXPECT_EQ(p.typedCount, 0);
  EXPECT_EQ(p.frmMain.Text3.text, "");
  EXPECT_EQ(d.prompt(), "(Enter leader text:)");
  EXPECT_EQ(d.canvas.penStyle(), kDot);
  EXPECT_EQ(d.canvas.penColour(), kWhite);

  // The next leader's note holds only what is typed for it.
  typeAndEnter("B");
  d.moveAndClick(500, 300);
  d.moveAndClick(550, 250);
  EXPECT_EQ(p.entText[2], "B");

  // Each leader is its own undo record, so one undo takes back only the second.
  frmMain::undu_Click(p);
  EXPECT_EQ(p.entStatus[1], Status::On);
  EXPECT_EQ(p.entStatus[2], Status::Out);
}

TEST_F(LeaderTest, AClickInsteadOfEnterStartsALeaderWithAnEmptyNote) {
  // A click with no note typed acts as Enter with an empty note: it moves on to the tip prompt and
  // is not itself the tip.
  d.moveAndClick(50, 50);
  EXPECT_EQ(d.prompt(), "(Enter beginning point of leader:)");
  d.moveAndClick(200, 300);
  d.moveAndClick(300, 250);
  ASSERT_EQ(p.entCount, 2);
  EXPECT_EQ(p.entText[1], "");
}

TEST_F(LeaderTest, TheSlashStyleShowsAndStoresAnOpenArrow) {
  p.dimStyle = 3;
  typeAndEnter("A");
  d.moveAndClick(200, 300);
  d.canvas.reset();
  d.move(300, 300);
  // Open arrow: the leader line runs from the tip itself, and the head has no base.
  const auto band = d.canvas.opsOfKind(CanvasOp::Line);
  ASSERT_EQ(band.size(), 4u);
  EXPECT_EQ((std::vector<float>{band[0].a, band[0].b, band[0].c, band[0].d}),
            (std::vector<float>{200, 300, 300, 300}));

  d.click(300, 300);
  EXPECT_EQ(p.entTermStyle[1], 3);
  // A full redraw from the stored entity gives the same four lines as the band did.
  RedrawAll(p);
  EXPECT_EQ(d.canvas.opsOfKind(CanvasOp::Line).size(), 4u);
}

TEST_F(LeaderTest, TheNoteBeingTypedShowsLevelAtTheTip) {
  typeAndEnter("NO");
  d.moveAndClick(200, 300);
  type("T");
  d.canvas.reset();
  // The Leader row's text drawing is called directly to see the note mid-typing, level at the tip
  // (200, 300).
  p.commands.row("Leader").text(p);
  const auto texts = d.canvas.opsOfKind(CanvasOp::Text);
  ASSERT_EQ(texts.size(), 1u);
  EXPECT_EQ(texts[0].text, "NOT");
  EXPECT_EQ(std::make_pair(texts[0].a, texts[0].b), std::make_pair(200.0f, 300.0f));
  EXPECT_EQ(texts[0].font.escapement, 0);
  EXPECT_EQ(d.canvas.penStyle(), kDot);
}

TEST_F(LeaderTest, AFullTableRefusesTheLeaderBeforeAnythingIsDrawn) {
  typeAndEnter("NOTE");
  d.moveAndClick(200, 300);
  d.move(300, 250);
  // The table is filled between the last move and the commit, so the click alone must refuse;
  // nothing is left on the canvas, not even the band.
  p.entCount = kLastEntitySlot + 1;
  d.click(300, 250);
  EXPECT_EQ(p.entCount, kLastEntitySlot + 1);
  EXPECT_TRUE(d.canvas.ops.empty());
  EXPECT_EQ(p.frmMain.entry.text, "You are out of memory! Save and exit now.");
}

}  // namespace
}  // namespace tav
