/*
 * Checks the segment builders for ortho, radial, leader and angular dimensions against hand-worked
 * coordinates in screen space, where y grows downward. Each test names its input points in a
 * comment and lists the expected segments in the order the builder emits them. expectSegments
 * compares the counts first, so a missing or extra segment fails before any coordinate is read,
 * then compares every end to within 0.001.
 */
#include <gtest/gtest.h>

#include <vector>

#include "render/dimension_segments.h"

namespace tav {
namespace {

using Expected = std::vector<Segment>;

// The count is asserted first, so the loop never indexes got or want beyond got.count.
void expectSegments(const Segments& got, const Expected& want, const char* what) {
  ASSERT_EQ(got.count, int(want.size())) << what;
  for (int i = 0; i < got.count; ++i) {
    SCOPED_TRACE(::testing::Message() << what << " segment " << i);
    EXPECT_NEAR(got[i].a.x, want[i].a.x, 1e-3);
    EXPECT_NEAR(got[i].a.y, want[i].a.y, 1e-3);
    EXPECT_NEAR(got[i].b.x, want[i].b.x, 1e-3);
    EXPECT_NEAR(got[i].b.y, want[i].b.y, 1e-3);
  }
}

// Shorthand for a Segment from end a (x1, y1) to end b (x2, y2).
Segment seg(float x1, float y1, float x2, float y2) { return {{x1, y1}, {x2, y2}}; }

// M1 (0,0), M2 (100,0), E2 (100,-50), E1 (0,-50), arrow 10: the dimension line runs right and
// n points up the screen (-y).
TEST(OrthoDimensionSegments, EachStyleInsideAndOutside) {
  // The extension lines begin 0.666 of the arrow size past the measured points and overshoot the
  // dimension line at y -50 by the same amount. With arrow 10 that is 6.66; arrow 40 gives 26.64.
  const Segment ext2 = seg(100, -6.66f, 100, -56.66f), ext1 = seg(0, -6.66f, 0, -56.66f);
  struct Case {
    const char* what;
    // length is weighed against three arrow sizes. With arrow 10, a length of 30 keeps the arrows
    // inside and 29.9 puts them outside. A closed arrow has its base 10 back from the tip and 2.5
    // either side.
    float style, length;
    Expected rest;
  } cases[] = {
      {"inside closed", 1, 100,
       {seg(90, -50, 10, -50), seg(90, -52.5f, 100, -50), seg(90, -47.5f, 100, -50), seg(90, -52.5f, 90, -47.5f),
        seg(10, -52.5f, 0, -50), seg(10, -47.5f, 0, -50), seg(10, -52.5f, 10, -47.5f)}},
      {"inside open", 2, 100,
       {seg(100, -50, 0, -50), seg(90, -52.5f, 100, -50), seg(90, -47.5f, 100, -50), seg(10, -52.5f, 0, -50),
        seg(10, -47.5f, 0, -50)}},
      {"slash", 3, 100,
       {seg(100, -50, 0, -50), seg(102.5f, -52.5f, 97.5f, -47.5f), seg(2.5f, -52.5f, -2.5f, -47.5f)}},
      {"outside closed", 1, 29.9f,
       {seg(110, -50, 120, -50), seg(110, -52.5f, 100, -50), seg(110, -47.5f, 100, -50), seg(110, -52.5f, 110, -47.5f),
        seg(-10, -50, -20, -50), seg(-10, -52.5f, 0, -50), seg(-10, -47.5f, 0, -50), seg(-10, -52.5f, -10, -47.5f)}},
      {"outside open", 2, 29.9f,
       {seg(100, -50, 120, -50), seg(110, -52.5f, 100, -50), seg(110, -47.5f, 100, -50), seg(0, -50, -20, -50),
        seg(-10, -52.5f, 0, -50), seg(-10, -47.5f, 0, -50)}},
      {"exactly three arrows is inside", 2, 30,
       {seg(100, -50, 0, -50), seg(90, -52.5f, 100, -50), seg(90, -47.5f, 100, -50), seg(10, -52.5f, 0, -50),
        seg(10, -47.5f, 0, -50)}},
      {"no terminator style", 0, 100, {}},
  };
  for (const auto& c : cases) {
    // Both extension lines lead, ext2 before ext1, even for style 0, where nothing else follows.
    Expected want{ext2, ext1};
    want.insert(want.end(), c.rest.begin(), c.rest.end());
    expectSegments(OrthoDimensionSegments({0, 0}, {100, 0}, {100, -50}, {0, -50}, 10, c.style, c.length), want,
                   c.what);
  }
}

TEST(OrthoDimensionSegments, ZeroLengthAndZeroArrowCollapseWithoutFailing) {
  // E1 = E2: outside, s = (0, 0): the terminators collapse onto the common end.
  const Segments same = OrthoDimensionSegments({0, 0}, {100, 0}, {50, -50}, {50, -50}, 10, 1, 0);
  // Ten segments, as in the outside closed case: length 0 falls below three arrows. The zero
  // direction then puts both ends of each terminator segment at (50, -50).
  ASSERT_EQ(same.count, 10);
  for (int i = 2; i < same.count; ++i) {
    EXPECT_EQ(same[i].a, (DrawPt{50, -50}));
    EXPECT_EQ(same[i].b, (DrawPt{50, -50}));
  }
  // Arrow 0: the extension lines run exactly from the measured points to the dimension line.
  const Segments bare = OrthoDimensionSegments({0, 0}, {100, 0}, {100, -50}, {0, -50}, 0, 1, 100);
  // With arrow 0, both the offset and the overshoot are zero.
  EXPECT_EQ(bare[0], seg(100, 0, 100, -50));
  EXPECT_EQ(bare[1], seg(0, 0, 0, -50));
}

// Centre (0,0), radius 100, shoulder point (150,0), shoulder end (160,0), arrow 10.
TEST(RadialDimensionSegments, EachStyle) {
  // A centre mark of four arms, each the arrow size long, along ±x and ±y from the centre.
  const Expected mark{seg(0, 0, 10, 0), seg(0, 0, -10, 0), seg(0, 0, 0, 10), seg(0, 0, 0, -10)};
  struct Case {
    const char* what;
    float style;
    DrawPt e;
    Expected line;
  } cases[] = {
      {"closed", 1, {150, 0},
       {seg(10, 0, 100, 0), seg(110, 0, 150, 0), seg(110, 2.5f, 100, 0), seg(110, -2.5f, 100, 0),
        seg(110, -2.5f, 110, 2.5f)}},
      {"open", 2, {150, 0}, {seg(10, 0, 150, 0), seg(110, 2.5f, 100, 0), seg(110, -2.5f, 100, 0)}},
      {"slash", 3, {150, 0}, {seg(10, 0, 150, 0), seg(97.5f, 2.5f, 102.5f, -2.5f)}},
      // A shoulder point inside the circle: the arrow stays on the circle, beyond it.
      {"closed, shoulder inside", 1, {50, 0},
       {seg(10, 0, 100, 0), seg(110, 0, 50, 0), seg(110, 2.5f, 100, 0), seg(110, -2.5f, 100, 0),
        seg(110, -2.5f, 110, 2.5f)}},
  };
  for (const auto& c : cases) {
    Expected want = c.line;
    // Every style then ends with the shoulder, from the shoulder point to its end (160, 0),
    // followed by the centre mark.
    want.push_back(seg(c.e.x, c.e.y, 160, 0));
    want.insert(want.end(), mark.begin(), mark.end());
    expectSegments(RadialDimensionSegments({0, 0}, c.e, {160, 0}, 100, 10, c.style), want, c.what);
  }
  // Style 4 yields no segments at all, not even the centre mark.
  EXPECT_EQ(RadialDimensionSegments({0, 0}, {150, 0}, {160, 0}, 100, 10, 4).count, 0);
}

// Tip (0,0), shoulder point (30,-40) up and right on the screen, shoulder end (40,-40), size 10:
// u = (0.6, -0.8), n = (0.8, 0.6), H = (6, -8).
TEST(LeaderSegments, ClosedArrowAndOpenArrowForEveryOtherStyle) {
  const Segment line = seg(0, 0, 30, -40), shoulder = seg(30, -40, 40, -40);
  // The barbs end at H ± 2.5 n, a quarter of the size: H - 2.5 n = (4, -9.5) and H + 2.5 n = (8,
  // -6.5).
  const Segment barbOut = seg(0, 0, 4, -9.5f), barbIn = seg(0, 0, 8, -6.5f);
  // Closed: the leader line starts at H instead of the tip, and a base joins the two barb ends.
  expectSegments(LeaderSegments({0, 0}, {30, -40}, {40, -40}, 10, 1),
                 {seg(6, -8, 30, -40), shoulder, barbOut, barbIn, seg(8, -6.5f, 4, -9.5f)}, "closed");
  // Every style but 1, including 0, draws the full line with open barbs.
  for (float style : {2.0f, 3.0f, 0.0f})
    expectSegments(LeaderSegments({0, 0}, {30, -40}, {40, -40}, 10, style), {line, shoulder, barbOut, barbIn},
                   "open");
  // With the extra true argument, the shoulder comes before the line and the inner barb runs from
  // its end back to the tip.
  expectSegments(LeaderSegments({0, 0}, {30, -40}, {40, -40}, 10, 2, true),
                 {shoulder, line, barbOut, seg(8, -6.5f, 0, 0)}, "associate order");
}

// Vertex (0,0), first leg along +x through (100,0), second leg straight up the screen through
// (0,-100); size 10, radius 50.
TEST(AngularDimensionSegments, EachStyle) {
  // Each extension line starts 6.66 past its leg point and stops at radius plus size, 60. Each
  // arrow's tip sits where the arc meets its leg, with its base 10 toward the other leg and 2.5 to
  // either side.
  const Segment ext1 = seg(106.66f, 0, 60, 0), ext2 = seg(0, -106.66f, 0, -60);
  struct Case {
    const char* what;
    int style;
    Expected leg1, leg2;
  } cases[] = {
      {"closed", 1, {seg(52.5f, -10, 50, 0), seg(47.5f, -10, 50, 0), seg(52.5f, -10, 47.5f, -10)},
       {seg(10, -52.5f, 0, -50), seg(10, -47.5f, 0, -50), seg(10, -52.5f, 10, -47.5f)}},
      {"open", 2, {seg(52.5f, -10, 50, 0), seg(47.5f, -10, 50, 0)}, {seg(10, -52.5f, 0, -50), seg(10, -47.5f, 0, -50)}},
      {"slash", 3, {seg(52.5f, -2.5f, 47.5f, 2.5f)}, {seg(-2.5f, -52.5f, 2.5f, -47.5f)}},
  };
  for (const auto& c : cases) {
    // The order per leg is its extension line, then its terminator segments.
    Expected want{ext1};
    want.insert(want.end(), c.leg1.begin(), c.leg1.end());
    want.push_back(ext2);
    want.insert(want.end(), c.leg2.begin(), c.leg2.end());
    expectSegments(AngularDimensionSegments({0, 0}, {100, 0}, {0, -100}, 10, 50, c.style), want, c.what);
  }
  for (int style : {0, 4}) EXPECT_EQ(AngularDimensionSegments({0, 0}, {100, 0}, {0, -100}, 10, 50, style).count, 0);
  // A leg on the vertex collapses onto it; the other leg is drawn as usual.
  const Segments degenerate = AngularDimensionSegments({0, 0}, {0, 0}, {0, -100}, 10, 50, 2);
  // Open style gives each leg three segments. The leg on the vertex has no direction, so its
  // extension line and both barbs all sit at (0, 0).
  ASSERT_EQ(degenerate.count, 6);
  for (int i = 0; i < 3; ++i) EXPECT_EQ(degenerate[i], seg(0, 0, 0, 0));
  EXPECT_EQ(degenerate[3], ext2);
}

}  // namespace
}  // namespace tav
