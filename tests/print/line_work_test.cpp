// The line work on the page: circles, arcs and ellipses as curves, line styles as dash
// patterns, pen widths by colour. The mapping is set by hand (one twip per unit unless a case says otherwise).
#include <cmath>
#include <limits>

#include "engine/geometry.h"
#include "print/line_work.h"
#include "print_fixture.h"

namespace tav {
namespace {

using LineWorkTest = test::PrintFixture;
using Lines = std::vector<test::RecordingPrinter::PageLine>;

using Curve = test::RecordingPrinter::PageCurve;

// Which of `count` pieces of `piece` length, laid from the start of the first line or arc
// printed, carry ink: each piece is judged at its middle, by the line or arc holding that spot
// and that one's dash pattern. Lines are laid end to end along x or y; arcs along their sweep.
std::vector<int> InkedPieces(const Lines& lines, const std::vector<Curve>& curves, double piece, int count) {
  std::vector<int> inked;
  for (int k = 1; k <= count; ++k) {
    double at = (k - 0.5) * piece;
    for (const auto& l : lines) {
      const double length = std::hypot(l.x2 - l.x1, l.y2 - l.y1);
      if (at < length) {
        if (test::Inked(l.dashes, l.dashOffset, at)) inked.push_back(k);
        break;
      }
      at -= length;
    }
    for (const Curve& c : curves) {
      const double length = std::fabs(c.sweep) * std::hypot(c.ax, c.ay);  // circular arcs only
      if (at < length) {
        if (test::Inked(c.dashes, c.dashOffset, at)) inked.push_back(k);
        break;
      }
      at -= length;
    }
  }
  return inked;
}

std::vector<int> Every(int from, int to, int step = 1) {
  std::vector<int> out;
  for (int k = from; k <= to; k += step) out.push_back(k);
  return out;
}
std::vector<int> Joined(std::vector<int> a, const std::vector<int>& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

TEST(DashPattern, RunsOfPiecesDrawnAndLeftBlankOverEight) {
  struct Case {
    int style;
    std::vector<float> runs;
  } cases[] = {
      {0, {}}, {1, {6, 2}}, {2, {1, 1, 1, 1, 1, 1, 1, 1}}, {3, {5, 1, 1, 1}}, {4, {3, 1, 1, 1, 1, 1}}, {9, {}},
  };
  for (const Case& c : cases) {
    std::vector<float> want;
    for (const float r : c.runs) want.push_back(r * 2.5f);
    EXPECT_EQ(DashPattern(c.style, 2.5f), want) << c.style;
  }
}

TEST_F(LineWorkTest, ACircleIsOneWholeTurnAndKeepsThoseAngles) {
  const int i = circle(500, 400, 100);
  p().entAngle1[i] = 1.0, p().entAngle2[i] = 2.0;
  lineWorkAt(2, 100, 100);  // centre on the page at (900, 700), radius 200
  EXPECT_TRUE(printer.lines.empty());
  ASSERT_EQ(printer.curves.size(), 1u);
  const Curve& c = printer.curves[0];
  test::expectPagePoint(c.cx, c.cy, 900, 700);
  test::expectPagePoint(c.ax, c.ay, 200, 0);
  EXPECT_EQ(c.ratio, 1);
  EXPECT_EQ(c.start, 0);
  EXPECT_EQ(c.sweep, kTwoPi);
  EXPECT_TRUE(c.dashes.empty());
  // Counter-clockwise on the page: a quarter turn on is the top of the circle.
  const PointF top = test::CurvePoint(c, kHalfPi);
  test::expectPagePoint(top.x, top.y, 900, 500);
  EXPECT_EQ(p().entAngle1[i], 0.0);
  EXPECT_EQ(p().entAngle2[i], 6.2831853);
}

TEST_F(LineWorkTest, AnArcRunsCounterClockwiseFromItsStartThroughItsSweep) {
  struct Case {
    const char* what;
    double a1, a2, sweep;
    float startX, startY, endX, endY;
  } cases[] = {
      {"a quarter turn", 0, kHalfPi, kHalfPi, 100, 0, 0, -100},
      {"across the point right of the centre", 6.0, 0.5, 0.7831853, float(100 * std::cos(6.0)),
       float(-100 * std::sin(6.0)), float(100 * std::cos(0.5)), float(-100 * std::sin(0.5))},
      {"from an angle below 0", -kHalfPi, 0, kHalfPi, 0, 100, 100, 0},
      {"no sweep: at its start", 1.0, 1.0, 0, float(100 * std::cos(1.0)), float(-100 * std::sin(1.0)),
       float(100 * std::cos(1.0)), float(-100 * std::sin(1.0))},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    test::PrintRig rig;
    rig.arc(0, 0, 100, c.a1, c.a2);
    rig.lineWorkAt(1);
    ASSERT_EQ(rig.printer.curves.size(), 1u);
    const Curve& arc = rig.printer.curves[0];
    EXPECT_NEAR(arc.sweep, c.sweep, 1e-6);
    const PointF from = test::CurveStart(arc), to = test::CurveEnd(arc);
    test::expectPagePoint(from.x, from.y, c.startX, c.startY, 1e-3f);
    test::expectPagePoint(to.x, to.y, c.endX, c.endY, 1e-3f);
  }
}

// A patterned arc keeps the pieces of two degrees (at least 8), and its last two always print.
TEST_F(LineWorkTest, PatternedArcsLeaveTheirBlankPiecesOut) {
  struct Case {
    const char* what;
    double a2;
    std::int16_t style;
    int pieces;
    std::vector<int> inked;
  } cases[] = {
      {"dash, a quarter turn: 44 pieces", kHalfPi, 1, 44,
       Joined(Joined(Joined(Joined(Joined(Every(1, 6), Every(9, 14)), Every(17, 22)), Every(25, 30)), Every(33, 38)),
              Every(41, 44))},
      {"dot, a tenth of a radian: 8 pieces", 0.1, 2, 8, {1, 3, 5, 7, 8}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    test::PrintRig rig;
    rig.arc(0, 0, 100, 0, c.a2, c.style);
    rig.lineWorkAt(1);
    const auto& curves = rig.printer.curves;
    ASSERT_EQ(curves.size(), 2u);
    const double piece = 100 * c.a2 / c.pieces;
    EXPECT_NEAR(curves[0].sweep + curves[1].sweep, c.a2, 1e-9);
    EXPECT_TRUE(curves[1].dashes.empty()) << "the last two pieces print whole";
    EXPECT_EQ(InkedPieces({}, curves, piece, c.pieces), c.inked);
    const PointF end = test::CurveEnd(curves[1]);
    test::expectPagePoint(end.x, end.y, float(100 * std::cos(c.a2)), float(-100 * std::sin(c.a2)), 1e-3f);
  }
}

// A line of 16 pieces (any line shorter than 16 x 1/200 of the page width has 16); the last
// two pieces always print.
TEST_F(LineWorkTest, PatternedLinesLeaveTheirBlankPiecesOut) {
  struct Case {
    std::int16_t style;
    std::vector<int> pieces;
  } cases[] = {
      {0, Every(1, 16)},
      {1, {1, 2, 3, 4, 5, 6, 9, 10, 11, 12, 13, 14, 15, 16}},
      {2, {1, 3, 5, 7, 9, 11, 13, 15, 16}},
      {3, {1, 2, 3, 4, 5, 7, 9, 10, 11, 12, 13, 15, 16}},
      {4, {1, 2, 3, 5, 7, 9, 10, 11, 13, 15, 16}},
      {9, Every(1, 16)},  // outside the styles: all
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.style);
    test::PrintRig rig;
    rig.line(0, 0, 0, 160, c.style);
    rig.lineWorkAt(1, -50, -20);
    const Lines& lines = rig.printer.lines;
    ASSERT_FALSE(lines.empty());
    test::expectPagePoint(lines.front().x1, lines.front().y1, 50, 20);
    test::expectPagePoint(lines.back().x2, lines.back().y2, 50, 180);
    EXPECT_EQ(InkedPieces(lines, {}, 10, 16), c.pieces);
    EXPECT_TRUE(lines.back().dashes.empty()) << "the printer is left solid";
  }
}

TEST_F(LineWorkTest, ALongPatternedLineHasPiecesOfAbout200thOfThePageWidth) {
  line(0, 0, 6120, 0, 2);  // half the page width: 100 pieces of 61.2 twips
  lineWorkAt(1);
  ASSERT_EQ(printer.lines.size(), 2u);  // the pattern, then the last two pieces
  ASSERT_EQ(printer.lines[0].dashes.size(), 8u);
  EXPECT_NEAR(printer.lines[0].dashes[0], 61.2, 1e-3);
  EXPECT_NEAR(printer.lines[0].x2, 98 * 61.2, 1e-2);
  EXPECT_EQ(InkedPieces(printer.lines, {}, 61.2, 100), Joined(Every(1, 97, 2), {99, 100}));
}

TEST_F(LineWorkTest, AnEllipseIsOneCurveOrTwoPatternedHalves) {
  struct Case {
    std::int16_t style;
    std::size_t curves;
  } cases[] = {{0, 1}, {2, 2}, {1, 2}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.style);
    test::PrintRig rig;
    const int i = rig.add(4);
    Program& q = rig.p();
    q.entX1[i] = 300, q.entY1[i] = 200;  // first axis end; centre (200, 200); second axis 50
    q.entX2[i] = 200, q.entY2[i] = 200, q.entX3[i] = 0.5f, q.entStyle[i] = c.style;
    rig.lineWorkAt(1);
    const auto& curves = rig.printer.curves;
    ASSERT_EQ(curves.size(), c.curves);
    EXPECT_TRUE(rig.printer.lines.empty());
    const Curve& first = curves.front();
    test::expectPagePoint(first.cx, first.cy, 200, 200);
    test::expectPagePoint(first.ax, first.ay, 100, 0);
    EXPECT_EQ(first.ratio, 0.5f);
    const PointF quarter = test::CurvePoint(first, kHalfPi);
    test::expectPagePoint(quarter.x, quarter.y, 200, 150, 1e-2f);  // a quarter round: up the page
    const PointF end = test::CurveEnd(curves.back());
    test::expectPagePoint(end.x, end.y, 300, 200, 1e-2f);
    EXPECT_TRUE(rig.printer.dashes.empty()) << "the printer is left solid";
  }
}

// The count of pieces runs on across the halves, and the pass that ends the first half counts
// one: in Dot, the first half prints its odd pieces, the second its even ones.
TEST_F(LineWorkTest, TheDotPatternSkipsTwoPiecesWhereTheEllipseHalvesMeet) {
  const int i = add(4);
  p().entX1[i] = 100, p().entX3[i] = 1, p().entStyle[i] = 2;
  lineWorkAt(1);
  const auto& curves = printer.curves;
  ASSERT_EQ(curves.size(), 2u);
  EXPECT_EQ(curves[0].start, 0);
  EXPECT_NEAR(curves[1].start, kPi, 1e-9);
  const double piece = 2 * 100 * std::sin(kRadiansPerDegree);  // one chord of two degrees
  ASSERT_EQ(curves[0].dashes.size(), 8u);
  EXPECT_NEAR(curves[0].dashes[0], piece, 1e-3);
  std::vector<int> first, second;
  for (int k = 1; k <= 90; ++k) {
    if (test::Inked(curves[0].dashes, curves[0].dashOffset, (k - 0.5) * piece)) first.push_back(k);
    if (test::Inked(curves[1].dashes, curves[1].dashOffset, (k - 0.5) * piece)) second.push_back(k);
  }
  EXPECT_EQ(first, Every(1, 89, 2));
  EXPECT_EQ(second, Every(2, 90, 2));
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

TEST_F(LineWorkTest, TheEntryLineSaysWhereThePageWentOrThatItWasNotWritten) {
  struct Case {
    bool writes;
    std::string file, said;
  } cases[] = {
      {true, "", ""},  // a printer
      {true, "/home/user/Documents/tavolin-print.pdf", "Printed to ~/Documents/tavolin-print.pdf"},
      {false, "/home/user/Documents/tavolin-print.pdf", "File not saved!"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.said);
    test::PrintRig rig;
    rig.printer.writes = c.writes;
    rig.printer.outputFile = c.file;
    rig.line(0, 0, 100, 0);
    rig.lineWorkAt(1);
    EXPECT_EQ(rig.p().frmMain.entry.text, c.said);
    EXPECT_EQ(rig.p().entStatus[1], Status::On) << "the job ends as ever";
  }
}

// Wild values from a damaged drawing: counts stay bounded and points that are not numbers print
// nothing.
TEST_F(LineWorkTest, WildValuesPrintBoundedAndNeverNaN) {
  const float nan = std::numeric_limits<float>::quiet_NaN();
  line(0, 0, 3e38f, 0, 1);
  arc(0, 0, 10, 0, 1e12, 1);
  line(nan, 0, 10, 10);
  circle(0, 0, nan);
  lineWorkAt(1);
  for (const auto& l : printer.lines)
    ASSERT_TRUE(std::isfinite(l.x1) && std::isfinite(l.y1) && std::isfinite(l.x2) && std::isfinite(l.y2));
  for (const auto& c : printer.curves) {
    ASSERT_TRUE(std::isfinite(c.cx) && std::isfinite(c.ax) && std::isfinite(c.sweep));
    for (const float d : c.dashes) ASSERT_TRUE(d > 0 && std::isfinite(d));
  }
  EXPECT_EQ(printer.documents, 1);
}

}  // namespace
}  // namespace tav
