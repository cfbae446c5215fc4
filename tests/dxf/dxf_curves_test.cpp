#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <numbers>
#include <sstream>
#include <string>
#include <vector>

#include "curve_checks.h"
#include "dxf/curves/curves.h"
#include "dxf/kinds/spline.h"
#include "dxf_entity_records.h"
#include "ezdxf_support.h"

namespace tav {
namespace {

using test::Stray;
using test::StrayOf;

constexpr double kExactPi = std::numbers::pi;

std::vector<DxfVec> EllipsePoints(const DxfEllipseArc& e, int count) {
  std::vector<DxfVec> out;
  for (int k = 0; k <= count; ++k) {
    const double t = e.start + (e.end - e.start) * k / count;
    out.push_back(e.centre + std::cos(t) * e.u + std::sin(t) * e.v);
  }
  return out;
}

std::vector<DxfVec> SplinePoints(const DxfSpline& s, int count) {
  const double a = s.knots[s.degree], b = s.knots[s.control.size()];
  std::vector<DxfVec> out;
  for (int k = 0; k <= count; ++k) out.push_back(SplinePoint(s, a + (b - a) * k / count));
  return out;
}

// The chain runs from the curve's start to its end, each piece from where the last ended, and
// strays from the curve (dense points along it) by no more than the tolerance either way:
// `slack` x tolerance for the chain's points, the curve's polyline cutting its corners.
void ExpectFollows(const DxfChain& chain, const std::vector<DxfVec>& curve, double tolerance, double endsNear,
                   double slack = 1) {
  ASSERT_FALSE(chain.empty());
  EXPECT_LE(test::PlanDistance(chain.front().start, curve.front()), endsNear);
  EXPECT_LE(test::PlanDistance(chain.back().end, curve.back()), endsNear);
  EXPECT_TRUE(test::Continuous(chain));
  const Stray stray = StrayOf(chain, curve);
  EXPECT_LE(stray.curveFromChain, tolerance);
  EXPECT_LE(stray.chainFromCurve, tolerance * slack);
}

// ---------------------------------------------------------------------------------------------
// Evaluation

DxfSpline QuarterCircle() {
  // The rational quadratic of the quarter circle of radius 2 about (1, 1).
  return {2, {0, 0, 0, 1, 1, 1}, {{3, 1, 0}, {3, 3, 0}, {1, 3, 0}}, {1, std::sqrt(0.5), 1}};
}

TEST(DxfSplineEvaluation, PointsLieWhereTheirDefinitionPutsThem) {
  const DxfSpline circle = QuarterCircle();
  for (double t = 0; t <= 1; t += 0.125) {
    const DxfVec p = SplinePoint(circle, t);
    EXPECT_NEAR(std::hypot(p.x - 1, p.y - 1), 2, 1e-12) << t;
  }
  // A clamped cubic of one span is the Bezier curve of its control points.
  const std::vector<DxfVec> c{{0, 0, 0}, {1, 2, 1}, {3, 3, 0}, {4, 0, -1}};
  const DxfSpline bezier{3, {0, 0, 0, 0, 1, 1, 1, 1}, c, {}};
  for (double t = 0; t <= 1; t += 0.25) {
    const double s = 1 - t;
    const DxfVec expected = s * s * s * c[0] + 3 * s * s * t * c[1] + 3 * s * t * t * c[2] + t * t * t * c[3];
    const DxfVec p = SplinePoint(bezier, t);
    EXPECT_NEAR(p.x, expected.x, 1e-12);
    EXPECT_NEAR(p.y, expected.y, 1e-12);
    EXPECT_NEAR(p.z, expected.z, 1e-12);
  }
  // A uniform cubic, not clamped, shifted knots: at a knot it is (P[i] + 4 P[i+1] + P[i+2]) / 6.
  const std::vector<DxfVec> u{{0, 0, 0}, {6, 0, 0}, {6, 6, 0}, {0, 6, 0}, {-6, 12, 0}};
  const DxfSpline uniform{3, {10, 11, 12, 13, 14, 15, 16, 17, 18}, u, {}};
  const DxfVec atKnot = SplinePoint(uniform, 14);
  EXPECT_NEAR(atKnot.x, (u[1].x + 4 * u[2].x + u[3].x) / 6, 1e-12);
  EXPECT_NEAR(atKnot.y, (u[1].y + 4 * u[2].y + u[3].y) / 6, 1e-12);
  // Parameters beyond the range are taken at its ends.
  EXPECT_EQ(SplinePoint(uniform, 0), SplinePoint(uniform, 13));
}

// ---------------------------------------------------------------------------------------------
// SPLINE groups

// An entity's groups written as code, value, code, value ...
struct Groups {
  std::vector<std::string> text;
  std::vector<DxfPair> pairs;
  Groups(std::initializer_list<std::pair<int, std::string>> list) {
    text.reserve(list.size());
    for (const auto& [code, value] : list) text.push_back(value);
    std::size_t k = 0;
    for (const auto& [code, value] : list) pairs.push_back({code, text[k++]});
  }
};

void ExpectPoints(const std::vector<DxfVec>& got, const std::vector<DxfVec>& expected, double near) {
  ASSERT_EQ(got.size(), expected.size());
  for (std::size_t i = 0; i < got.size(); ++i) {
    EXPECT_NEAR(got[i].x, expected[i].x, near) << i;
    EXPECT_NEAR(got[i].y, expected[i].y, near) << i;
    EXPECT_NEAR(got[i].z, expected[i].z, near) << i;
  }
}
void ExpectNumbers(const std::vector<double>& got, const std::vector<double>& expected, double near) {
  ASSERT_EQ(got.size(), expected.size());
  for (std::size_t i = 0; i < got.size(); ++i) EXPECT_NEAR(got[i], expected[i], near) << i;
}

TEST(DxfSplineGroups, ControlPointsKnotsAndWeightsAreReadAsGiven) {
  const Groups g{{100, "AcDbSpline"}, {210, "0"},  {220, "0"},   {230, "1"},  {70, "12"},  {71, "2"},
                 {72, "6"},           {73, "3"},  {74, "0"},    {42, "1e-10"}, {40, "2"},  {40, "2"},
                 {40, "2"},           {40, "3"},  {40, "3"},    {40, "3"},   {41, "1"},   {41, "0.5"},
                 {41, "2"},           {10, "1"},  {20, "2"},    {30, "3"},   {10, "-4"},  {20, "5.5"},
                 {10, "7"},           {20, "8"},  {30, "9"}};
  const std::optional<DxfSpline> s = ReadDxfSpline(g.pairs);
  ASSERT_TRUE(s);
  EXPECT_EQ(s->degree, 2);
  ExpectNumbers(s->knots, {2, 2, 2, 3, 3, 3}, 0);
  ExpectNumbers(s->weights, {1, 0.5, 2}, 0);
  ExpectPoints(s->control, {{1, 2, 3}, {-4, 5.5, 0}, {7, 8, 9}}, 0);
  // Without knots the curve is clamped to its end control points, its knots spread evenly.
  const Groups plain{{10, "0"}, {20, "0"}, {10, "1"}, {20, "1"}, {10, "2"},
                     {20, "0"}, {10, "3"}, {20, "1"}, {10, "4"}, {20, "0"}};
  const std::optional<DxfSpline> clamped = ReadDxfSpline(plain.pairs);
  ASSERT_TRUE(clamped);
  EXPECT_EQ(clamped->degree, 3);
  ExpectNumbers(clamped->knots, {0, 0, 0, 0, 0.5, 1, 1, 1, 1}, 0);
  EXPECT_TRUE(clamped->weights.empty());
}

// The control points and knots below are those ezdxf's fit_points_to_cad_cv gives.
TEST(DxfSplineGroups, FitPointsAloneGiveTheCubicEzdxfMakes) {
  const Groups estimated{{71, "3"},  {11, "0"}, {21, "0"}, {31, "0"},   {11, "1"}, {21, "1"}, {31, "0.5"},
                         {11, "2"},  {21, "0"}, {11, "3"}, {21, "1"},   {11, "5"}, {21, "1"}, {31, "1"},
                         {12, "0"},  {22, "1"}};  // a start tangent without an end tangent counts for nothing
  const std::optional<DxfSpline> s = ReadDxfSpline(estimated.pairs);
  ASSERT_TRUE(s);
  EXPECT_EQ(s->degree, 3);
  ExpectNumbers(s->knots, {0, 0, 0, 0, 0.22555436051940012, 0.45110872103880023, 0.663763411504751, 1, 1, 1, 1}, 1e-12);
  ExpectPoints(s->control,
               {{0, 0, 0},
                {0.2041241452319315, 0.408248290463863, 0.2041241452319315},
                {1.059031798997403, 1.7768602810055978, 0.8225522564589123},
                {1.9695081619459467, -0.7816607668809923, -0.1659092182774161},
                {3.117174086106739, 1.7790752051069787, -0.08432658193806367},
                {4.370059211651288, 1.1259881576697424, 0.6220355269907727},
                {5, 1, 1}},
               1e-12);

  const Groups tangents{{11, "0"}, {21, "0"}, {11, "1"}, {21, "1"}, {11, "2"}, {21, "0"}, {11, "3"},
                        {21, "1"}, {12, "0"}, {22, "2"}, {13, "1"}, {23, "0"}};
  const std::optional<DxfSpline> t = ReadDxfSpline(tangents.pairs);
  ASSERT_TRUE(t);
  ExpectNumbers(t->knots, {0, 0, 0, 0, 1 / 3.0, 2 / 3.0, 1, 1, 1, 1}, 1e-12);
  ExpectPoints(t->control,
               {{0, 0, 0},
                {0, 0.47140452079103173, 0},
                {1.137146063894529, 1.7800112236308516, 0},
                {2.0199887763691486, -0.9371460638945293, 0},
                {2.528595479208968, 1, 0},
                {3, 1, 0}},
               1e-12);
}

// Where ezdxf gives up (two fit points without tangents, fit points on a line) the cubic is the
// straight line through them; a point repeated is taken once.
TEST(DxfSplineGroups, FitPointsOnALineGiveAStraightCubic) {
  const std::vector<std::vector<DxfVec>> cases{
      {{0, 0, 0}, {4, 2, 0}},
      {{0, 0, 0}, {1, 0.5, 0}, {1, 0.5, 0}, {4, 2, 0}},
      {{4, 2, 0}, {2, 1, 0}, {0, 0, 0}, {-2, -1, 0}},
  };
  for (const std::vector<DxfVec>& points : cases) {
    const std::optional<DxfSpline> s = SplineThroughPoints(points, std::nullopt, std::nullopt);
    ASSERT_TRUE(s);
    EXPECT_EQ(SplinePoint(*s, 0), points.front());
    for (const DxfVec& c : s->control) EXPECT_NEAR(c.x - 2 * c.y, 0, 1e-12);
    const DxfChain chain = ArcChainOfSpline(*s, ChainTolerance(s->control));
    ASSERT_EQ(chain.size(), 1u);
    EXPECT_EQ(chain[0].bulge, 0);
  }
}

TEST(DxfSplineGroups, SplinesThatDefineNoCurveAreNone) {
  const std::pair<int, std::string> p0[] = {{10, "0"}, {20, "0"}}, p1[] = {{10, "1"}, {20, "1"}},
                                    p2[] = {{10, "2"}, {20, "0"}};
  auto quadratic = [&](std::initializer_list<std::pair<int, std::string>> extra) {
    std::vector<std::pair<int, std::string>> list{{71, "2"}, p0[0], p0[1], p1[0], p1[1], p2[0], p2[1]};
    list.insert(list.end(), extra.begin(), extra.end());
    return list;
  };
  const std::vector<std::pair<std::string, std::vector<std::pair<int, std::string>>>> cases{
      {"a weight of 0", quadratic({{41, "1"}, {41, "0"}, {41, "1"}})},
      {"a weight below 0", quadratic({{41, "1"}, {41, "-2"}, {41, "1"}})},
      {"a weight short", quadratic({{41, "1"}, {41, "1"}})},
      {"a knot short", quadratic({{40, "0"}, {40, "0"}, {40, "0"}, {40, "1"}, {40, "1"}})},
      {"a knot too many", quadratic({{40, "0"}, {40, "0"}, {40, "0"}, {40, "1"}, {40, "1"}, {40, "1"}, {40, "1"}})},
      {"knots falling", quadratic({{40, "0"}, {40, "0"}, {40, "1"}, {40, "0.5"}, {40, "1"}, {40, "1"}})},
      {"an empty range", quadratic({{40, "0"}, {40, "1"}, {40, "1"}, {40, "1"}, {40, "1"}, {40, "2"}})},
      {"degree 0", {{71, "0"}, p0[0], p0[1], p1[0], p1[1]}},
      {"degree 26", {{71, "26"}, p0[0], p0[1], p1[0], p1[1]}},
      {"too few control points", {{71, "3"}, p0[0], p0[1], p1[0], p1[1], p2[0], p2[1]}},
      {"no points", {{71, "3"}, {40, "0"}, {40, "1"}}},
      {"one fit point", {{11, "1"}, {21, "1"}}},
      {"fit points all alike", {{11, "1"}, {21, "1"}, {11, "1"}, {21, "1"}, {11, "1"}, {21, "1"}}},
      {"a coordinate that is no number", quadratic({{10, "3"}, {20, "x"}})},
      {"a coordinate beyond the doubles", quadratic({{10, "3"}, {20, "1e400"}})},
      {"a knot that is no number", quadratic({{40, "nan"}})},
      {"a y without its x", {{71, "1"}, {20, "1"}, p0[0], p0[1], p1[0], p1[1]}},
      {"a degree that is no number", {{71, "three"}, p0[0], p0[1], p1[0], p1[1], p2[0], p2[1]}},
  };
  for (const auto& [name, list] : cases) {
    std::vector<DxfPair> pairs;
    for (const auto& [code, value] : list) pairs.push_back({code, value});
    EXPECT_FALSE(ReadDxfSpline(pairs)) << name;
  }
  EXPECT_TRUE(ReadDxfSpline(Groups{{71, "2"}, p0[0], p0[1], p1[0], p1[1], p2[0], p2[1]}.pairs));
  EXPECT_FALSE(SplineThroughPoints({{0, 0, 0}, {1, NAN, 0}}, std::nullopt, std::nullopt));
}

// ---------------------------------------------------------------------------------------------
// Ellipses

TEST(DxfEllipseAxes, PrincipalAxesOfConjugateDiameters) {
  struct Case {
    DxfVec u, v;
    double a, b;  // the semi-axes
  };
  const Case cases[] = {
      {{3, 0, 0}, {0, 1, 0}, 3, 1},
      {{0, 1, 0}, {-3, 0, 0}, 3, 1},
      {{2, 2, 0}, {-1, 1, 0}, std::sqrt(8.0), std::sqrt(2.0)},
      // A circle of radius 1 sheared by x += y: u = (1, 0), v = (1, 1).
      {{1, 0, 0}, {1, 1, 0}, std::sqrt((3 + std::sqrt(5.0)) / 2), std::sqrt((3 - std::sqrt(5.0)) / 2)},
      {{2, 0, 0}, {4, 0, 0}, std::sqrt(20.0), 0},
  };
  for (const Case& c : cases) {
    const DxfEllipseAxes axes = PrincipalAxes(c.u, c.v);
    EXPECT_NEAR(Length(axes.major), c.a, 1e-12);
    EXPECT_NEAR(axes.ratio, c.b / c.a, 1e-12);
    // The end of the larger axis lies on the ellipse: (major) = u cos t + v sin t for some t.
    const double det = c.u.x * c.v.y - c.u.y * c.v.x;
    if (det != 0) {
      const double cs = (axes.major.x * c.v.y - axes.major.y * c.v.x) / det;
      const double sn = (c.u.x * axes.major.y - c.u.y * axes.major.x) / det;
      EXPECT_NEAR(cs * cs + sn * sn, 1, 1e-12);
    }
  }
  EXPECT_EQ(Length(PrincipalAxes({0, 0, 0}, {0, 0, 0}).major), 0);
}

TEST(DxfEllipseChain, StaysWithinTheToleranceBothWaysWithTangentJoints) {
  struct Case {
    double ratio, start, end;
    bool clockwise;
    double turn;  // of the axes
  };
  const Case cases[] = {
      {1, 0, 2 * kExactPi, false, 0},        {0.5, 0, 2 * kExactPi, false, 0.3},  {0.1, 0, 2 * kExactPi, false, 1},
      {0.5, 0.4, 2.9, false, 0.3},      {0.1, 5.5, 7.0, false, -2},     {0.5, 1, 4, true, 0.7},
      {0.02, 0, 2 * kExactPi, true, 0.1},    {0.999, 0.1, 6.2, false, 0},    {1, 0.5, 2.5, true, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("ratio " + std::to_string(c.ratio) + " from " + std::to_string(c.start) + " to " +
                 std::to_string(c.end) + (c.clockwise ? " clockwise" : ""));
    const double a = 50;
    const DxfVec u{a * std::cos(c.turn), a * std::sin(c.turn), 0};
    const double side = c.clockwise ? -1 : 1;
    const DxfVec v{-side * c.ratio * u.y, side * c.ratio * u.x, 0};
    const DxfEllipseArc e{{10, -20, 0}, u, v, c.start, c.end};
    const double tolerance = a / 1000;
    const DxfChain chain = ArcChainOfEllipse(e, tolerance);
    ExpectFollows(chain, EllipsePoints(e, 20000), tolerance, 1e-9);
    EXPECT_LE(test::LargestJointAngle(chain), 1e-9);
    for (const DxfChainPiece& p : chain) EXPECT_EQ(p.bulge < 0, c.clockwise);
  }
}

TEST(DxfEllipseChain, ACircleIsTwoHalvesAndAnEllipseTakesArcsByItsShape) {
  const DxfEllipseArc circle{{1, 2, 0}, {0, 3, 0}, {-3, 0, 0}, 0, 2 * kExactPi};
  const DxfChain halves = ArcChainOfEllipse(circle, 0.003);
  ASSERT_EQ(halves.size(), 2u);
  for (const DxfChainPiece& p : halves) EXPECT_NEAR(p.bulge, 1, 1e-12);
  EXPECT_NEAR(halves[0].end.x, 1, 1e-12);
  EXPECT_NEAR(halves[0].end.y, -1, 1e-12);
  // Split only where the tolerance needs it: an arc or two per quarter for a round ellipse, a
  // few more for flat ones, whose ends turn sharply.
  const std::pair<double, std::size_t> most[] = {{0.9, 16}, {0.5, 24}, {0.1, 24}, {0.01, 32}};
  for (const auto& [ratio, count] : most) {
    const DxfChain chain = ArcChainOfEllipse({{0, 0, 0}, {100, 0, 0}, {0, 100 * ratio, 0}, 0, 2 * kExactPi}, 0.1);
    EXPECT_GE(chain.size(), 8u) << ratio;
    EXPECT_LE(chain.size(), count) << ratio;
  }
}

TEST(DxfEllipseChain, DegenerateEllipsesGiveAShortChainOrNone) {
  // Axes of no length, an empty or backward span, numbers that are not numbers: nothing.
  EXPECT_TRUE(ArcChainOfEllipse({{1, 1, 0}, {0, 0, 0}, {0, 0, 0}, 0, 2 * kExactPi}, 0.01).empty());
  EXPECT_TRUE(ArcChainOfEllipse({{1, 1, 0}, {2, 0, 0}, {0, 1, 0}, 1, 1}, 0.01).empty());
  EXPECT_TRUE(ArcChainOfEllipse({{1, 1, 0}, {2, 0, 0}, {0, 1, 0}, 2, 1}, 0.01).empty());
  EXPECT_TRUE(ArcChainOfEllipse({{1, 1, 0}, {NAN, 0, 0}, {0, 1, 0}, 0, 1}, 0.01).empty());
  EXPECT_TRUE(ArcChainOfEllipse({{1, 1, 0}, {2, 0, 0}, {0, 1, 0}, 0, INFINITY}, 0.01).empty());
  // A span so short that the parameter's numbers cannot step along it ends (it used to hang).
  EXPECT_LE(ArcChainOfEllipse({{4.5e-72, 3e-67, 0}, {2e-62, 1e-71, 0}, {1e-71, 2e-62, 0}, 9.7e-72, 1.03e-71}, 1e-71).size(), 1u);
  // A flat ellipse runs along its axis and back, turning at the ends: the whole one from
  // (3, 1), parallel semi-diameters (2, 0) and (4, 0), turns at 1 + sqrt 20 and 1 - sqrt 20.
  const DxfChain flat = ArcChainOfEllipse({{1, 1, 0}, {2, 0, 0}, {4, 0, 0}, 0, 2 * kExactPi}, 0.01);
  ASSERT_EQ(flat.size(), 3u);
  for (const DxfChainPiece& p : flat) EXPECT_EQ(p.bulge, 0);
  EXPECT_NEAR(test::PlanDistance(flat[0].start, {3, 1, 0}), 0, 1e-12);
  EXPECT_NEAR(test::PlanDistance(flat[0].end, {1 + std::sqrt(20.0), 1, 0}), 0, 1e-12);
  EXPECT_NEAR(test::PlanDistance(flat[1].end, {1 - std::sqrt(20.0), 1, 0}), 0, 1e-12);
  EXPECT_NEAR(test::PlanDistance(flat[2].end, {3, 1, 0}), 0, 1e-12);
  EXPECT_TRUE(test::Continuous(flat));
  // More than a turn is one turn; a tolerance of 0 (or none) is taken as the finest there is.
  EXPECT_EQ(ArcChainOfEllipse({{0, 0, 0}, {2, 0, 0}, {0, 1, 0}, 0, 100}, 0.002).size(),
            ArcChainOfEllipse({{0, 0, 0}, {2, 0, 0}, {0, 1, 0}, 0, 2 * kExactPi}, 0.002).size());
  for (const double tolerance : {0.0, -1.0, double(NAN)}) {
    const DxfChain fine = ArcChainOfEllipse({{0, 0, 0}, {2, 0, 0}, {0, 1, 0}, 0, 2 * kExactPi}, tolerance);
    EXPECT_GT(fine.size(), 100u);
    EXPECT_TRUE(test::Continuous(fine));
  }
  // So far from the origin for its size that its points differ in x alone: the fit can place no
  // arc, its lines merge into one, and it still ends where the ellipse ends (it used to hang).
  const DxfEllipseArc far{{2.4437003146232383e-154, 9.5357358183357752e+97, 0},
                          {12610, 5.9815471573325637e-154, 0},
                          {5314889.3331995104, 2610, 0},
                          1.5527960215148242e-33,
                          1.1731683031007942e+79};
  const DxfChain farChain = ArcChainOfEllipse(far, 8202);
  ASSERT_FALSE(farChain.empty());
  EXPECT_TRUE(test::Continuous(farChain));
  EXPECT_EQ(farChain.back().end.y, far.centre.y);
  EXPECT_NEAR(farChain.back().end.x, 12610, 1e-3);
}

// ---------------------------------------------------------------------------------------------
// Spline chains

// Knots 0 (degree + 1 times), 1, 2, .., m (degree + 1 times) for `count` control points.
std::vector<double> ClampedKnots(std::size_t count, int degree) {
  std::vector<double> k(degree + 1, 0.0);
  for (std::size_t i = 1; i + degree < count; ++i) k.push_back(double(i));
  k.insert(k.end(), degree + 1, double(count - degree));
  return k;
}
std::vector<double> UniformKnots(std::size_t count, int degree) {
  std::vector<double> k;
  for (std::size_t i = 0; i < count + degree + 1; ++i) k.push_back(double(i));
  return k;
}
// A closed periodic spline: the first `degree` control points repeated at the end.
DxfSpline Periodic(std::vector<DxfVec> points, int degree, std::vector<double> weights = {}) {
  for (int i = 0; i < degree; ++i) points.push_back(points[i]);
  for (int i = 0; i < degree && !weights.empty(); ++i) weights.push_back(weights[i]);
  return {degree, UniformKnots(points.size(), degree), points, weights};
}

const std::vector<DxfVec> kWave{{0, 0, 0}, {10, 30, 5}, {25, -10, 0}, {40, 40, 0}, {55, 0, 0},
                                {60, 25, 0}, {80, 30, 0}, {90, -5, 0}, {70, -20, 0}};

TEST(DxfSplineChain, SmoothSplinesStayWithinTheToleranceWithTangentJoints) {
  const std::pair<std::string, DxfSpline> cases[] = {
      {"degree 2", {2, ClampedKnots(kWave.size(), 2), kWave, {}}},
      {"degree 3", {3, ClampedKnots(kWave.size(), 3), kWave, {}}},
      {"degree 5", {5, ClampedKnots(kWave.size(), 5), kWave, {}}},
      {"uneven knots", {3, {0, 0, 0, 0, 0.1, 0.15, 0.6, 0.7, 0.75, 1, 1, 1, 1}, kWave, {}}},
      {"rational", {3, ClampedKnots(kWave.size(), 3), kWave, {1, 3, 0.2, 1, 5, 1, 0.5, 2, 1}}},
      {"not clamped", {3, UniformKnots(kWave.size(), 3), kWave, {}}},
      {"closed", Periodic({{0, 0, 0}, {40, -5, 0}, {50, 30, 0}, {20, 45, 0}, {-10, 20, 0}}, 3)},
      {"closed rational", Periodic({{0, 0, 0}, {40, -5, 0}, {50, 30, 0}, {20, 45, 0}}, 2, {1, 4, 1, 0.3})},
      {"a tiny loop", {3, ClampedKnots(4, 3), {{0, 0, 0}, {10, 10, 0}, {0, 10, 0}, {10, 0.01, 0}}, {}}},
  };
  for (const auto& [name, s] : cases) {
    SCOPED_TRACE(name);
    const double tolerance = ChainTolerance(s.control);
    const DxfChain chain = ArcChainOfSpline(s, tolerance);
    ExpectFollows(chain, SplinePoints(s, 20000), tolerance, 1e-9);
    EXPECT_LE(test::LargestJointAngle(chain), 1e-9);
  }
  // A closed curve closes smoothly too.
  const DxfChain loop = ArcChainOfSpline(cases[6].second, 0.05);
  EXPECT_EQ(loop.back().end, loop.front().start);
  EXPECT_LE(test::AngleBetween(test::EndDirection(loop.back()), test::StartDirection(loop.front())), 1e-9);
  // A rational quarter circle is one arc.
  const DxfChain quarter = ArcChainOfSpline(QuarterCircle(), 0.004);
  ASSERT_EQ(quarter.size(), 1u);
  EXPECT_NEAR(quarter[0].bulge, std::tan(kExactPi / 8), 1e-12);
}

// The joints of a chain where its direction turns by more than a degree.
std::vector<DxfVec> Corners(const DxfChain& chain) {
  std::vector<DxfVec> out;
  for (std::size_t i = 1; i < chain.size(); ++i)
    if (test::AngleBetween(test::EndDirection(chain[i - 1]), test::StartDirection(chain[i])) > kExactPi / 180)
      out.push_back(chain[i].start);
  return out;
}

TEST(DxfSplineChain, CornersStayCornersAndStraightSpansBecomeOneLine) {
  // A knot repeated as often as the degree: the curve passes its control point there and turns.
  const DxfSpline kinked{3, {0, 0, 0, 0, 0.37, 0.37, 0.37, 1, 1, 1, 1},
                         {{0, 0, 0}, {10, 20, 0}, {20, 20, 0}, {30, 0, 0}, {40, 20, 0}, {50, 25, 0}, {60, 0, 0}}, {}};
  // Control points in one place (as many as the degree): a cusp there, between the straight
  // spans each of them shares with one more control point.
  const DxfSpline cusp{3, ClampedKnots(8, 3),
                       {{0, 0, 0}, {10, 20, 0}, {20, 0, 0}, {20, 0, 0}, {20, 0, 0}, {30, 20, 0}, {40, 0, 0}, {50, 10, 0}}, {}};
  // A polyline: lines between its points, those along one line merged.
  const DxfSpline polyline{1, ClampedKnots(5, 1), {{0, 0, 0}, {10, 0, 0}, {20, 0, 0}, {20, 10, 0}, {0, 0, 0}}, {}};
  const struct {
    std::string name;
    DxfSpline s;
    std::vector<DxfVec> corners;
  } cases[] = {
      {"kinked", kinked, {{30, 0, 0}}},
      {"cusp", cusp, {{20, 0, 0}}},
      {"polyline", polyline, {{20, 0, 0}, {20, 10, 0}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const double tolerance = ChainTolerance(c.s.control);
    const DxfChain chain = ArcChainOfSpline(c.s, tolerance);
    const std::vector<DxfVec> corners = Corners(chain);
    ASSERT_EQ(corners.size(), c.corners.size());
    for (std::size_t i = 0; i < corners.size(); ++i) EXPECT_LE(test::PlanDistance(corners[i], c.corners[i]), 1e-9);
    ExpectFollows(chain, SplinePoints(c.s, 20000), tolerance, 1e-9);
  }
  EXPECT_EQ(ArcChainOfSpline(polyline, 0.01).size(), 3u);

  // Control points 2 .. 5 on one line, in order: the knot span they alone shape (from 2 to 3) is
  // one line, tangent to the arcs on either side.
  const DxfSpline straight{3, ClampedKnots(8, 3),
                           {{0, 0, 0}, {10, 20, 0}, {20, 10, 0}, {30, 5, 0}, {40, 0, 0}, {50, -5, 0}, {60, 20, 0}, {70, 0, 0}}, {}};
  const DxfChain chain = ArcChainOfSpline(straight, ChainTolerance(straight.control));
  const DxfVec from = SplinePoint(straight, 2), to = SplinePoint(straight, 3);
  std::size_t lines = 0;
  for (const DxfChainPiece& p : chain) {
    if (p.bulge != 0) continue;
    ++lines;
    EXPECT_LE(test::PlanDistance(p.start, from), 1e-9);
    EXPECT_LE(test::PlanDistance(p.end, to), 1e-9);
  }
  EXPECT_EQ(lines, 1u);
  EXPECT_LE(test::LargestJointAngle(chain), 1e-9);
}

TEST(DxfSplineChain, DegenerateSplinesGiveNoChainAndWildOnesABoundedOne) {
  const DxfSpline point{3, ClampedKnots(5, 3), std::vector<DxfVec>(5, {3, 4, 0}), {}};
  EXPECT_TRUE(ArcChainOfSpline(point, 1).empty());
  // Seen from above, a vertical line is a point too.
  const DxfSpline upright{1, ClampedKnots(2, 1), {{3, 4, 0}, {3, 4, 10}}, {}};
  EXPECT_TRUE(ArcChainOfSpline(upright, 1).empty());
  const DxfSpline bad{3, {0, 0, 0, 0, 1, 1, 1}, kWave, {}};
  EXPECT_TRUE(ArcChainOfSpline(bad, 1).empty());
  const DxfSpline huge{1, ClampedKnots(2, 1), {{0, 0, 0}, {1e200, 1e200, 0}}, {}};
  EXPECT_TRUE(ArcChainOfSpline(huge, 1).empty());

  // A spline of the highest degree over points scattered far and near, fitted as finely as
  // there is: the work ends, the chain holds together and it has no number that is not one.
  std::vector<DxfVec> wild;
  unsigned seed = 7;
  for (int i = 0; i < 120; ++i) {
    seed = seed * 1103515245u + 12345u;
    const double r = std::pow(10.0, double(seed % 7) - 3);
    wild.push_back({r * std::cos(i * 2.4), r * std::sin(i * 1.7), 0});
  }
  wild[40] = wild[41] = wild[42] = wild[43] = wild[44] = wild[45] = {0.5, 0.5, 0};
  const DxfSpline storm{kMaxSplineDegree, UniformKnots(wild.size(), kMaxSplineDegree), wild, {}};
  const DxfChain chain = ArcChainOfSpline(storm, 0);
  ASSERT_FALSE(chain.empty());
  EXPECT_TRUE(test::Continuous(chain));
  for (const DxfChainPiece& p : chain) EXPECT_TRUE(std::isfinite(p.end.x + p.end.y + p.bulge));
}

// ---------------------------------------------------------------------------------------------
// Against ezdxf

// The ELLIPSE entity's curve: centre 10, end of the larger axis 11 from the centre, ratio 40,
// parameters 41 to 42 counter-clockwise about the extrusion 210.
DxfEllipseArc EllipseOfGroups(std::span<const DxfPair> groups) {
  DxfVec centre, major, extrusion{0, 0, 1};
  double ratio = 1, start = 0, end = 2 * kExactPi;
  for (const DxfPair& g : groups) {
    double* field = g.code == 10 ? &centre.x : g.code == 20 ? &centre.y : g.code == 11 ? &major.x
                  : g.code == 21 ? &major.y : g.code == 40 ? &ratio : g.code == 41 ? &start
                  : g.code == 42 ? &end : g.code == 230 ? &extrusion.z : nullptr;
    if (field) *field = std::stod(std::string(g.value));
  }
  if (end <= start) end += 2 * kExactPi;
  return {centre, major, ratio * Cross((1 / Length(extrusion)) * extrusion, major), start, end};
}

struct ListedCurve {
  std::string name;
  std::vector<DxfVec> points;
};

TEST(DxfCurvesAgainstEzdxf, ChainsStayWithinTheToleranceOfEzdxfsCurves) {
  if (!test::EzdxfAvailable())
    GTEST_SKIP() << "python3-ezdxf is not installed (scripts/install-deps.sh installs it)";
  namespace fs = std::filesystem;
  const fs::path script = fs::path(__FILE__).parent_path() / "ezdxf_curves.py";
  const test::ScratchFile file("ezdxf_curves.dxf"), listing("ezdxf_curves.txt");
  const std::string command =
      "/usr/bin/python3 '" + script.string() + "' '" + file.string() + "' >'" + listing.string() + "'";
  ASSERT_EQ(std::system(command.c_str()), 0) << command;
  std::vector<ListedCurve> expected;
  std::ifstream in(listing.path());
  for (std::string row; std::getline(in, row);) {
    std::istringstream cells(row);
    ListedCurve c;
    std::getline(cells, c.name, '\t');
    for (std::string cell; std::getline(cells, cell, '\t');) {
      std::istringstream xy(cell);
      DxfVec p;
      xy >> p.x >> p.y;
      c.points.push_back(p);
    }
    expected.push_back(c);
  }
  const std::string bytes = test::ReadBytes(file.path());

  const auto records = test::EntityRecords(bytes);
  ASSERT_EQ(records.size(), expected.size());
  for (std::size_t i = 0; i < records.size(); ++i) {
    const auto& [kind, groups] = records[i];
    SCOPED_TRACE(expected[i].name);
    DxfChain chain;
    double tolerance;
    if (kind == "ELLIPSE") {
      const DxfEllipseArc e = EllipseOfGroups(groups);
      tolerance = Length(e.u) / 1000;
      chain = ArcChainOfEllipse(e, tolerance);
    } else {
      ASSERT_EQ(kind, "SPLINE");
      const std::optional<DxfSpline> s = ReadDxfSpline(groups);
      ASSERT_TRUE(s);
      tolerance = ChainTolerance(s->control);
      chain = ArcChainOfSpline(*s, tolerance);
    }
    // ezdxf's points lie on its curve; the polyline through them within 1/100 of the tolerance.
    ExpectFollows(chain, expected[i].points, tolerance, tolerance / 100, 1.01);
  }
}

}  // namespace
}  // namespace tav
