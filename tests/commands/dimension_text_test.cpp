#include <gtest/gtest.h>

#include "commands/dimension_text.h"
#include "support/test_program.h"

namespace tav {
namespace {

using test::CanvasOp;

struct DimensionTextTest : ::testing::Test {
  test::TestProgram t;
  Program& p = t.p();
  DimensionTextTest() { t.canvas.setPen(kWhite, kDot); }
};

TEST_F(DimensionTextTest, TheAngleIsRoundedHalfToEvenToWholeDegrees) {
  struct Case {
    double degrees;
    int escapement;
  };
  for (const Case& c : {Case{44.5, 440}, Case{45.5, 460}, Case{89.6, 900}, Case{0, 0}}) {
    SCOPED_TRACE(c.degrees);
    t.canvas.reset();
    DrawNewDimensionText(p, "12", 100, 50, c.degrees);
    const auto texts = t.canvas.opsOfKind(CanvasOp::Text);
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_EQ(texts[0].font.escapement, c.escapement);
  }
}

TEST_F(DimensionTextTest, KeepsItsPlaceAndSizeInDrawingUnitsWhenTheViewZooms) {
  // Underlined text is chosen, but dimension text never is.
  p.frmMain.menu("tk12").checked = true;
  p.textFont = "Baskerville";
  DrawNewDimensionText(p, "5\"", 100, 50, 0);
  t.setView(50, 25, 400, 300);  // zoomed in by two about the upper left
  DrawNewDimensionText(p, "5\"", 100, 50, 0);

  const auto texts = t.canvas.opsOfKind(CanvasOp::Text);
  ASSERT_EQ(texts.size(), 2u);
  EXPECT_EQ(std::make_pair(texts[0].a, texts[0].b), std::make_pair(100.0f, 50.0f));
  EXPECT_EQ(std::make_pair(texts[1].a, texts[1].b), std::make_pair(100.0f, 50.0f));
  EXPECT_EQ(texts[0].font.height, 64);  // 48 drawing units at one pixel each
  EXPECT_EQ(texts[1].font.height, 128);
  EXPECT_EQ(texts[1].font.face, "Baskerville");
  EXPECT_FALSE(texts[1].font.underline);
  EXPECT_EQ(p.frmMain.pic1.fontName, "Baskerville");  // the store routines take the name from here
  // The surface keeps its user scale, and the pen is dotted again in the colour it had.
  EXPECT_EQ(t.canvas.scaleLeft(), 50);
  EXPECT_EQ(t.canvas.scaleWidth(), 400);
  EXPECT_EQ(t.canvas.scaleHeight(), 300);
  EXPECT_EQ(texts[1].style, kSolid);
  EXPECT_EQ(t.canvas.penStyle(), kDot);
  EXPECT_EQ(t.canvas.penColour(), kWhite);
}

TEST_F(DimensionTextTest, AnEmptyTextDrawsNothing) {
  DrawNewDimensionText(p, "", 100, 50, 0);
  EXPECT_TRUE(t.canvas.ops.empty());
}

}  // namespace
}  // namespace tav
