// The line work on the page: chords of circles, arcs and ellipses, patterned lines, pen widths
// by colour. The mapping is set by hand (one twip per unit unless a case says otherwise).
#include <cmath>
#include <limits>

#include "engine/geometry.h"
#include "print/line_work.h"
#include "print_fixture.h"

namespace tav {
namespace {

using LineWorkTest = test::PrintFixture;
using Lines = std::vector<test::RecordingPrinter::PageLine>;

// Whether consecutive lines join end to start.
bool chained(const Lines& lines) {
  for (std::size_t k = 1; k < lines.size(); ++k)
    if (std::fabs(lines[k].x1 - lines[k - 1].x2) > 1e-3f || std::fabs(lines[k].y1 - lines[k - 1].y2) > 1e-3f)
      return false;
  return true;
}

TEST_F(LineWorkTest, ACircleIsAWholeTurnOf179ChordsAndKeepsThoseAngles) {
  const int i = circle(500, 400, 100);
  p().entAngle1[i] = 1.0, p().entAngle2[i] = 2.0;
  lineWorkAt(2, 100, 100);  // centre on the page at (900, 700), radius 200
  const Lines& lines = printer.lines;
  ASSERT_EQ(lines.size(), 179u);
  EXPECT_TRUE(chained(lines));
  test::expectPagePoint(lines.front().x1, lines.front().y1, 1100, 700);
  test::expectPagePoint(lines.back().x2, lines.back().y2, 1100, 700);
  // Counter-clockwise on the page: the first chord rises.
  EXPECT_LT(lines.front().y2, 700);
  EXPECT_EQ(p().entAngle1[i], 0.0);
  EXPECT_EQ(p().entAngle2[i], 6.2831853);
}

TEST_F(LineWorkTest, AnArcHasOneChordPerWholeTwoDegreesAndAtLeastEight) {
  struct Case {
    const char* what;
    double a1, a2;
    std::size_t chords;
    float startX, startY, endX, endY;
  } cases[] = {
      {"a quarter turn", 0, kHalfPi, 44, 100, 0, 0, -100},
      {"a tenth of a radian", 0, 0.1, 8, 100, 0, float(100 * std::cos(0.1)), float(-100 * std::sin(0.1))},
      {"across the point right of the centre", 6.0, 0.5, 22, float(100 * std::cos(6.0)), float(-100 * std::sin(6.0)),
       float(100 * std::cos(0.5)), float(-100 * std::sin(0.5))},
      {"from an angle below 0", -kHalfPi, 0, 44, 0, 100, 100, 0},
      {"no sweep: eight chords at its start", 1.0, 1.0, 8, float(100 * std::cos(1.0)), float(-100 * std::sin(1.0)),
       float(100 * std::cos(1.0)), float(-100 * std::sin(1.0))},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    test::PrintRig rig;
    rig.arc(0, 0, 100, c.a1, c.a2);
    rig.lineWorkAt(1);
    const Lines& lines = rig.printer.lines;
    ASSERT_EQ(lines.size(), c.chords);
    EXPECT_TRUE(chained(lines));
    test::expectPagePoint(lines.front().x1, lines.front().y1, c.startX, c.startY, 1e-3f);
    test::expectPagePoint(lines.back().x2, lines.back().y2, c.endX, c.endY, 1e-3f);
  }
}

// A line of 16 pieces (any line shorter than 16 x 1/200 of the page width has 16); the last
// two pieces always print.
TEST_F(LineWorkTest, PatternedLinesLeaveTheirBlankPiecesOut) {
  struct Case {
    std::int16_t style;
    std::vector<int> pieces;
  } cases[] = {
      {0, {}},  // solid: one line
      {1, {1, 2, 3, 4, 5, 6, 9, 10, 11, 12, 13, 14, 15, 16}},
      {2, {1, 3, 5, 7, 9, 11, 13, 15, 16}},
      {3, {1, 2, 3, 4, 5, 7, 9, 10, 11, 12, 13, 15, 16}},
      {4, {1, 2, 3, 5, 7, 9, 10, 11, 13, 15, 16}},
      {9, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16}},  // outside the styles: all
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.style);
    test::PrintRig rig;
    rig.line(0, 0, 0, 160, c.style);
    rig.lineWorkAt(1, -50, -20);
    const Lines& lines = rig.printer.lines;
    if (c.pieces.empty()) {
      ASSERT_EQ(lines.size(), 1u);
      test::expectPagePoint(lines[0].x1, lines[0].y1, 50, 20);
      test::expectPagePoint(lines[0].x2, lines[0].y2, 50, 180);
      continue;
    }
    ASSERT_EQ(lines.size(), c.pieces.size());
    for (std::size_t k = 0; k < lines.size(); ++k) {
      const float start = 20 + 10.0f * float(c.pieces[k] - 1);
      test::expectPagePoint(lines[k].x1, lines[k].y1, 50, start);
      test::expectPagePoint(lines[k].x2, lines[k].y2, 50, start + 10);
    }
  }
}

