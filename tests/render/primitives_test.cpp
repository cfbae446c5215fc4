#include <gtest/gtest.h>

#include <cmath>

#include "render/primitives.h"
#include "support/test_program.h"

namespace tav {
namespace {

using test::CanvasOp;

struct Primitives : ::testing::Test {
  test::TestProgram t;  // view 0..800 x 0..600: visible height 600
  Program& p() { return t.p(); }
  std::vector<CanvasOp> lines() const { return t.canvas.opsOfKind(CanvasOp::Line); }
};

void expectFiniteInView(const std::vector<CanvasOp>& ops, float slack) {
  for (const auto& op : ops) {
    for (float v : {op.a, op.b, op.c, op.d}) ASSERT_TRUE(std::isfinite(v));
    EXPECT_GE(std::max(op.a, op.c), 0 - slack);
    EXPECT_LE(std::min(op.a, op.c), 800 + slack);
    EXPECT_GE(std::max(op.b, op.d), 0 - slack);
    EXPECT_LE(std::min(op.b, op.d), 600 + slack);
  }
}

TEST_F(Primitives, LineUpToTwiceTheVisibleHeightIsOneUntestedCallInTheRedrawInstance) {
  struct Case {
    DrawInstance inst;
    float x1;
    size_t expected;
  } cases[] = {
      {DrawInstance::Redraw, -2000, 1},     // 1200 long, wholly left: submitted whole
      {DrawInstance::Associate, -2000, 1},  // the associate line behaves like the redraw line
      {DrawInstance::Command, -2000, 0},    // the command instance rejects it first
      {DrawInstance::Redraw, -2001, 0},     // a little longer: a piece that fails the view test
  };
  for (const auto& c : cases) {
    t.canvas.reset();
    DrawLineClipped(p(), c.inst, c.x1, 300, -800, 300);
    EXPECT_EQ(t.canvas.ops.size(), c.expected) << c.x1 << " instance " << int(c.inst);
  }
}

TEST_F(Primitives, LongLinesAreCutIntoPiecesOfAboutTwiceTheVisibleHeight) {
  t.setView(0, 0, 4000, 600);  // wide enough to hold the whole line
  struct Case {
    float heights;
    std::vector<float> ends;  // x of each piece end, from x = 100
  } cases[] = {
      {2.9f, {100 + 1740}},            // one piece
      {3.0f, {100 + 900, 100 + 1800}},  // 1.5 rounds to 2
      {5.0f, {100 + 1500, 100 + 3000}},  // 2.5 rounds to 2
  };
  for (const auto& c : cases) {
    t.canvas.reset();
    DrawLineClipped(p(), DrawInstance::Redraw, 100, 300, 100 + c.heights * 600, 300);
    auto ops = lines();
    ASSERT_EQ(ops.size(), c.ends.size()) << c.heights;
    float start = 100;
    for (size_t i = 0; i < ops.size(); ++i) {
      EXPECT_FLOAT_EQ(ops[i].a, start);
      EXPECT_NEAR(ops[i].c, c.ends[i], 1e-3);
      EXPECT_EQ(ops[i].b, 300);
      EXPECT_EQ(ops[i].d, 300);
      start = ops[i].c;
    }
  }
}

TEST_F(Primitives, OnlyThePiecesOfALongLineThatReachTheViewAreSubmitted) {
  // 20000 long: 17 pieces of 1176.47; pieces 8 and 9 reach into x 0..800.
  DrawLineClipped(p(), DrawInstance::Redraw, -10000, 300, 10000, 300);
  auto ops = lines();
  ASSERT_EQ(ops.size(), 2u);
  const float piece = 20000.0f / 17;
  EXPECT_NEAR(ops[0].a, -10000 + 8 * piece, 0.01);
  EXPECT_NEAR(ops[0].c, -10000 + 9 * piece, 0.01);
  EXPECT_NEAR(ops[1].a, -10000 + 9 * piece, 0.01);
  EXPECT_NEAR(ops[1].c, -10000 + 10 * piece, 0.01);
}

TEST_F(Primitives, AHugeLineIsClippedFirstAndDrawnAsOneLine) {
  for (auto inst : {DrawInstance::Command, DrawInstance::Redraw}) {
    t.canvas.reset();
    DrawLineClipped(p(), inst, -1e30f, 0, 1e30f, 0);
    auto ops = lines();
    ASSERT_EQ(ops.size(), 1u);
    EXPECT_EQ(ops[0].a, 0);
    EXPECT_EQ(ops[0].c, 800);
    EXPECT_EQ(ops[0].b, 0);
    EXPECT_EQ(ops[0].d, 0);
  }
  t.canvas.reset();
  DrawLineClipped(p(), DrawInstance::Redraw, -1e30f, -1e30f, 1e30f, 1e30f);
  EXPECT_LE(lines().size(), 2u);
  expectFiniteInView(lines(), 1);
}

TEST_F(Primitives, NoNonFiniteValueReachesTheCanvas) {
  const float nan = NAN, inf = INFINITY;
  DrawLineClipped(p(), DrawInstance::Redraw, nan, 0, 10, 10);
  DrawLineClipped(p(), DrawInstance::Command, 0, 0, inf, 10);
  DrawCircleClipped(p(), DrawInstance::Redraw, 100, 100, nan);
  DrawCircleClipped(p(), DrawInstance::Redraw, 100, 100, inf);
  DrawArcClipped(p(), DrawInstance::Redraw, 100, 100, 500, nan, 1, 0, 0);
  DrawEllipse(p(), DrawInstance::Redraw, 100, 100, 200, 100, nan);
  DrawEllipse(p(), DrawInstance::Redraw, 100, 100, 200, 100, 1e38f);  // second axis overflows
  DrawPoint(p(), DrawInstance::Redraw, nan, 5);
  for (const auto& op : t.canvas.ops)
    for (float v : {op.a, op.b, op.c, op.d, op.e}) EXPECT_TRUE(std::isfinite(v));
}

TEST_F(Primitives, CircleIsOneCallBelowHalfTheVisibleHeightAndChordsFromIt) {
  DrawCircleClipped(p(), DrawInstance::Redraw, 400, 300, 299.9f);
  ASSERT_EQ(t.canvas.ops.size(), 1u);
  EXPECT_EQ(t.canvas.ops[0].kind, CanvasOp::Circle);

  t.canvas.reset();
  DrawCircleClipped(p(), DrawInstance::Command, 400, 300, 300);
  auto ops = lines();
  ASSERT_EQ(ops.size(), 36u);  // 1885 / 100 = 19 chords, raised to 36
  EXPECT_EQ(ops[0].a, 700);    // starts at the rightmost point
  EXPECT_EQ(ops[0].b, 300);
  EXPECT_LT(ops[0].d, 300);  // and runs counter-clockwise on the screen (up first)
  for (const auto& op : ops) EXPECT_NEAR(std::hypot(op.c - 400, op.d - 300), 300, 1e-3);
}

TEST_F(Primitives, CircleWhoseSquareMissesTheViewCallsNothing) {
  struct Case {
    float cx, cy, r;
    size_t expected;
  } cases[] = {
      {-50, 300, 49.99f, 0}, {-50, 300, 50, 1},   // left: touching the bound passes
      {850, 300, 49.99f, 0}, {850, 300, 50, 1},   // right
      {400, -50, 49.99f, 0}, {400, -50, 50, 1},   // above
      {400, 650, 49.99f, 0}, {400, 650, 50, 1},   // below
  };
  for (const auto& c : cases) {
    t.canvas.reset();
    DrawCircleClipped(p(), DrawInstance::Redraw, c.cx, c.cy, c.r);
    EXPECT_EQ(t.canvas.ops.size(), c.expected) << c.cx << "," << c.cy << " r " << c.r;
  }
}

TEST_F(Primitives, ACircleFarLargerThanTheViewIsDrawnAsTheChordsOfItsVisiblePart) {
  // Zoomed close into a circle of radius 60000 with a visible height of 60: 37699 chords of
  // which only those around the rightmost point reach the view.
  t.setView(59960, -30, 80, 60);
  DrawCircleClipped(p(), DrawInstance::Redraw, 0, 0, 60000);
  auto ops = lines();
  ASSERT_GE(ops.size(), 6u);
  ASSERT_LE(ops.size(), 10u);
  float top = 1e9, bottom = -1e9;
  for (const auto& op : ops) {
    EXPECT_NEAR(std::hypot(double(op.a), double(op.b)), 60000, 0.01);
    EXPECT_NEAR(std::hypot(double(op.c), double(op.d)), 60000, 0.01);
    EXPECT_NEAR(std::hypot(op.c - op.a, op.d - op.b), 10, 0.01);  // a sixth of the visible height
    top = std::min({top, op.b, op.d});
    bottom = std::max({bottom, op.b, op.d});
  }
  EXPECT_LE(top, -30);  // the chords cover the circle across the whole view
  EXPECT_GE(bottom, 30);
}

TEST_F(Primitives, AVeryWideViewStillShowsALargeCircle) {
  // 1600 x 2 pixels: chords a third of a unit long, 4800 of them across the view, more than
  // one visible stretch submits.
  test::ProgramOn<test::RecordingCanvas> wide(1600, 2);
  DrawCircleClipped(wide.p(), DrawInstance::Redraw, 800, 2e5f, 2e5f);  // top at (800, 0)
  const auto ops = wide.canvas.opsOfKind(CanvasOp::Line);
  ASSERT_FALSE(ops.empty());
  EXPECT_LE(ops.size(), 4096u);
  float left = 1e9, right = -1e9;
  for (const auto& op : ops) {
    EXPECT_NEAR(std::hypot(op.c - 800.0, op.d - 2e5), 2e5, 0.02);
    left = std::min({left, op.a, op.c});
    right = std::max({right, op.a, op.c});
  }
  EXPECT_LE(left, 0);
  EXPECT_GE(right, 1600);
}

TEST_F(Primitives, AHugeCircleThroughTheViewLooksLikeTheCircle) {
  // Radius 1e7 whose top passes through (400, 300): across the view it is a level line.
  DrawCircleClipped(p(), DrawInstance::Redraw, 400, 300 + 1e7f, 1e7f);
  auto ops = lines();
  ASSERT_GE(ops.size(), 8u);
  ASSERT_LE(ops.size(), 12u);
  float left = 1e9, right = -1e9;
  for (const auto& op : ops) {
    EXPECT_NEAR(op.b, 300, 0.5);
    EXPECT_NEAR(op.d, 300, 0.5);
    left = std::min({left, op.a, op.c});
    right = std::max({right, op.a, op.c});
  }
  EXPECT_LE(left, 0);
  EXPECT_GE(right, 800);
  // Absurd radii stay bounded and finite.
  t.canvas.reset();
  DrawCircleClipped(p(), DrawInstance::Redraw, 400, 300 + 1e30f, 1e30f);
  EXPECT_LE(lines().size(), 4096u);
  expectFiniteInView(lines(), 1e6);
}

TEST_F(Primitives, ArcThresholdsDifferBetweenInstances) {
  // Radius 400: between half and one visible height.
  DrawArcClipped(p(), DrawInstance::Redraw, 400, 500, 400, 0, 1, 800, 500);
  ASSERT_EQ(t.canvas.ops.size(), 1u);
  EXPECT_EQ(t.canvas.ops[0].kind, CanvasOp::Arc);
  EXPECT_EQ(t.canvas.ops[0].e, 1.0f);

  t.canvas.reset();
  DrawArcClipped(p(), DrawInstance::Command, 400, 500, 400, 0, 1, 800, 500);
  // 2 x 400 x 1 / 100 = 8 chords from the given start point.
  auto ops = lines();
  ASSERT_EQ(ops.size(), 8u);
  EXPECT_EQ(ops[0].a, 800);
  EXPECT_NEAR(ops[7].c, 400 + 400 * std::cos(1.0), 1e-3);
  EXPECT_NEAR(ops[7].d, 500 - 400 * std::sin(1.0), 1e-3);
}

TEST_F(Primitives, ArcAnglesAreTakenWithinOneTurnBeforeTheyBecomeFloats) {
  struct Case {
    double a0, a1;
    float start, end;  // as the surface receives them
  } cases[] = {
      {0.5, 2.0, 0.5f, 2.0f},                   // within the turn: unchanged
      {0.0, 6.2831853, 0.0f, 6.2831853f},       // a full turn stays a full turn
      {-0.5, 1.0, float(6.2831853 - 0.5), 1.0f},  // the same arc, through angle 0
      {6.2831853 + 1.0, 2.0, float(6.2831853 + 1.0 - 6.2831853), 2.0f},
      {1e300, 1.0, float(std::fmod(1e300, 6.2831853)), 1.0f},  // beyond a float: was infinite
      {1.0, -1e300, 1.0f, float(std::fmod(-1e300, 6.2831853) + 6.2831853)},
  };
  for (const auto& c : cases) {
    t.canvas.reset();
    DrawArcClipped(p(), DrawInstance::Redraw, 400, 300, 100, c.a0, c.a1, 500, 300);
    ASSERT_EQ(t.canvas.ops.size(), 1u) << c.a0 << " " << c.a1;
    const CanvasOp& op = t.canvas.ops[0];
    ASSERT_EQ(op.kind, CanvasOp::Arc);
    EXPECT_EQ(op.d, c.start) << c.a0 << " " << c.a1;
    EXPECT_EQ(op.e, c.end) << c.a0 << " " << c.a1;
  }
  // In chords, a start beyond a float's range still gives the arc, not a chord to one point.
  t.canvas.reset();
  const double start = std::fmod(1e300, 6.2831853);
  DrawArcClipped(p(), DrawInstance::Command, 400, 300, 300, 1e300, start + 1.0,
                 float(400 + 300 * std::cos(start)), float(300 - 300 * std::sin(start)));
  ASSERT_EQ(lines().size(), 6u);  // 2 x 300 x 1 / 100
  for (const auto& op : lines()) EXPECT_NEAR(std::hypot(op.c - 400, op.d - 300), 300, 1e-3);
  EXPECT_NEAR(lines()[5].c, 400 + 300 * std::cos(start + 1.0), 1e-3);
  EXPECT_NEAR(lines()[5].d, 300 - 300 * std::sin(start + 1.0), 1e-3);
}

TEST_F(Primitives, ChordCountsPerInstanceFromTheVisibleHeight) {
  // Visible height 600, wide enough to hold every chord below.
  t.setView(-700, -550, 1400, 600);
  struct Case {
    const char* what;
    DrawInstance inst;
    bool ellipse;
    float ratio;
    size_t chords;
  } cases[] = {
      // Arc of radius 600 over one radian: the redraw cuts r x sweep into sixteenths of the
      // visible height, the commands cut 2r x sweep into sixths.
      {"redraw arc", DrawInstance::Redraw, false, 0, 16},
      {"command arc", DrawInstance::Command, false, 0, 12},
      {"associate arc", DrawInstance::Associate, false, 0, 12},
      // Ellipse of first semi-axis 600: 3769.9 / 100 rounds to 38, whatever the ratio.
      {"ellipse", DrawInstance::Redraw, true, 0.25f, 38},
      {"flat ellipse", DrawInstance::Command, true, 0.0f, 38},
  };
  for (const auto& c : cases) {
    t.canvas.reset();
    if (c.ellipse)
      DrawEllipse(p(), c.inst, 0, -250, 600, -250, c.ratio);
    else
      DrawArcClipped(p(), c.inst, 0, 0, 600, 0.0, 1.0, 600, 0);
    EXPECT_EQ(lines().size(), c.chords) << c.what;
  }
}

TEST_F(Primitives, ArcChordsRunCounterClockwiseThroughAngleZero) {
  const float r = 400;
  DrawArcClipped(p(), DrawInstance::Command, 400, 300, r, 6.1, 0.2, 400 + r * std::cos(6.1f),
                 300 - r * std::sin(6.1f));
  auto ops = lines();
  ASSERT_EQ(ops.size(), 3u);  // 2r x 0.383 / 100 = 3.07
  EXPECT_GT(ops[0].b, 300);   // starts below the centre (angle 6.1) ...
  EXPECT_NEAR(ops[2].c, 400 + r * std::cos(0.2), 1e-3);  // ... and ends at angle 0.2
  EXPECT_NEAR(ops[2].d, 300 - r * std::sin(0.2), 1e-3);
}

TEST_F(Primitives, ArcWithoutSweepCollapsesOntoItsStartAngle) {
  DrawArcClipped(p(), DrawInstance::Command, 400, 500, 400, 1.0, 1.0, 700, 300);
  auto ops = lines();
  ASSERT_EQ(ops.size(), 3u);
  const float ex = float(400 + 400 * std::cos(1.0)), ey = float(500 - 400 * std::sin(1.0));
  EXPECT_EQ(ops[0].a, 700);  // joined to the given start point
  EXPECT_NEAR(ops[0].c, ex, 1e-3);
  for (int i : {1, 2}) {
    EXPECT_NEAR(ops[i].a, ex, 1e-3);
    EXPECT_NEAR(ops[i].c, ex, 1e-3);
    EXPECT_NEAR(ops[i].d, ey, 1e-3);
  }
}

TEST_F(Primitives, ALargeArcWalksOnlyItsVisibleChords) {
  t.setView(59960, -30, 80, 60);
  // An arc of radius 60000 from angle -0.5 to 0.5: 12000 chords of 5 units, a dozen in view.
  DrawArcClipped(p(), DrawInstance::Command, 0, 0, 60000, 6.2831853 - 0.5, 0.5,
                 float(60000 * std::cos(-0.5)), float(-60000 * std::sin(-0.5)));
  auto ops = lines();
  ASSERT_GE(ops.size(), 12u);
  ASSERT_LE(ops.size(), 16u);
  for (const auto& op : ops) EXPECT_NEAR(std::hypot(double(op.c), double(op.d)), 60000, 0.01);
}

TEST_F(Primitives, EllipseIsAlwaysChordsAndFollowsItsRatio) {
  DrawEllipse(p(), DrawInstance::Redraw, 400, 300, 500, 300, 1.0f);
  auto ops = lines();
  ASSERT_EQ(ops.size(), 36u);
  EXPECT_EQ(ops[0].a, 500);
  EXPECT_LT(ops[0].d, 300);  // counter-clockwise on the screen
  for (const auto& op : ops) EXPECT_NEAR(std::hypot(op.c - 400, op.d - 300), 100, 1e-3);

  t.canvas.reset();
  DrawEllipse(p(), DrawInstance::Redraw, 400, 300, 500, 300, 0.0f);
  for (const auto& op : lines()) EXPECT_NEAR(op.d, 300, 1e-3);  // flat onto the first axis

  t.canvas.reset();
  DrawEllipse(p(), DrawInstance::Redraw, 400, 300, 400, 300, 0.5f);  // no first axis
  EXPECT_TRUE(t.canvas.ops.empty());
}

TEST_F(Primitives, PointIsSubmittedEvenOutsideTheView) {
  DrawPoint(p(), DrawInstance::Command, -5000, -5000);
  ASSERT_EQ(t.canvas.ops.size(), 1u);
  EXPECT_EQ(t.canvas.ops[0].kind, CanvasOp::Pixel);
}

}  // namespace
}  // namespace tav
