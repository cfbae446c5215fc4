/*
 * Tests the Angular Dimension command on two lines meeting at (300, 300). The user snaps the
 * vertex and a point on each leg, then clicks an off-set point whose distance from the vertex is
 * the arc radius. The tests cover the stored fields, the rubber band, undo, restarts on bad picks,
 * arrow styles and zoom, plus the two formatters the measured angle passes through.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "commands/angular_dimension.h"
#include "commands/dimension_driver.h"
#include "database/journal.h"
#include "mainwindow/palette.h"
#include "mainwindow/undo_redo_menu.h"

namespace tav {
namespace {

using test::CanvasOp;

// Lines (300,300)-(400,300) and (300,300)-(300,200): a right angle at (300,300).
struct AngularDimensionTest : ::testing::Test {
  test::DimensionDriver d;
  Program& p = d.p();

  AngularDimensionTest() {
    d.addLine(300, 300, 400, 300);
    d.addLine(300, 300, 300, 200);
    frmMain::Command13_Click(p);
  }

  void pickLegs(float x1, float y1, float x2, float y2) {
    d.snappedClick(300, 300);
    d.snappedClick(x1, y1);
    d.snappedClick(x2, y2);
  }
};

TEST_F(AngularDimensionTest, MeasuresFromTheFirstLegToTheSecondAndStoresTheDimensionAtTheOffSetPoint) {
  p.dimStyle = 2;
  pickLegs(400, 300, 300, 200);
  EXPECT_EQ(p.frmMain.Text3.text, "90.000\u00B0");
  EXPECT_EQ(d.prompt(), "(Enter off-set point:)");

  d.canvas.reset();
  d.move(330, 260);
  std::vector<std::string> expected = {"restore", "text"};
  expected.insert(expected.end(), 6, "line");  // per leg its extension line and two barbs
  expected.push_back("arc");
  EXPECT_EQ(d.canvas.log, expected);

  // (330, 260) is sqrt(30² + 40²) = 50 from the vertex, which gives the radius 50 and the arc's
  // first point (350, 300) on the first leg.
  d.click(330, 260);
  const int i = 3;
  ASSERT_EQ(p.entCount, i + 1);
  EXPECT_EQ(p.entType[i], EntityType::AngularDimension);
  EXPECT_EQ((std::vector<float>{p.entX1[i], p.entY1[i], p.entX2[i], p.entY2[i], p.entX3[i], p.entY3[i],
                                p.entX4[i], p.entY4[i]}),
            (std::vector<float>{300, 300, 400, 300, 300, 200, 350, 300}));
  EXPECT_EQ(p.entRadius[i], 50);
  EXPECT_EQ(p.entAngle1[i], 0);
  EXPECT_EQ(p.entAngle2[i], 1.5707963);
  EXPECT_EQ(p.entText[i], "90.000\u00B0");
  EXPECT_NEAR(p.entAngle3[i], 315.000003, 1e-6);
  EXPECT_EQ(p.entStyle[i], 2);
  EXPECT_EQ(p.entTermStyle[i], 48);
  EXPECT_EQ(p.entArrowSize[i], 48);
  // The text starts half its rotated length back from the bisector, 1.5 sizes outside the arc.
  const double half = 0.375 * d.metrics.textWidth(p.entText[i], "Garamond", 48, false);
  // The text base lies 50 + 1.5 × 48 = 122 out along the 45-degree bisector, so 122 × 0.7071068 =
  // 86.267 on each axis from the vertex, then moves back by half the rotated text.
  EXPECT_NEAR(p.entX5[i], 386.26703 - half * 0.7071068, 1e-3);
  EXPECT_NEAR(p.entY5[i], 213.73297 - half * 0.7071068, 1e-3);

  // Drawn solid in the swatch colour with its text, into the backdrop; one group.
  EXPECT_EQ(d.canvas.opsOfKind(CanvasOp::Arc).size(), 1u);
  EXPECT_EQ(d.canvas.opsOfKind(CanvasOp::Arc)[0].colour, p.frmMain.setts.foreColour);
  EXPECT_EQ(d.canvas.opsOfKind(CanvasOp::Text).size(), 1u);
  EXPECT_EQ(d.canvas.opsOfKind(CanvasOp::Text)[0].font.escapement, 3150);
  EXPECT_EQ(d.canvas.backdrop.size(), d.canvas.ops.size());
  EXPECT_EQ(p.stepNo, 0);
  EXPECT_EQ(d.prompt(), "(Enter point of angle:)");
  EXPECT_EQ(d.canvas.penStyle(), kDot);
  EXPECT_EQ(p.undoNext, 1);
  frmMain::undu_Click(p);
  EXPECT_EQ(p.entStatus[i], Status::Out);
}

TEST_F(AngularDimensionTest, TheOrderOfTheLegsChoosesTheAngleOrItsReflex) {
  pickLegs(300, 200, 400, 300);
  EXPECT_EQ(p.frmMain.Text3.text, "270.000\u00B0");
}

// Both leg points lie on the ray at angle 0, so no angle is measured, the command returns to step
// 0, and a move draws nothing.
TEST_F(AngularDimensionTest, LegsOnOneRayMeasureNothingAndStartAgain) {
  d.canvas.reset();
  pickLegs(400, 300, 350, 300);
  EXPECT_EQ(p.stepNo, 0);
  EXPECT_EQ(d.prompt(), "(Enter point of angle:)");
  d.move(330, 260);
  EXPECT_TRUE(d.canvas.ops.empty());
}

TEST_F(AngularDimensionTest, APointWithoutASnapRestartsFromTheVertex) {
  // Run k snaps the picks before the k-th and clicks the k-th without Ctrl; every run must end
  // back at the vertex prompt.
  for (int unsnapped = 1; unsnapped <= 3; ++unsnapped) {
    SCOPED_TRACE(unsnapped);
    frmMain::Command13_Click(p);
    const float pts[3][2] = {{300, 300}, {400, 300}, {300, 200}};
    for (int k = 1; k <= unsnapped; ++k) {
      if (k == unsnapped)
        d.moveAndClick(pts[k - 1][0], pts[k - 1][1]);
      else
        d.snappedClick(pts[k - 1][0], pts[k - 1][1]);
    }
    EXPECT_EQ(p.stepNo, 0);
    EXPECT_EQ(d.prompt(), "(Enter point of angle:)");
  }
}

TEST_F(AngularDimensionTest, ClosedArrowsStartTheArcAtTheBaseOfTheFirstHead) {
  p.arrowSize = 10;
  p.dimStyle = 1;
  pickLegs(400, 300, 300, 200);
  d.moveAndClick(330, 260);
  // With a closed head of size 10 on radius 50, the arc starts at (350, 290), 10 off the first
  // leg, at angle atan(10 / 50) = 0.1973956; the end angle gives up the same amount.
  EXPECT_EQ(std::make_pair(p.entX4[3], p.entY4[3]), std::make_pair(350.0f, 290.0f));
  EXPECT_NEAR(p.entAngle1[3], 0.1973956, 1e-7);
  EXPECT_NEAR(p.entAngle2[3], 1.5707963 - 0.1973956, 1e-7);
}

// With style 7 the arc is stored from leg to leg with no head offset, and no arc or dimension line
// work is drawn, only the two lines of the drawing.
TEST_F(AngularDimensionTest, ADamagedStyleSettingStoresTheArcAtTheLegsAndDrawsNoLineWork) {
  p.dimStyle = 7;
  pickLegs(400, 300, 300, 200);
  // Stale registers from an earlier function must not reach the entity.
  p.ptX[3] = p.ptY[3] = 999;
  p.arcStart = p.arcEnd = 4;
  d.moveAndClick(330, 260);
  EXPECT_EQ(std::make_pair(p.entX4[3], p.entY4[3]), std::make_pair(350.0f, 300.0f));
  EXPECT_EQ(p.entAngle1[3], 0);
  EXPECT_EQ(p.entAngle2[3], 1.5707963);
  EXPECT_EQ(d.canvas.opsOfKind(CanvasOp::Line).size(), 2u) << "the lines of the drawing only";
  EXPECT_TRUE(d.canvas.opsOfKind(CanvasOp::Arc).empty());
}

TEST_F(AngularDimensionTest, AZoomBeforeTheOffSetPointPlacesTheTextForTheNewView) {
  pickLegs(400, 300, 300, 200);
  d.setView(0, 0, 400, 300);  // two pixels per drawing unit
  d.moveAndClick(330, 260);
  const auto texts = d.canvas.opsOfKind(CanvasOp::Text);
  ASSERT_EQ(texts.size(), 1u);
  // Text ops are in pixels: the stored text point doubles and is rounded, and the height doubles
  // from 64 to 128.
  EXPECT_EQ(texts[0].a, std::nearbyint(p.entX5[3] * 2));
  EXPECT_EQ(texts[0].b, std::nearbyint(p.entY5[3] * 2));
  EXPECT_EQ(texts[0].font.height, 128);
}

TEST(AngularValueText, ThreeDecimalsWithTheDegreeSignOrDegreesMinutesSeconds) {
  struct Case {
    double degrees;
    int format;
    std::optional<std::string> text;
  };
  for (const Case& c : {Case{90, 0, "90.000\u00B0"}, Case{0.5, 0, ".500\u00B0"}, Case{0.25, 2, ".250"},
                        Case{359.9996, 0, "360.000\u00B0"}, Case{359.9996, 1, "360\u00B0 0' 0\""},
                        Case{0.0004, 0, std::nullopt}, Case{0.0004, 1, std::nullopt}}) {
    SCOPED_TRACE(testing::Message() << c.degrees << " format " << c.format);
    EXPECT_EQ(AngularValueText(c.degrees, c.format), c.text);
  }
}

// Minutes are truncated and seconds rounded. For example, 45.123 gives 0.123 × 60 = 7.38, so 7',
// then 0.38 × 60 = 22.8, so 23". For 359.999 the seconds come to 56.4, shown as 56.
TEST(DegreesMinutesSeconds, SecondsResolveAThousandthOfADegreeAndNeverCarry) {
  struct Case {
    const char* threePlaces;
    const char* text;
  };
  for (const Case& c : {Case{"30.500", "30\u00B0 30' 0\""}, Case{"45.123", "45\u00B0 7' 23\""},
                        Case{"12.345", "12\u00B0 20' 42\""}, Case{".500", "0\u00B0 30' 0\""},
                        Case{".001", "0\u00B0 0' 4\""}, Case{"359.999", "359\u00B0 59' 56\""}}) {
    EXPECT_EQ(DegreesMinutesSeconds(c.threePlaces), c.text) << c.threePlaces;
  }
}

}  // namespace
}  // namespace tav