TEST_F(LineWorkTest, ALongPatternedLineHasPiecesOfAbout200thOfThePageWidth) {
  line(0, 0, 6120, 0, 2);  // half the page width: 100 pieces of 61.2 twips
  lineWorkAt(1);
  ASSERT_EQ(printer.lines.size(), 51u);  // 1, 3, ..., 97 and the last two
  EXPECT_NEAR(printer.lines[1].x1 - printer.lines[0].x1, 122.4, 1e-2);
}

TEST_F(LineWorkTest, AnEllipseIs180ChordsPatternedAcrossItsTwoHalves) {
  struct Case {
    std::int16_t style;
    std::size_t chords;
  } cases[] = {{0, 180}, {2, 90}, {1, 136}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.style);
    test::PrintRig rig;
    const int i = rig.add(4);
    Program& q = rig.p();
    q.entX1[i] = 300, q.entY1[i] = 200;  // first axis end; centre (200, 200); second axis 50
    q.entX2[i] = 200, q.entY2[i] = 200, q.entX3[i] = 0.5f, q.entStyle[i] = c.style;
    rig.lineWorkAt(1);
    const Lines& lines = rig.printer.lines;
    ASSERT_EQ(lines.size(), c.chords);
    if (c.style != 0) continue;
    EXPECT_TRUE(chained(lines));
    test::expectPagePoint(lines.front().x1, lines.front().y1, 300, 200);
    test::expectPagePoint(lines[44].x2, lines[44].y2, 200, 150, 1e-2f);  // a quarter round: up the page
    test::expectPagePoint(lines[89].x2, lines[89].y2, 100, 200, 1e-2f);
    test::expectPagePoint(lines.back().x2, lines.back().y2, 300, 200, 1e-2f);
  }
}

TEST_F(LineWorkTest, TheDotPatternSkipsTwoChordsWhereTheEllipseHalvesMeet) {
  const int i = add(4);
  p().entX1[i] = 100, p().entX3[i] = 1, p().entStyle[i] = 2;
  lineWorkAt(1);
  const Lines& lines = printer.lines;
  ASSERT_EQ(lines.size(), 90u);
  // Chord 89 of the first half ends at the 178-degree point; the next printed one is chord 2
  // of the second half, from 182 degrees on.
  EXPECT_NEAR(lines[44].x2, 100 * std::cos(178 * kRadiansPerDegree), 1e-2);
  EXPECT_NEAR(lines[45].x1, -100 * std::cos(2 * kRadiansPerDegree), 1e-2);
  EXPECT_NEAR(lines[45].y1, 100 * std::sin(2 * kRadiansPerDegree), 1e-2);
}

TEST_F(LineWorkTest, ThePenWidthFollowsTheColour) {
  struct Item {
    Rgb colour;
    int width;
  } items[] = {
      {makeRgb(0, 0, 255), 1},       // "1:Blue"
      {0xE0E0E0, 1},                 // outside the palette: as before
      {makeRgb(0, 255, 0), 2},       // "2:Green"
      {makeRgb(0, 255, 255), 4},     // "3:Aqua"
      {makeRgb(255, 0, 0), 6},       // "4:Red"
      {makeRgb(255, 0, 255), 8},     // "5:Purple"
      {makeRgb(255, 128, 0), 10},    // "6:Brown"
      {makeRgb(255, 255, 0), 12},    // "7:Yellow"
      {makeRgb(255, 255, 255), 14},  // "8:White"
  };
  for (const Item& item : items) p().entColour[line(0, 0, 10, 0)] = item.colour;
  const int pt = add(5);
  p().entColour[pt] = 0x123456;
  lineWorkAt(1);
  ASSERT_EQ(printer.lines.size(), std::size(items));
  for (std::size_t k = 0; k < std::size(items); ++k) EXPECT_EQ(printer.lines[k].penWidth, items[k].width) << k;
  ASSERT_EQ(printer.points.size(), 1u);
  EXPECT_EQ(printer.points[0].penWidth, 14);
}

TEST_F(LineWorkTest, OnlySelectedEntitiesPrintAndTheJobEndsOnce) {
  line(0, 0, 10, 0);
  const int shown = add(1, Status::On);
  const int gone = add(2, Status::Out);
  const int textOnly = text(0, 0, 10, 0, "X");
  lineWorkAt(1);
  EXPECT_EQ(printer.lines.size(), 1u);
  EXPECT_EQ(printer.documents, 1);
  EXPECT_EQ(p().entStatus[textOnly], Status::On);
  EXPECT_EQ(p().entStatus[shown], Status::On);
  EXPECT_EQ(p().entStatus[gone], Status::Out);
}

// Wild values from a damaged drawing: counts stay bounded and points that are not numbers print
// nothing.
TEST_F(LineWorkTest, WildValuesPrintBoundedAndNeverNaN) {
  const float nan = std::numeric_limits<float>::quiet_NaN();
  line(0, 0, 3e38f, 0, 1);
  arc(0, 0, 10, 0, 1e12);
  line(nan, 0, 10, 10);
  circle(0, 0, nan);
  lineWorkAt(1);
  EXPECT_LE(printer.lines.size(), 2u * 32767u);
  for (const auto& l : printer.lines)
    ASSERT_TRUE(std::isfinite(l.x1) && std::isfinite(l.y1) && std::isfinite(l.x2) && std::isfinite(l.y2));
  EXPECT_EQ(printer.documents, 1);
}

}  // namespace
}  // namespace tav
