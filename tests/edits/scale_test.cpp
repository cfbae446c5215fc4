// Scale: unequal and negative factors, the text rule, the arc fit, the ellipse ratio, and the
// entities a zero factor leaves without a sound copy.
#include <gtest/gtest.h>

#include "edits/edit_driver.h"

namespace tav {
namespace {

using Records = std::vector<std::pair<int, Status>>;

// Scale of the selection about b by (sx, sy).
void scale(test::EditDriver& d, PointF b, float sx, float sy) {
  d.palette("Command9");
  d.click(b.x, b.y);
  ASSERT_EQ(d->frmMain.focus, "entry");
  d.typeFactors(sx, sy);
}

// Texts of size 10 and four characters: 20 wide, measured at 0.8 of that, 16.
TEST(Scale, TextsStretchByTheirBaselineAndReadForward) {
  struct Case {
    const char* what;
    float sx, sy;
    double angle;
    PointF at;
    float size;
    double newAngle;
  } cases[] = {
      {"unchanged, a negative angle comes back in the turn", 1, 1, -30, {10, 20}, 10, 330},
      {"along X", 2, 1, 0, {20, 20}, 20, 0},
      {"upright keeps its size", 2, 1, 90, {20, 20}, 10, 90},
      {"mirrored starts at its far end", -1, 1, 0, {-26, 20}, 10, 0},
      {"half turn", -1, -1, 0, {-10, -20}, 10, 180},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    test::EditDriver d;
    Program& p = d.p();
    d.text(10, 20, 10, c.angle, "Note");
    scale(d, {0, 0}, c.sx, c.sy);
    ASSERT_EQ(p.entCount, 3);
    EXPECT_NEAR(p.entX1[2], c.at.x, 1e-4);
    EXPECT_NEAR(p.entY1[2], c.at.y, 1e-4);
    EXPECT_NEAR(p.entX2[2], c.size, 1e-4);
    EXPECT_NEAR(p.entAngle1[2], c.newAngle, 1e-3);
    EXPECT_GE(p.entAngle1[2], 0);
    EXPECT_LT(p.entAngle1[2], 360);
    EXPECT_EQ(d.records(), (Records{{2, Status::On}, {1, Status::Out}}));
  }
}

// A text scaled up is allowed its new width as a new text is, 1.2 times it, so that a view that
// shows only the tail of it still draws it. The screen draws about 0.86 of the measured width:
// the view's left edge here cuts the baseline at 0.8 of it.
TEST(Scale, ATextScaledUpIsAllowedItsNewWidthAndDrawnWhileItsTailIsInView) {
  struct Case {
    float factor;
    double angle;
  } cases[] = {{2, 0}, {2, 30}, {3, 0}, {3, 30}};
  const std::string text = "Scaled text";
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "Scale " << c.factor << " at " << c.angle << " degrees");
    test::EditDriver d;
    Program& p = d.p();
    d.text(100, 300, 24, c.angle, text);
    scale(d, {100, 300}, c.factor, c.factor);
    ASSERT_EQ(p.entCount, 3);
    const float size = 24 * c.factor, width = 0.5f * size * float(text.size());
    EXPECT_FLOAT_EQ(p.entX2[2], size);
    EXPECT_FLOAT_EQ(p.entRadius[2], 1.2f * width);
    d.setView(float(100 + 0.8 * width * std::cos(c.angle * kRadiansPerDegree)), 0, 800, 600);
    d.canvas.reset();
    RedrawAll(p);
    EXPECT_EQ(d.canvas.opsOfKind(test::CanvasOp::Text).size(), 1u);
  }
}

TEST(Scale, AnEmptyTextIsMeasuredOnQuestionMarksAndStaysEmpty) {
  test::EditDriver d;
  Program& p = d.p();
  const int leader = d.dimension(9, {0, 0, 10, -10, 30, -10, 0, 0, 35, -20});
  p.entText[leader] = "";
  scale(d, {0, 0}, 2, 1);
  ASSERT_EQ(p.entCount, 3);
  EXPECT_EQ(p.entText[2], "");
  EXPECT_EQ(p.entArrowSize[2], 16) << "stretched by the factor of its baseline along X";
  EXPECT_EQ(p.entAngle2[2], 16);
}

