/*
 * Tests the three hatch cutters, which split a pattern line, circle or arc where it meets the
 * boundary's edges and append the pieces, each with a status, to the program's piece table. Each
 * ClipCase sets a boundary and a grid and runs one cutter through a stored lambda. piecesOf then
 * reads the table back as type numbers and values, so the expected pieces are compared value by
 * value within the case's tolerance. Two further tests check the point at which an arc piece is
 * tested, and that a cutter returns false once the table has no room.
 */
#include "libraries/hatch_clipping.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "hatch_fixture.h"
#include "libraries/boundary_polygon.h"
#include "program/program.h"

namespace tav {
namespace {

using test::HatchTest;

// A piece as the cutters store it: a line (1) by its ends, a whole circle (2) by its centre
// and radius, an arc (3) by its start and end angle; its status.
struct Piece {
  int type;
  std::vector<double> values;
  // Defaults to On, so only a case that expects a dropped piece has to spell out Status::Out.
  Status status = Status::On;
};

// Copied into hfGridMinX to hfGridMaxY before each cut. With the 36 grid the cases show that a
// line lying on a grid side gives no piece, and that edges on a grid side never cut a circle.
struct Grid {
  float minX, minY, maxX, maxY;
};
// Reaches well past every boundary and cutter used with it, so no grid side coincides with an
// edge, a line or a circle in those cases.
constexpr Grid kWideGrid{-120, -120, 120, 120};

struct ClipCase {
  const char* what;
  std::vector<PointF> boundary;
  Grid grid;
  std::function<bool(BoundaryPolygon&)> cut;
  std::vector<Piece> pieces;
  double tolerance = 0;  // 0: the values are exact
};

// Reads entries 0 to hfPieceCount - 1. A line keeps both ends and a circle its centre and radius,
// but an arc keeps only its two angles, so arc cases check angles and not centre or radius. Any
// other type leaves the values empty.
std::vector<Piece> piecesOf(const BoundaryPolygon& b) {
  std::vector<Piece> out;
  for (int i = 0; i < b.hfPieceCount; ++i) {
    const EntityType type = b.hfType[i];
    Piece piece{TypeNumber(type), {}, b.hfStatus[i]};
    if (type == EntityType::Line) piece.values = {b.hfX1[i], b.hfY1[i], b.hfX2[i], b.hfY2[i]};
    if (type == EntityType::Circle) piece.values = {b.hfX1[i], b.hfY1[i], b.hfRadius[i]};
    if (type == EntityType::Arc) piece.values = {b.hfAngle1[i], b.hfAngle2[i]};
    out.push_back(piece);
  }
  return out;
}

// Each builder captures its arguments by value, so a case can hold the cut as a std::function and
// run it later on the fixture's program. The last argument is 0 in every case.
auto line(PointF a, PointF b) {
  return [=](BoundaryPolygon& t) { return CutHatchLine(t, a, b, 0); };
}
auto circle(PointF c, float r) {
  return [=](BoundaryPolygon& t) { return CutHatchCircle(t, c, r, 0); };
}
auto arc(PointF c, float r, double a1, double a2) {
  return [=](BoundaryPolygon& t) { return CutHatchArc(t, c, r, a1, a2, 0); };
}

// With the grid {0, 0, 36, 36} every edge of this square lies on a grid side.
const std::vector<PointF> kSquare36 = {{0, 0}, {36, 0}, {36, 36}, {0, 36}};

const std::vector<ClipCase> kCases = {
    {"a line on the grid's top side gives nothing", kSquare36, {0, 0, 36, 36}, line({0, 0}, {12, 0}), {}},
    {"a line on the grid's left side gives nothing", kSquare36, {0, 0, 36, 36}, line({0, 5}, {0, 30}), {}},
    {"a line wholly inside is one piece", kSquare36, {0, 0, 36, 36}, line({5, 5}, {20, 5}),
     {{1, {5, 5, 20, 5}}}},
    {"a line crossing a convex boundary twice: three pieces in order from its start",
     {{10, 0}, {30, 20}, {10, 20}}, kWideGrid, line({0, 10}, {40, 10}),
     {{1, {0, 10, 10, 10}}, {1, {10, 10, 20, 10}}, {1, {20, 10, 40, 10}}}, 1e-4},
    {"a vertical line meets a horizontal edge exactly at (P1.x, S.y)", kSquare36, kWideGrid,
     line({7.3f, 20}, {7.3f, 40}), {{1, {7.3f, 20, 7.3f, 36}}, {1, {7.3f, 36, 7.3f, 40}}}},
    {"a horizontal line meets a vertical edge exactly at (S.x, P1.y)", kSquare36, kWideGrid,
     line({-4, 10.7f}, {20, 10.7f}), {{1, {-4, 10.7f, 0, 10.7f}}, {1, {0, 10.7f, 20, 10.7f}}}},
    {"an edge along the line in the axis sense never crosses it, though they overlap",
     {{0, 10}, {40, 10}, {40, 30}, {0, 30}}, kWideGrid, line({5, 10}, {30, 10}), {{1, {5, 10, 30, 10}}}},
    {"a crossing 0.0004 of the edge beyond its end is taken",
     {{0, 0}, {100, 0}, {100, -50}}, kWideGrid, line({100.04f, -10}, {100.04f, 10}),
     {{1, {100.04f, -10, 100.04f, 0}}, {1, {100.04f, 0, 100.04f, 10}}}},
    {"a crossing 0.0006 of the edge beyond its end is not",
     {{0, 0}, {100, 0}, {100, -50}}, kWideGrid, line({100.06f, -10}, {100.06f, 10}),
     {{1, {100.06f, -10, 100.06f, 10}}}},
    {"a crossing on the line's start leaves no piece of no length there", kSquare36, {0, 0, 36, 36},
     line({0, 6}, {12, 6}), {{1, {0, 6, 12, 6}}}},
    {"a line on a sloping edge's line has no one crossing with it",
     {{0, 0}, {20, 20}, {0, 20}}, kWideGrid, line({5, 5}, {15, 15}), {{1, {5, 5, 15, 15}}}},
    {"a circle crossing no edge stays whole", kSquare36, kWideGrid, circle({18, 18}, 5), {{2, {18, 18, 5}}}},
    {"a circle touching an edge is not cut by it", kSquare36, kWideGrid, circle({18, 10}, 10),
     {{2, {18, 10, 10}}}},
    {"a circle cut at two angles: the arc between them and the one on past angle 0", kSquare36, kWideGrid,
     circle({0, 18}, 6), {{3, {kHalfPi, kThreeHalfPi}}, {3, {kThreeHalfPi, kHalfPi}}}},
    {"edges on a side of the grid never cut a circle", kSquare36, {0, 0, 36, 36}, circle({0, 18}, 6),
     {{2, {0, 18, 6}}}},
    {"an edge of no length on the centre cuts nothing; the edges meeting there cut once each",
     {{0, 0}, {36, 0}, {18, 18}, {18, 18}, {0, 36}}, kWideGrid, circle({18, 18}, 5),
     {{3, {kPi / 4, 5 * kPi / 4}}, {3, {5 * kPi / 4, kPi / 4}}}, 1e-6},
    {"a circle right of the grid is not placed", kSquare36, {0, 0, 36, 36}, circle({40, 18}, 4), {}},
    {"a circle below the grid is not placed", kSquare36, {0, 0, 36, 36}, circle({18, 40}, 4), {}},
    {"an arc crossing no edge is one piece, through angle 0", kSquare36, kWideGrid, arc({18, 18}, 5, 6.0, 0.5),
     {{3, {6.0, 0.5}}}},
    {"an arc walks to its end; crossings beyond it play no part", kSquare36, kWideGrid, arc({0, 18}, 6, 0, kPi),
     {{3, {0, kHalfPi}}, {3, {kHalfPi, kPi}}}},
    {"an arc sweeping less than 0.07 is dropped though inside", kSquare36, kWideGrid,
     arc({18, 18}, 5, 1.0, 1.069), {{3, {1.0, 1.069}, Status::Out}}},
};

// For every case the piece count is reset so the table starts empty, and the cut must return true.
// Pieces are then checked by count, type, status and each value. Arc angles get 1e-9 more slack
// even in exact cases.
TEST_F(HatchTest, CuttersCutAtTheBoundaryEdgesAsTheCasesSay) {
  for (const ClipCase& c : kCases) {
    SCOPED_TRACE(c.what);
    setBoundary(p, c.boundary);
    p.hfGridMinX = c.grid.minX, p.hfGridMinY = c.grid.minY, p.hfGridMaxX = c.grid.maxX, p.hfGridMaxY = c.grid.maxY;
    // The cutters append at hfPieceCount, as the full-table test shows, so without this reset the
    // previous case's pieces would stay in front.
    p.hfPieceCount = 0;
    ASSERT_TRUE(c.cut(p));
    const std::vector<Piece> got = piecesOf(p);
    ASSERT_EQ(got.size(), c.pieces.size());
    for (std::size_t i = 0; i < got.size(); ++i) {
      SCOPED_TRACE(i);
      EXPECT_EQ(got[i].type, c.pieces[i].type);
      EXPECT_EQ(got[i].status, c.pieces[i].status);
      ASSERT_EQ(got[i].values.size(), c.pieces[i].values.size());
      for (std::size_t v = 0; v < got[i].values.size(); ++v)
        EXPECT_NEAR(got[i].values[v], c.pieces[i].values[v], c.tolerance + (got[i].type == TypeNumber(EntityType::Arc) ? 1e-9 : 0));
    }
  }
}

TEST_F(HatchTest, AnArcPieceIsTestedAtItsMiddleAngle) {
  // 6.0 to 0.5 sweeps 0.7831853 through angle 0; its middle, 6.3915927, is brought back to
  // 0.1084074.
  setBoundary(p, kSquare36);
  // Only the maxima are widened here; the minima keep what the fixture and setBoundary left.
  p.hfGridMaxX = p.hfGridMaxY = 120;
  p.hfPieceCount = 0;
  ASSERT_TRUE(CutHatchArc(p, {18, 18}, 5, 6.0, 0.5, 0));
  // The test point lies on the arc at the middle angle, with x = centre + r cos and y = centre − r
  // sin, so the point sits on the piece itself rather than at a cut.
  EXPECT_NEAR(p.hfTestX[0], 18 + 5 * std::cos(0.1084074), 1e-4);
  EXPECT_NEAR(p.hfTestY[0], 18 - 5 * std::sin(0.1084074), 1e-4);
  EXPECT_EQ(p.hfStatus[0], Status::On);

  // On the axes the test point is exact: the arc from 0 to pi is tested straight above.
  p.hfPieceCount = 0;
  // The middle of 0 to π is π/2, which gives (18, 18 − 5) = (18, 13).
  ASSERT_TRUE(CutHatchArc(p, {18, 18}, 5, 0, kPi, 0));
  EXPECT_EQ((PointF{p.hfTestX[0], p.hfTestY[0]}), (PointF{18, 13}));
}

// A line from (−4, 10) to (20, 10) is cut at x = 0 into two pieces. With one slot left the cutter
// returns false, yet the count reaches kHatchWorkSlots, so the first piece is written. With the
// table full, the circle is refused and the count does not move.
TEST_F(HatchTest, ACutterRefusesPiecesPastTheTable) {
  setBoundary(p, kSquare36);
  p.hfGridMaxX = p.hfGridMaxY = 120;
  p.hfPieceCount = kHatchWorkSlots - 1;
  EXPECT_FALSE(CutHatchLine(p, {-4, 10}, {20, 10}, 0));  // two pieces, room for one
  EXPECT_EQ(p.hfPieceCount, kHatchWorkSlots);
  p.hfPieceCount = kHatchWorkSlots;
  EXPECT_FALSE(CutHatchCircle(p, {18, 18}, 5, 0));
  EXPECT_EQ(p.hfPieceCount, kHatchWorkSlots);
}

}  // namespace
}  // namespace tav