TEST(Scale, ArcsAreFittedAgainThroughTheirScaledPoints) {
  struct Case {
    float sx, sy;
    PointF centre;
    float radius;
    double a1, a2;
  } cases[] = {
      {2, 2, {0, 0}, 20, 0, kHalfPi},
      {-1, 1, {0, 0}, 10, kHalfPi, kPi},  // a mirror image: start and end exchanged
  };
  for (const Case& c : cases) {
    test::EditDriver d;
    Program& p = d.p();
    d.arc(0, 0, 10, 0, kHalfPi);
    scale(d, {0, 0}, c.sx, c.sy);
    EXPECT_NEAR(p.entX1[2], c.centre.x, 1e-4);
    EXPECT_NEAR(p.entY1[2], c.centre.y, 1e-4);
    EXPECT_NEAR(p.entRadius[2], c.radius, 1e-4);
    EXPECT_NEAR(WrapAngleOnce(p.entAngle1[2] + 0.1) - 0.1, c.a1, 1e-6);
    EXPECT_NEAR(p.entAngle2[2], c.a2, 1e-6);
    const PointF mid = ComputePointAtAngle(p.entX1[2], p.entY1[2], p.entRadius[2],
                                           ArcMidAngle(p.entAngle1[2], p.entAngle2[2]));
    EXPECT_EQ((PointF{p.entX4[2], p.entY4[2]}), mid) << "the middle point on the new arc";
  }
  // Unequal factors: the circular arc through the three scaled points.
  test::EditDriver d;
  Program& p = d.p();
  d.arc(0, 0, 10, 0, kPi);
  scale(d, {0, 0}, 2, 1);
  for (PointF on : {PointF{20, 0}, PointF{-20, 0}, ScalePoint(ComputePointAtAngle(0, 0, 10, kHalfPi), {0, 0}, 2, 1)})
    EXPECT_NEAR(Distance(on, {p.entX1[2], p.entY1[2]}), p.entRadius[2], 1e-3);
}

TEST(Scale, CirclesStayCirclesAndEllipsesTakeTheirNewRatio) {
  test::EditDriver d;
  Program& p = d.p();
  d.circle(10, 0, 5);
  d.add(4, {10, 0, 0, 0, 0.5f});
  d.add(5, {3, 4});  // on the reference point
  scale(d, {3, 4}, -2, 1);
  EXPECT_EQ(p.entRadius[4], 10) << "|Sx| x r";
  EXPECT_EQ(p.entType[4], EntityType::Circle);
  EXPECT_NEAR(p.entX3[5], 0.25, 1e-6) << "second semi-axis 5, first 20";
  EXPECT_EQ((PointF{p.entX1[6], p.entY1[6]}), (PointF{3, 4})) << "a point on the reference point stays on it";
}

TEST(Scale, AnAngularDimensionMirroredExchangesItsLegsAndAngles) {
  test::EditDriver d;
  Program& p = d.p();
  const int a = d.dimension(10, {0, 0, 60, 0, 0, -60, 30, 0, 20, -30});
  p.entRadius[a] = 30;
  p.entAngle1[a] = 0;
  p.entAngle2[a] = kHalfPi;
  p.entAngle3[a] = 0;
  scale(d, {0, 0}, -1, 1);
  EXPECT_EQ((PointF{p.entX2[2], p.entY2[2]}), (PointF{0, -60}));
  EXPECT_EQ((PointF{p.entX3[2], p.entY3[2]}), (PointF{-60, 0}));
  EXPECT_EQ(p.entAngle1[2], kHalfPi);
  EXPECT_EQ(p.entAngle2[2], kPi);
  EXPECT_EQ((PointF{p.entX4[2], p.entY4[2]}), (PointF{0, -30}));
  EXPECT_EQ(p.entRadius[2], 30);
  EXPECT_EQ(p.entTermStyle[2], p.entArrowSize[2]);
}

// A zero factor puts every point on the vertical line through the reference point. Copies that
// would need an angle or a circle that no longer exists are not made: their originals stay as
// they were. Nothing stored is not a number.
TEST(Scale, AZeroFactorReleasesWhatHasNoSoundCopy) {
  test::EditDriver d;
  Program& p = d.p();
  d.line(0, 0, 10, 10);                  // 1: onto the line x = 5
  d.circle(20, 20, 5);                   // 2: radius 0
  d.arc(20, 20, 5, 0, kPi);              // 3: three points on one line, no circle
  d.text(0, 40, 10, 0, "Flat");          // 4: a level baseline has no length left
  d.text(0, 60, 10, 90, "Up");           // 5: an upright one keeps its length
  d.add(4, {10, 0, 0, 0, 0.5f});         // 6: the first axis has no length left
  scale(d, {5, 0}, 0, 1);
  EXPECT_EQ(d.records(), (Records{{7, Status::On}, {8, Status::On}, {9, Status::On},
                                  {1, Status::Out}, {2, Status::Out}, {5, Status::Out}}));
  EXPECT_EQ(test::LineOf(p, 7),
            (std::array<float, 4>{5, 0, 5, 10}));
  EXPECT_EQ(p.entRadius[8], 0);
  EXPECT_EQ(p.entAngle1[9], kHalfPi * kDegreesPerRadian);
  for (int i : {3, 4, 6}) EXPECT_EQ(p.entStatus[i], Status::On) << i;
  for (int i = 7; i < p.entCount; ++i) {
    const test::Fields f = test::FieldsOf(p, i);
    for (const PointF& pt : f.pt) EXPECT_TRUE(std::isfinite(pt.x) && std::isfinite(pt.y)) << i;
    EXPECT_TRUE(std::isfinite(f.radius) && std::isfinite(f.arrowSize) && std::isfinite(f.angle1)) << i;
  }
}

}  // namespace
}  // namespace tav
