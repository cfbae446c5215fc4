/*
 * Tests the reading of HATCH records and HatchGeometry, which turns a hatch into its boundary and
 * its pattern's lines, against geometry worked out here: an even-odd inside test, distances to the
 * loops, and PatternFamily, a model of a definition's lines and dashes. ExpectPatternOfHatchLoops
 * uses these to check that every made line lies on the pattern inside the loops and that together
 * the lines cover it. Hatches come from three sources: a python ezdxf script whose file and
 * listing are read once and shared, group text built with PatternHatch and its helpers, and whole
 * files read by ParseDxf, where blocks and inserts place hatches through the affine maps of
 * HatchPlacedBy.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <map>
#include <numbers>
#include <optional>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

#include "curve_checks.h"
#include "dxf/curves/hatch_geometry.h"
#include "dxf/format/colour_index.h"
#include "dxf/import/import.h"
#include "dxf/kinds/hatch.h"
#include "dxf_entity_records.h"
#include "ezdxf_support.h"

namespace tav {
namespace {

using HatchLines = std::vector<std::pair<DxfVec, DxfVec>>;
constexpr double kHatchTestPi = std::numbers::pi;

// ---------------------------------------------------------------------------------------------
// Geometry of the checks, worked out apart from the code under test.

// Whether x lies inside the loops by the even-odd rule: the crossings of a ray from x, in a
// direction no boundary of the tests runs in, with every piece.
bool InsideLoopsByEvenOdd(const std::vector<DxfChain>& loops, DxfVec x) {
  // The ray's angle, 0.4321 radians, is not a multiple of 30 or 45 degrees, so it avoids the edge
  // directions the tests use.
  const DxfVec dir{std::cos(0.4321), std::sin(0.4321), 0};
  auto cross = [](DxfVec a, DxfVec b) { return a.x * b.y - a.y * b.x; };
  int crossings = 0;
  for (const DxfChain& loop : loops) {
    for (const DxfChainPiece& p : loop) {
      if (p.bulge == 0) {
        const DxfVec e = p.end - p.start, w = p.start - x;
        const double den = cross(dir, e);
        // A piece parallel to the ray has no single crossing and counts none.
        if (den == 0) continue;
        // Solving x + t dir = start + s e with 2D cross products gives t, the distance along the
        // ray, and s, the fraction along the piece. Only forward hits (t > 0) count, and s in [0,
        // 1) counts a vertex shared by two pieces once.
        const double t = cross(w, e) / den, s = cross(w, dir) / den;
        if (t > 0 && s >= 0 && s < 1) ++crossings;
        continue;
      }
      const test::ChainArc arc = test::ArcOfPiece(p);
      const DxfVec w = x - arc.centre;
      // With dir a unit vector, |w + t dir|^2 = r^2 becomes t^2 + 2bt + c = 0, so the roots are -b
      // ± sqrt(b^2 - c), and a negative discriminant means the ray misses the circle.
      const double b = dir.x * w.x + dir.y * w.y, c = w.x * w.x + w.y * w.y - arc.radius * arc.radius;
      if (b * b - c < 0) continue;
      for (const double t : {-b - std::sqrt(b * b - c), -b + std::sqrt(b * b - c)}) {
        if (t <= 0) continue;
        // The hit's angle is measured from the arc's start, negated for a clockwise sweep, and
        // reduced modulo 2 pi. For example, with start 0, sweep -pi/2 and a hit at -pi/4, delta
        // becomes pi/4, which is less than pi/2, so it counts.
        double delta = std::atan2(w.y + t * dir.y, w.x + t * dir.x) - arc.startAngle;
        if (arc.sweep < 0) delta = -delta;
        delta = std::fmod(delta + 4 * kHatchTestPi, 2 * kHatchTestPi);
        if (delta < std::fabs(arc.sweep)) ++crossings;
      }
    }
  }
  // An odd number of crossings means inside.
  return crossings % 2 == 1;
}

double DistanceToHatchLoops(const std::vector<DxfChain>& loops, DxfVec x) {
  // With no loops the distance stays INFINITY.
  double best = INFINITY;
  for (const DxfChain& loop : loops) best = std::min(best, test::DistanceToChain(loop, x));
  return best;
}

// The largest side of the box of the loops' points.
double SizeOfHatchLoops(const std::vector<DxfChain>& loops) {
  // The box is taken over points sampled along each piece, so the bulge of an arc widens it.
  double x0 = INFINITY, y0 = INFINITY, x1 = -INFINITY, y1 = -INFINITY;
  for (const DxfChain& loop : loops)
    for (const DxfVec& p : test::PointsOfChain(loop, 16))
      x0 = std::min(x0, p.x), y0 = std::min(y0, p.y), x1 = std::max(x1, p.x), y1 = std::max(y1, p.y);
  return std::max(x1 - x0, y1 - y0);
}

// One family of a pattern: lines along `along` lying `spacing` apart across it, line k through
// base + k offset, where its dashes start.
struct PatternFamily {
  // `along` is the unit direction of the lines at the family's angle, `across` that direction
  // turned a quarter turn counterclockwise.
  DxfVec base, offset, along, across;
  double spacing = 0, period = 0;
  std::vector<double> dashes;

  explicit PatternFamily(const DxfHatchPatternLine& f) : base(f.base), offset(f.offset), dashes(f.dashes) {
    const double a = f.angle * kHatchTestPi / 180;
    along = {std::cos(a), std::sin(a), 0};
    across = {-along.y, along.x, 0};
    // The spacing is the offset's signed component across the lines. A negative value is allowed,
    // which is why distances below multiply by its absolute value. For example, at angle 0 an
    // offset of (0.3, 1) gives spacing 1, and its 0.3 along the lines shifts each next line's
    // dashes.
    spacing = Dot(offset, across);
    // Dashes are positive, gaps negative and dots 0, so the period is the sum of the absolute
    // lengths.
    for (const double d : dashes) period += std::fabs(d);
  }
  // With no dashes, or lengths summing below 1e-9, the family's lines are continuous.
  bool solid() const { return period < 1e-9; }
  DxfVec origin(double k) const { return base + k * offset; }
  // The position of x along line k from its origin, and its number of lines across.
  double u(double k, DxfVec x) const { return Dot(x - origin(k), along); }
  // This is the fractional line number, so a point on line k gives exactly k. For example, with
  // base y 0.5, angle 0 and spacing 1, a point at y 2.5 gives 2.
  double lineOf(DxfVec x) const { return Dot(x - base, across) / spacing; }
  // The dash or gap u lies on (dots left out) and how far it lies from that element's ends;
  // element -1 for none.
  struct Place {
    int element = -1;
    double fromEnds = 0;
  };
  Place place(double u) const {
    // t is u reduced into [0, period). Each element is tried at its start and one period to either
    // side so that positions at the ends of the period still match. Dots are skipped, and the
    // element holding t deepest wins. For example, with dashes {1, -1} and u = 2.5, t is 0.5,
    // which lies in dash 0 at 0.5 from its ends.
    const double t = u - std::floor(u / period) * period;
    Place best;
    double start = 0;
    for (std::size_t j = 0; j < dashes.size(); ++j) {
      const double length = std::fabs(dashes[j]);
      for (const double at : {start, start + period, start - period}) {
        if (dashes[j] == 0 || t < at || t > at + length) continue;
        const double fromEnds = std::min(t - at, at + length - t);
        if (best.element < 0 || fromEnds > best.fromEnds) best = {int(j), fromEnds};
      }
      start += length;
    }
    return best;
  }
  // How far u lies from the nearest dot.
  double fromDot(double u) const {
    // This uses the same reduction as place, with only the zero-length elements as candidates,
    // each also tried one period to either side; with no dots the result is INFINITY.
    const double t = u - std::floor(u / period) * period;
    double best = INFINITY, start = 0;
    for (const double d : dashes) {
      if (d == 0)
        for (const double at : {start, start + period, start - period}) best = std::min(best, std::fabs(t - at));
      start += std::fabs(d);
    }
    return best;
  }
};

// The check the pattern lines of a hatch must pass: each line lies on a line of a family, within
// one dash of it (a dot on a dot), and inside the loops by the even-odd rule wherever it is not
// within a hundred-thousandth of their size of them; and together they cover every point of
// every family's lines that lies inside the loops and on a dash, sampled densely, and every dot.
// Points count as one within `closeness` of the loops' size (lines stored in single precision
// need more than those computed).
void ExpectPatternOfHatchLoops(const std::vector<DxfChain>& loops, const std::vector<DxfHatchPatternLine>& definition,
                          const HatchLines& lines, double closeness = 1e-7) {
  ASSERT_FALSE(loops.empty());
  const double size = SizeOfHatchLoops(loops);
  // Points within `margin` of the boundary are not judged either way, and `close` is how near a
  // point must be to count as on a line. For example, a size of 10 with closeness 1e-7 gives a
  // margin of 1e-4 and close 1e-6.
  const double margin = std::max(1e-5, 10 * closeness) * size, close = closeness * size;
  std::vector<PatternFamily> families;
  for (const DxfHatchPatternLine& f : definition) families.emplace_back(f);

  // Each line: its family and line number, and the stretch it covers.
  std::map<std::pair<std::size_t, long long>, std::vector<std::pair<double, double>>> covered;
  int misplaced = 0, outside = 0;
  std::string firstMisplaced, firstOutside;
  for (const auto& [p, q] : lines) {
    bool placed = false;
    for (std::size_t f = 0; f < families.size() && !placed; ++f) {
      const PatternFamily& family = families[f];
      // k is the nearest line number. Both ends must lie within `close` of line k, measured as a
      // length by multiplying by |spacing|.
      const double k = std::round(family.lineOf(p));
      if (std::fabs(family.lineOf(p) - k) * std::fabs(family.spacing) > close ||
          std::fabs(family.lineOf(q) - k) * std::fabs(family.spacing) > close)
        continue;
      const double u0 = std::min(family.u(k, p), family.u(k, q)), u1 = std::max(family.u(k, p), family.u(k, q));
      if (!family.solid()) {
        // A line whose ends are equal is a dot and must sit within `close` of a dot position.
        // Otherwise its middle must fall on a dash (not a gap or a dot), and its half-length must
        // fit within that dash's distance from its ends plus `close`, so the whole line lies
        // within the one dash.
        if (p == q) {
          if (family.fromDot(u0) > close) continue;
        } else {
          const PatternFamily::Place at = family.place((u0 + u1) / 2);
          if (at.element < 0 || family.dashes[at.element] < 0 || (u1 - u0) / 2 > at.fromEnds + close) continue;
        }
      }
      placed = true;
      // The first family that takes a line is the only one that records it, since the loop stops
      // once the line is placed.
      covered[{f, (long long)k}].push_back({u0, u1});
    }
    // Every misplaced line is counted, but only the first one's start is kept for the message.
    if (!placed && misplaced++ == 0) firstMisplaced = "(" + std::to_string(p.x) + ", " + std::to_string(p.y) + ")";
    // Nine samples run from 5% to 95% of the line (0.05 + 0.1125 * 8 = 0.95), so the ends, which
    // may lie on the boundary, are not sampled.
    for (int s = 0; s <= 8; ++s) {
      const DxfVec x = p + (0.05 + 0.1125 * s) * (q - p);
      if (DistanceToHatchLoops(loops, x) > margin && !InsideLoopsByEvenOdd(loops, x) && outside++ == 0)
        firstOutside = "(" + std::to_string(x.x) + ", " + std::to_string(x.y) + ")";
    }
  }
  EXPECT_EQ(misplaced, 0) << "lines on no line or dash of the pattern, the first from " << firstMisplaced;
  EXPECT_EQ(outside, 0) << "points of lines outside the loops, the first " << firstOutside;

  // Every point of the pattern inside, sampled along every line that crosses the loops' box.
  std::vector<DxfVec> boundaryPoints;
  // The boundary's sampled points bound the range of line numbers and of positions along each line
  // that the loops can reach.
  for (const DxfChain& loop : loops)
    for (const DxfVec& x : test::PointsOfChain(loop, 16)) boundaryPoints.push_back(x);
  for (std::size_t f = 0; f < families.size(); ++f) {
    const PatternFamily& family = families[f];
    double k0 = INFINITY, k1 = -INFINITY;
    for (const DxfVec& x : boundaryPoints) k0 = std::min(k0, family.lineOf(x)), k1 = std::max(k1, family.lineOf(x));
    if (k0 > k1) std::swap(k0, k1);
    int uncovered = 0;
    std::string first;
    // Every whole line number from the lowest to the highest that any boundary point gives is
    // checked.
    for (double k = std::floor(k0); k <= std::ceil(k1); ++k) {
      double u0 = INFINITY, u1 = -INFINITY;
      for (const DxfVec& x : boundaryPoints) u0 = std::min(u0, family.u(k, x)), u1 = std::max(u1, family.u(k, x));
      // operator[] yields an empty list for a line no made line covers, so every inside sample on
      // it counts as uncovered.
      const auto& stretches = covered[{f, (long long)k}];
      // A dot is matched only by a stored stretch whose two ends both lie within `close` of it; a
      // dash point is matched by any stretch that holds it, widened by `close`.
      auto isCovered = [&](double u, bool dot) {
        for (const auto& [a, b] : stretches)
          if (dot ? std::fabs(a - u) <= close && std::fabs(b - u) <= close : a - close <= u && u <= b + close) return true;
        return false;
      };
      auto expectCovered = [&](double u, bool dot) {
        const DxfVec x = family.origin(k) + u * family.along;
        // Samples near the boundary or outside the loops are not checked.
        if (DistanceToHatchLoops(loops, x) <= margin || !InsideLoopsByEvenOdd(loops, x) || isCovered(u, dot)) return;
        if (uncovered++ == 0) first = "(" + std::to_string(x.x) + ", " + std::to_string(x.y) + ")";
      };
      // About 1500 samples span the box along each line; a size of 10, for example, gives a step
      // of about 0.0067.
      const double step = size / 1500;
      for (double u = u0; u <= u1; u += step) {
        if (!family.solid()) {
          const PatternFamily::Place at = family.place(u);
          // Samples on gaps or dots, on no element, or within `margin` of a dash's end are
          // skipped, because rounding may put them either way.
          if (at.element < 0 || family.dashes[at.element] <= 0 || at.fromEnds <= margin) continue;
        }
        expectCovered(u, false);
      }
      if (family.solid()) continue;
      double start = 0;
      for (const double d : family.dashes) {
        // Each dot position start + n * period is checked, with n starting at the last one at or
        // before u0 and running through u1.
        if (d == 0)
          for (double n = std::floor((u0 - start) / family.period); n * family.period + start <= u1; ++n)
            expectCovered(n * family.period + start, true);
        start += std::fabs(d);
      }
    }
    EXPECT_EQ(uncovered, 0) << "family " << f << ": points inside that no line covers, the first " << first;
  }
}

// ---------------------------------------------------------------------------------------------
// Hatches written by ezdxf

struct ListedHatch {
  std::string name;
  bool solid = false;
  double elevation = 0;
  DxfVec extrusion;
  // The bool is the loop's text-box flag as the listing gives it.
  std::vector<std::pair<bool, std::vector<DxfVec>>> loops;  // text box, points
  std::vector<DxfHatchPatternLine> families;
  HatchLines lines;
};

struct EzdxfHatches {
  std::vector<ListedHatch> listed;
  // Entries are matched to `listed` by index in file order; SetUp checks that both have the same
  // count.
  std::vector<std::optional<DxfHatch>> read;  // ours, of the same records
  std::string bytes;
};

const EzdxfHatches& HatchesWrittenByEzdxf() {
  // As a function-local static, the script runs once per test program and both tests share its
  // result. If the script gives no rows, the result stays empty and SetUp fails.
  static const EzdxfHatches hatches = [] {
    EzdxfHatches h;
    const test::ScratchFile file("hatches.dxf");
    const auto rows = test::EzdxfScriptLines("ezdxf_hatches.py", "", "'" + file.string() + "'");
    if (!rows) return h;
    h.bytes = test::ReadBytes(file.path());
    // Each row's first word sets its kind: "hatch" starts a new entry, and "loop", "family" and
    // "line" rows add to the last entry; any other kind is ignored.
    for (const std::string& row : *rows) {
      std::istringstream cells(row);
      std::string kind;
      cells >> kind;
      if (kind == "hatch") {
        ListedHatch l;
        // The solid flag reads as 0 or 1.
        cells >> l.name >> l.solid >> l.elevation >> l.extrusion.x >> l.extrusion.y >> l.extrusion.z;
        h.listed.push_back(l);
      } else if (kind == "loop") {
        bool textBox = false;
        cells >> textBox;
        std::vector<DxfVec> points;
        // Coordinate pairs are read until the row runs out.
        for (DxfVec p; cells >> p.x >> p.y;) points.push_back(p);
        h.listed.back().loops.push_back({textBox, points});
      } else if (kind == "family") {
        DxfHatchPatternLine f;
        cells >> f.angle >> f.base.x >> f.base.y >> f.offset.x >> f.offset.y;
        for (double d; cells >> d;) f.dashes.push_back(d);
        h.listed.back().families.push_back(f);
      } else if (kind == "line") {
        DxfVec p, q;
        cells >> p.x >> p.y >> q.x >> q.y;
        h.listed.back().lines.push_back({p, q});
      }
    }
    for (const auto& [kind, groups] : test::EntityRecords(h.bytes))
      if (kind == "HATCH") h.read.push_back(ReadDxfHatch(groups));
    return h;
  }();
  return hatches;
}

class DxfHatchAgainstEzdxf : public ::testing::Test {
 protected:
  void SetUp() override {
    // GTEST_SKIP in SetUp skips the test body as well.
    if (!test::EzdxfAvailable()) GTEST_SKIP() << "ezdxf is not installed";
    ASSERT_FALSE(HatchesWrittenByEzdxf().listed.empty());
    ASSERT_EQ(HatchesWrittenByEzdxf().read.size(), HatchesWrittenByEzdxf().listed.size());
  }
};

TEST_F(DxfHatchAgainstEzdxf, LoopsPlanesAndPatternsAsEzdxfReadsThem) {
  const EzdxfHatches& e = HatchesWrittenByEzdxf();
  for (std::size_t i = 0; i < e.listed.size(); ++i) {
    const ListedHatch& l = e.listed[i];
    SCOPED_TRACE(l.name);
    ASSERT_TRUE(e.read[i]);
    const DxfHatch& h = *e.read[i];
    EXPECT_EQ(h.solid, l.solid);
    EXPECT_EQ(h.elevation, l.elevation);
    EXPECT_EQ(h.extrusion, l.extrusion);
    ASSERT_EQ(h.loops.size(), l.loops.size());
    for (std::size_t k = 0; k < h.loops.size(); ++k) {
      SCOPED_TRACE("loop " + std::to_string(k));
      const DxfChain& chain = h.loops[k].chain;
      EXPECT_EQ(h.loops[k].textBox, l.loops[k].first);
      ASSERT_FALSE(chain.empty());
      EXPECT_TRUE(test::Continuous(chain));
      // Each loop must close: its last piece ends where its first begins.
      EXPECT_EQ(chain.back().end, chain.front().start);
      // Within the tolerance of its curves (1/1000 of a curve's box, the loop's box at most)
      // plus ezdxf's flattening.
      const double tolerance = SizeOfHatchLoops({chain}) / 1000 + 1e-4;
      const test::Stray stray = test::StrayOf(chain, l.loops[k].second);
      EXPECT_LE(stray.curveFromChain, tolerance);
      EXPECT_LE(stray.chainFromCurve, tolerance);
    }
    // When ezdxf lists a solid hatch, any number of pattern lines passes; otherwise there must be
    // one per listed family.
    ASSERT_EQ(h.pattern.size(), l.solid ? h.pattern.size() : l.families.size());
    for (std::size_t f = 0; f < l.families.size(); ++f) {
      EXPECT_NEAR(h.pattern[f].angle, l.families[f].angle, 1e-9);
      EXPECT_NEAR(Length(h.pattern[f].base - l.families[f].base), 0, 1e-9);
      EXPECT_NEAR(Length(h.pattern[f].offset - l.families[f].offset), 0, 1e-9);
      // Dash lengths must match exactly, not within a tolerance.
      EXPECT_EQ(h.pattern[f].dashes, l.families[f].dashes);
    }
  }
}

TEST_F(DxfHatchAgainstEzdxf, LinesLieOnThePatternInsideTheLoopsAndCoverIt) {
  const EzdxfHatches& e = HatchesWrittenByEzdxf();
  for (std::size_t i = 0; i < e.listed.size(); ++i) {
    const ListedHatch& l = e.listed[i];
    SCOPED_TRACE(l.name);
    ASSERT_TRUE(e.read[i]);
    const DxfHatchGeometry g = HatchGeometry(*e.read[i], 5000);
    EXPECT_FALSE(g.patternTooLarge);
    ASSERT_EQ(g.boundary.size(), e.read[i]->loops.size());
    if (l.solid) {
      EXPECT_TRUE(g.lines.empty());
      continue;
    }
    // Text-box loops are left out of the clip because the pattern's lines run through them.
    std::vector<DxfChain> clip;
    for (const DxfHatchLoop& loop : e.read[i]->loops)
      if (!loop.textBox) clip.push_back(loop.chain);
    ExpectPatternOfHatchLoops(clip, l.families, g.lines);
    // ezdxf's own dashes lie on ours but within the tolerance of the boundary (ezdxf clips to
    // Bezier curves) and within the shift ezdxf gives a line's dashes when it rounds the line's
    // distance from the first to 4 decimals.
    const double size = SizeOfHatchLoops(clip), tolerance = size / 1000;
    double shift = 0;
    // Rounding a distance to 4 decimals moves it by up to 5e-5, and that moves the dashes along
    // the line by that amount times |offset| / |spacing|. For example, an offset of (0.2, 0.7) at
    // angle 0 gives about 5.2e-5.
    for (const PatternFamily& f : std::vector<PatternFamily>(l.families.begin(), l.families.end()))
      shift = std::max(shift, 5e-5 * Length(f.offset) / std::fabs(f.spacing));
    const double close = shift + 1e-7 * size;
    int astray = 0;
    for (const auto& line : l.lines) {
      const DxfVec p = line.first, q = line.second, middle = 0.5 * (p + q);
      // Dashes shorter than twice the tolerance (dots aside) and lines whose middle lies within
      // the tolerance of the boundary are not checked against ours.
      if ((Length(q - p) < 2 * tolerance && p != q) || DistanceToHatchLoops(clip, middle) <= tolerance) continue;
      const bool onOurs = std::any_of(g.lines.begin(), g.lines.end(), [&](const auto& ours) {
        // An ezdxf dot must match both ends of one of our lines within `close`, and a dash's
        // middle must lie within `close` of one of our segments.
        return p == q ? Length(ours.first - p) <= close && Length(ours.second - p) <= close
                      : test::DistanceToSegment(ours.first, ours.second, middle) <= close;
      });
      if (!onOurs) ++astray;
    }
    EXPECT_EQ(astray, 0) << "of ezdxf's " << l.lines.size() << " lines";
  }
}

// ---------------------------------------------------------------------------------------------
// Hatches written here

std::string HatchNumber(double v) {
  std::ostringstream out;
  // 17 significant digits let any double survive the trip through text unchanged.
  out.precision(17);
  out << v;
  return out.str();
}

// A HATCH's groups from their text: each code and its value, separated by blanks.
struct HatchGroups {
  std::vector<std::string> values;
  std::vector<DxfPair> pairs;

  explicit HatchGroups(const std::string& text) {
    std::istringstream in(text);
    std::vector<int> codes;
    int code = 0;
    // Codes and values are read as blank-separated tokens, so no value in these tests can hold a
    // blank.
    for (std::string value; in >> code >> value;) codes.push_back(code), values.push_back(value);
    for (std::size_t i = 0; i < codes.size(); ++i) pairs.push_back({codes[i], values[i]});
  }
};

// A closed polyline path through the points (x, y, bulge each); `flags` as group 92 gives them.
std::string HatchPolylinePath(const std::vector<std::array<double, 3>>& points, int flags = 3) {
  // The groups are 92 for the path's flags (1 external, 2 polyline, 8 text box, 16 outermost), 72
  // 1 for bulges present, 73 1 for closed, 93 for the vertex count and 97 0 for no source objects.
  // The default of 3 makes an external polyline path.
  std::string out = " 92 " + std::to_string(flags) + " 72 1 73 1 93 " + std::to_string(points.size());
  for (const auto& [x, y, bulge] : points) out += " 10 " + HatchNumber(x) + " 20 " + HatchNumber(y) + " 42 " + HatchNumber(bulge);
  return out + " 97 0";
}
std::string HatchRectangle(double x0, double y0, double x1, double y1, int flags = 3) {
  // The corners are counterclockwise, with straight sides (bulge 0).
  return HatchPolylinePath({{x0, y0, 0}, {x1, y0, 0}, {x1, y1, 0}, {x0, y1, 0}}, flags);
}
std::string HatchFamily(double angle, DxfVec base, DxfVec offset, const std::vector<double>& dashes = {}) {
  // The groups are 53 for the angle, 43 and 44 for the base point, 45 and 46 for the offset, 79
  // for the dash count and one 49 for each dash.
  std::string out = " 53 " + HatchNumber(angle) + " 43 " + HatchNumber(base.x) + " 44 " + HatchNumber(base.y) + " 45 " +
                    HatchNumber(offset.x) + " 46 " + HatchNumber(offset.y) + " 79 " + std::to_string(dashes.size());
  for (const double d : dashes) out += " 49 " + HatchNumber(d);
  return out;
}
// A pattern-filled hatch of the paths and pattern lines in the hatch style `style`, its groups
// in the order a file gives them.
std::string PatternHatch(const std::vector<std::string>& paths, const std::vector<std::string>& families, int style = 0) {
  // The groups are the elevation point, extrusion (0, 0, 1), pattern name, 70 0 for a pattern
  // rather than a solid fill, and the path count; after the paths come the style 75, pattern type,
  // angle 0, scale 1, not doubled, the family count 78 and no seed points.
  std::string out = "100 AcDbHatch 10 0 20 0 30 0 210 0 220 0 230 1 2 TEST 70 0 71 0 91 " + std::to_string(paths.size());
  for (const std::string& p : paths) out += p;
  out += " 75 " + std::to_string(style) + " 76 1 52 0 41 1 77 0 78 " + std::to_string(families.size());
  for (const std::string& f : families) out += f;
  return out + " 98 0";
}

std::optional<DxfHatch> HatchOfGroupText(const std::string& text) { return ReadDxfHatch(HatchGroups(text).pairs); }

// Each line's ends are ordered by (x, y), then the lines are ordered by first end's y and x and
// second end's x. That lets made and expected lines compare index by index whatever order
// HatchGeometry gives. For example, ((4, 5), (0, 5)) becomes ((0, 5), (4, 5)).
HatchLines SortedHatchLines(HatchLines lines) {
  for (auto& [p, q] : lines)
    if (std::make_pair(q.x, q.y) < std::make_pair(p.x, p.y)) std::swap(p, q);
  std::sort(lines.begin(), lines.end(), [](const auto& a, const auto& b) {
    return std::make_tuple(a.first.y, a.first.x, a.second.x) < std::make_tuple(b.first.y, b.first.x, b.second.x);
  });
  return lines;
}

TEST(DxfHatchLines, SmallHatchesGiveExactlyTheirLines) {
  const std::string across = HatchFamily(0, {0, 5, 0}, {0, 100, 0});  // the one line y = 5
  // The outer square is external, the middle one outermost (16) and the inner one neither; in
  // `unflagged` no loop is external, so a style keeping only the external loop would keep none.
  const std::vector<std::string> nested{HatchRectangle(0, 0, 10, 10, 3), HatchRectangle(2, 2, 8, 8, 2 | 16), HatchRectangle(4, 4, 6, 6, 2)};
  const std::vector<std::string> unflagged{HatchRectangle(0, 0, 10, 10, 2), HatchRectangle(2, 2, 8, 8, 2), HatchRectangle(4, 4, 6, 6, 2)};
  // In the bulge case, a bulge of 1 from (0, 0) to (4, 0) is the half circle of radius 2 about (2,
  // 0) below the axis, so y = -1 meets it at x = 2 ± sqrt(4 - 1) = 2 ± sqrt(3).
  const double root3 = std::sqrt(3.0);
  struct Case {
    const char* name;
    std::string hatch;
    HatchLines lines;
  };
  const std::vector<Case> cases{
      {"a hole cuts a line in two", PatternHatch({HatchRectangle(0, 0, 10, 10), HatchRectangle(4, 4, 6, 6)}, {across}),
       {{{0, 5, 0}, {4, 5, 0}}, {{6, 5, 0}, {10, 5, 0}}}},
      {"loops that touch make one line", PatternHatch({HatchRectangle(0, 0, 4, 10), HatchRectangle(4, 0, 8, 10)}, {across}),
       {{{0, 5, 0}, {8, 5, 0}}}},
      {"overlapping loops by the even-odd rule", PatternHatch({HatchRectangle(0, 0, 4, 10), HatchRectangle(2, 0, 6, 10)}, {across}),
       {{{0, 5, 0}, {2, 5, 0}}, {{4, 5, 0}, {6, 5, 0}}}},
      {"a text box lets the lines through", PatternHatch({HatchRectangle(0, 0, 10, 10), HatchRectangle(4, 4, 6, 6, 2 | 8)}, {across}),
       {{{0, 5, 0}, {10, 5, 0}}}},
      {"a bulge", PatternHatch({HatchPolylinePath({{0, 0, 1}, {4, 0, 0}})}, {HatchFamily(0, {0, -1, 0}, {0, 100, 0})}),
       {{{2 - root3, -1, 0}, {2 + root3, -1, 0}}}},
      {"each line's dashes start further on by the offset's shift",
       PatternHatch({HatchRectangle(0, 0, 4, 3)}, {HatchFamily(0, {0.5, 0.5, 0}, {0.3, 1, 0}, {1, -1})}),
       {{{0.5, 0.5, 0}, {1.5, 0.5, 0}}, {{2.5, 0.5, 0}, {3.5, 0.5, 0}},
        {{0.8, 1.5, 0}, {1.8, 1.5, 0}}, {{2.8, 1.5, 0}, {3.8, 1.5, 0}},
        {{0, 2.5, 0}, {0.1, 2.5, 0}}, {{1.1, 2.5, 0}, {2.1, 2.5, 0}}, {{3.1, 2.5, 0}, {4, 2.5, 0}}}},
      {"dots from the start of the inside up to its end", PatternHatch({HatchRectangle(0, 0, 4, 1)}, {HatchFamily(0, {0, 0.5, 0}, {0, 10, 0}, {0, -1})}),
       {{{0, 0.5, 0}, {0, 0.5, 0}}, {{1, 0.5, 0}, {1, 0.5, 0}}, {{2, 0.5, 0}, {2, 0.5, 0}}, {{3, 0.5, 0}, {3, 0.5, 0}}}},
      {"the normal style takes every loop", PatternHatch(nested, {across}, 0),
       {{{0, 5, 0}, {2, 5, 0}}, {{4, 5, 0}, {6, 5, 0}}, {{8, 5, 0}, {10, 5, 0}}}},
      {"the outer style the external and outermost loops", PatternHatch(nested, {across}, 1),
       {{{0, 5, 0}, {2, 5, 0}}, {{8, 5, 0}, {10, 5, 0}}}},
      {"the ignore style the external loop", PatternHatch(nested, {across}, 2), {{{0, 5, 0}, {10, 5, 0}}}},
      {"a style that would leave no loop takes them all", PatternHatch(unflagged, {across}, 2),
       {{{0, 5, 0}, {2, 5, 0}}, {{4, 5, 0}, {6, 5, 0}}, {{8, 5, 0}, {10, 5, 0}}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::optional<DxfHatch> h = HatchOfGroupText(c.hatch);
    ASSERT_TRUE(h);
    const DxfHatchGeometry g = HatchGeometry(*h, 5000);
    EXPECT_FALSE(g.patternTooLarge);
    // Both lists are sorted the same way and compared end by end within 1e-12.
    const HatchLines made = SortedHatchLines(g.lines), expected = SortedHatchLines(c.lines);
    ASSERT_EQ(made.size(), expected.size());
    for (std::size_t i = 0; i < made.size(); ++i) {
      EXPECT_NEAR(Length(made[i].first - expected[i].first), 0, 1e-12) << i;
      EXPECT_NEAR(Length(made[i].second - expected[i].second), 0, 1e-12) << i;
    }
  }
}

TEST(DxfHatchLines, AtMostTheLimitIsMadeElseNoneAndTheBoundaryStays) {
  // Ten lines across a square, or five dashes on each.
  const std::string solid = PatternHatch({HatchRectangle(0, 0, 10, 10)}, {HatchFamily(0, {0, 0.5, 0}, {0, 1, 0})});
  const std::string dashed = PatternHatch({HatchRectangle(0, 0, 10, 10)}, {HatchFamily(0, {0.5, 0.5, 0}, {0, 1, 0}, {1, -1})});
  struct Case {
    const std::string* hatch;
    std::size_t limit;
    bool tooLarge;
  };
  // The solid family gives lines at y 0.5 to 9.5, ten in all, and the dashed one five 1-long
  // dashes on each of those lines (period 2 over 10), 50 in all. A limit of even one below, or 0,
  // gives no lines and patternTooLarge, while the one boundary loop keeps its four pieces.
  for (const Case& c : {Case{&solid, 10, false}, Case{&solid, 9, true}, Case{&dashed, 50, false}, Case{&dashed, 49, true},
                        Case{&solid, 0, true}}) {
    SCOPED_TRACE((c.hatch == &solid ? "solid, limit " : "dashed, limit ") + std::to_string(c.limit));
    const DxfHatchGeometry g = HatchGeometry(*HatchOfGroupText(*c.hatch), c.limit);
    EXPECT_EQ(g.patternTooLarge, c.tooLarge);
    EXPECT_EQ(g.lines.size(), c.tooLarge ? 0 : c.limit);
    ASSERT_EQ(g.boundary.size(), 1u);
    EXPECT_EQ(g.boundary[0].size(), 4u);
  }
}

TEST(DxfHatchLines, WildNumbersEndWithinBoundedWork) {
  const std::string square = HatchRectangle(0, 0, 10, 10), vast = HatchRectangle(-1e30, -1e30, 1e30, 1e30);
  enum class Outcome { Made, TooLarge, Either };
  struct Case {
    const char* name;
    std::string hatch;
    Outcome outcome;
  };
  const std::vector<Case> cases{
      {"an offset of no length", PatternHatch({square}, {HatchFamily(0, {}, {})}), Outcome::TooLarge},
      {"an offset along the lines", PatternHatch({square}, {HatchFamily(30, {}, {std::sqrt(3.0), 1, 0})}), Outcome::TooLarge},
      {"an offset of 1e-30", PatternHatch({square}, {HatchFamily(45, {}, {0, 1e-30, 0})}), Outcome::TooLarge},
      {"an offset of 1e-300", PatternHatch({square}, {HatchFamily(45, {}, {0, 1e-300, 0})}), Outcome::TooLarge},
      {"a boundary of 1e30", PatternHatch({vast}, {HatchFamily(45, {}, {0, 1, 0})}), Outcome::TooLarge},
      {"a boundary of 1e30, lines 1e29 apart", PatternHatch({vast}, {HatchFamily(0, {0, 0.5e29, 0}, {0, 1e29, 0})}), Outcome::Made},
      {"dashes 1e-8 long", PatternHatch({square}, {HatchFamily(0, {0, 5, 0}, {0, 100, 0}, {1e-8, -1e-8})}), Outcome::TooLarge},
      {"dashes 1e-12 long, solid", PatternHatch({square}, {HatchFamily(0, {0, 5, 0}, {0, 100, 0}, {1e-12, -1e-12})}), Outcome::Made},
      {"gaps of 1e100 on a boundary of 1e30", PatternHatch({vast}, {HatchFamily(0, {0, 0.5e29, 0}, {0, 1e29, 0}, {1, -1e100})}),
       Outcome::Made},
      {"a base point 1e17 across", PatternHatch({square}, {HatchFamily(0, {0, 1e17, 0}, {0, 1, 0})}), Outcome::Either},
      {"a base point 1e17 along", PatternHatch({square}, {HatchFamily(0, {1e17, 0.5, 0}, {0, 1, 0}, {1, -1})}), Outcome::Either},
      {"an angle of 1e100 degrees", PatternHatch({square}, {HatchFamily(1e100, {}, {0, 1, 0})}), Outcome::Either},
      {"a bulge of 1e150", PatternHatch({HatchPolylinePath({{0, 0, 1e150}, {1, 0, 0}})}, {HatchFamily(0, {}, {0, 1, 0})}), Outcome::TooLarge},
      {"a boundary reaching 1e150", PatternHatch({HatchRectangle(-1e150, 0, 1e150, 1)}, {HatchFamily(0, {}, {0, 1e149, 0})}), Outcome::Either},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::optional<DxfHatch> h = HatchOfGroupText(c.hatch);
    ASSERT_TRUE(h);
    const DxfHatchGeometry g = HatchGeometry(*h, 5000);
    // In every case the result holds at most the limit's 5000 lines, each with finite ends; Either
    // cases are held to no more than that.
    EXPECT_LE(g.lines.size(), 5000u);
    for (const auto& [p, q] : g.lines) EXPECT_TRUE(std::isfinite(p.x + p.y + q.x + q.y));
    if (c.outcome == Outcome::Either) continue;
    EXPECT_EQ(g.patternTooLarge, c.outcome == Outcome::TooLarge);
    if (c.outcome == Outcome::Made) {
      // A case expected to be made must give at least one line.
      EXPECT_FALSE(g.lines.empty());
    }
  }
}

// ---------------------------------------------------------------------------------------------
// Reading

TEST(DxfHatchRead, GroupsThatDoNotReadOrDefineNoLoopMakeNoHatch) {
  // Each case spoils a hatch that reads: the first `good` in it becomes `bad`.
  const std::string square = HatchRectangle(1, 2, 10, 10), family = HatchFamily(45, {}, {0, 1, 0}, {1, -1});
  // This wraps an edge list in an external edge path (92 1) of two edges (93 2) with no source
  // objects.
  auto edges = [](const std::string& list) { return " 92 1 93 2" + list + " 97 0"; };
  const std::string lines = edges(" 72 1 10 0 20 0 11 4 21 0 72 1 10 4 20 0 11 0 21 4");
  // This spline edge has degree 3, is rational and not periodic, and has 8 knots and 4 control
  // points, each control point followed by its weight in 42.
  const std::string spline = edges(" 72 4 94 3 73 1 74 0 95 8 96 4 40 0 40 0 40 0 40 0 40 1 40 1 40 1 40 1"
                                   " 10 0 20 0 42 1 10 4 20 6 42 0.5 10 8 20 -6 42 1 10 12 20 0 42 1");
  // This ellipse edge has centre (0, 0), major axis end (2, 0), a minor-to-major ratio of 0.5,
  // angles 0 to 360 and a counterclockwise sweep.
  const std::string ellipse = edges(" 72 3 10 0 20 0 11 2 21 0 40 0.5 50 0 51 360 73 1");
  struct Case {
    const char* name;
    std::string hatch, good, bad;
  };
  const std::vector<Case> cases{
      {"no paths", PatternHatch({square}, {family}), square, ""},
      {"a path of one point", PatternHatch({square}, {family}), square, HatchPolylinePath({{5, 5, 0}})},
      {"edges of no size alone", PatternHatch({lines}, {family}), " 11 4 21 0 72 1 10 4 20 0 11 0 21 4", " 11 0 21 0"},
      {"a coordinate that is no number", PatternHatch({square}, {family}), " 10 10 ", " 10 ten "},
      {"a coordinate that is NaN", PatternHatch({square}, {family}), " 10 10 ", " 10 nan "},
      {"a coordinate beyond 1e150", PatternHatch({square}, {family}), " 10 10 ", " 10 1e151 "},
      {"a flag that is no number", PatternHatch({square}, {family}), " 73 1 ", " 73 one "},
      {"a dash that is no number", PatternHatch({square}, {family}), " 49 -1", " 49 gap"},
      {"an edge of an unknown kind", PatternHatch({lines}, {family}), " 72 1 ", " 72 5 "},
      {"a spline edge whose knots do not fit", PatternHatch({spline}, {family}), " 40 1 40 1 40 1 40 1", " 40 1 40 1 40 1"},
      {"a spline edge of weight 0", PatternHatch({spline}, {family}), " 42 0.5", " 42 0"},
      {"an ellipse edge of ratio 0", PatternHatch({ellipse}, {family}), " 40 0.5", " 40 0"},
      {"a y before its x", PatternHatch({square}, {family}), " 10 1 20 2 ", " 20 2 10 1 "},
      {"a bulge before any point", PatternHatch({square}, {family}), " 93 4 10 1", " 93 4 42 0 10 1"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The good text must occur in the hatch, or the case would test nothing.
    ASSERT_NE(c.hatch.find(c.good), std::string::npos);
    EXPECT_TRUE(HatchOfGroupText(c.hatch));
    std::string bad = c.hatch;
    // Only the first occurrence is replaced. For example, " 10 1 20 2 " becomes " 20 2 10 1 ",
    // putting a y before its x.
    bad.replace(bad.find(c.good), c.good.size(), c.bad);
    EXPECT_FALSE(HatchOfGroupText(bad));
  }
}

TEST(DxfHatchRead, EdgesOfNoSizeAddNothingToTheirLoop) {
  // A square of four lines with a line of no length, an arc of no radius and one of no sweep,
  // an ellipse of no axis between them.
  const std::string path = " 92 1 93 8 72 1 10 0 20 0 11 4 21 0 72 1 10 4 20 0 11 4 21 0 72 1 10 4 20 0 11 4 21 4"
                           " 72 2 10 4 20 4 40 0 50 0 51 90 73 1 72 2 10 4 20 4 40 1 50 30 51 30 73 1"
                           " 72 3 10 4 20 4 11 0 21 0 40 1 50 0 51 360 73 1"
                           " 72 1 10 4 20 4 11 0 21 4 72 1 10 0 20 4 11 0 21 0 97 0";
  const std::optional<DxfHatch> h = HatchOfGroupText(PatternHatch({path}, {HatchFamily(0, {}, {0, 1, 0})}));
  ASSERT_TRUE(h);
  ASSERT_EQ(h->loops.size(), 1u);
  // Of the eight edges only the four lines that have length remain: the zero-length line, both
  // arcs and the ellipse add no piece.
  EXPECT_EQ(h->loops[0].chain.size(), 4u);
}

// ---------------------------------------------------------------------------------------------
// Through Open DXF

// A DXF file from its groups' text: each code and its value, separated by blanks.
std::string DxfFileOfGroupText(const std::string& text) {
  std::istringstream in(text);
  std::string out;
  int code = 0;
  // Each code and value go on lines of their own ended by LF alone, with the codes unpadded.
  for (std::string value; in >> code >> value;) out += std::to_string(code) + "\n" + value + "\n";
  return out;
}

// A hatch placed by an affine map of its plane into the plan: p goes to origin + p.x x + p.y y.
struct HatchPlacedBy {
  // x and y are where the plane's unit axes go in the plan.
  DxfVec x, y, origin;

  DxfVec point(DxfVec p) const { return origin + p.x * x + p.y * y; }
  DxfVec vector(DxfVec v) const { return v.x * x + v.y * y; }
  // A negative determinant means the map reverses orientation.
  bool mirrored() const { return x.x * y.y - x.y * y.x < 0; }
  // Loops of straight pieces, or arcs under a map that keeps circles.
  std::vector<DxfChain> loops(const std::vector<DxfChain>& own) const {
    std::vector<DxfChain> out;
    for (const DxfChain& loop : own) {
      DxfChain& placed = out.emplace_back();
      for (const DxfChainPiece& piece : loop)
        placed.push_back({point(piece.start), point(piece.end), mirrored() ? -piece.bulge : piece.bulge});
    }
    return out;
  }
  // A family's lines, base points and dashes carried into the plan.
  std::vector<DxfHatchPatternLine> pattern(const std::vector<DxfHatchPatternLine>& own) const {
    std::vector<DxfHatchPatternLine> out;
    for (const DxfHatchPatternLine& f : own) {
      const double a = f.angle * kHatchTestPi / 180;
      const DxfVec along = vector({std::cos(a), std::sin(a), 0});
      // The angle is that of the mapped `along` direction, and dash lengths scale by that
      // direction's mapped length. For example, the unequal map of the third case takes angle 0 to
      // 30 degrees at length 1, so dashes keep their lengths.
      DxfHatchPatternLine placed{std::atan2(along.y, along.x) * 180 / kHatchTestPi, point(f.base), vector(f.offset), {}};
      for (const double d : f.dashes) placed.dashes.push_back(d * Length(along));
      out.push_back(placed);
    }
    return out;
  }
};

// What Open DXF stored of one colour: the boundary's segments and the pattern's lines and dots.
struct StoredHatch {
  std::vector<DxfChainPiece> segments;
  HatchLines lines;
};
StoredHatch StoredOfColour(const DxfDrawing& d, int colourIndex) {
  StoredHatch out;
  for (const DxfEntity& e : d.entities) {
    // Entities are picked by their colour alone, so every hatch in the file needs a colour index
    // of its own.
    if (e.colour != ColourOfDxfIndex(colourIndex)) continue;
    const DxfVec p{e.x1, e.y1, 0}, q{e.x2, e.y2, 0};
    // A polyline segment carries its bulge in x3. Points become lines of zero length, the form in
    // which the checks treat dots.
    if (e.type == EntityType::PolylineSegment) out.segments.push_back({p, q, e.x3});
    else if (e.type == EntityType::Line) out.lines.push_back({p, q});
    else if (e.type == EntityType::Point) out.lines.push_back({p, p});
    else ADD_FAILURE() << "an entity of type " << int(e.type);
  }
  return out;
}

// Hatches in a plane seen from below, raised, and in blocks inserted turned and scaled, equally
// and unequally: Open DXF stores each loop's pieces and the pattern's lines where the placement
// carries them, in the colour the hatch and its insert give; a solid fill and a pattern too
// large their boundary alone, the latter counted; a hatch of no loop is passed over; and copies
// that would take the patterns past the file's work keep their boundary and are counted.
TEST(DxfHatchOpened, LinesLieOnThePlacedPatternInsideThePlacedLoopsAndCoverIt) {
  const std::string outer = HatchRectangle(0, 0, 10, 10), bulgedHole = HatchPolylinePath({{3, 3, 0}, {6, 3, 1}, {6, 6, 0}, {3, 6, 0}});
  const std::string triangleHole = HatchPolylinePath({{2, 2, 0}, {8, 2, 0}, {5, 7, 0}});
  const double s60 = std::sqrt(3.0) / 2;
  const std::vector<std::string> families{HatchFamily(0, {0.25, 0.25, 0}, {0.2, 0.7, 0}, {1.5, -0.5, 0, -0.5}),
                                          HatchFamily(60, {}, {-0.6 * s60, 0.3, 0})};
  const std::string curved = PatternHatch({outer, bulgedHole}, families), straight = PatternHatch({outer, triangleHole}, families);
  std::string seenFromBelow = curved;
  // This replaces exactly the 22 characters of the elevation's z and extrusion groups, giving
  // elevation 5 and extrusion (0, 0, -1), so the plane is seen from below.
  seenFromBelow.replace(seenFromBelow.find("30 0 210 0 220 0 230 1"), 22, "30 5 210 0 220 0 230 -1");
  std::string solid = PatternHatch({outer, bulgedHole}, {});
  // Group 70 set to 1 makes the hatch a solid fill.
  solid.replace(solid.find(" 70 0 "), 6, " 70 1 ");
  // Lines 1/10,000 apart whose dashes never fall inside: 200,000 crossings and no line.
  const std::string costly = PatternHatch({HatchRectangle(1, 1, 11, 11)}, {HatchFamily(0, {}, {0, 1e-4, 0}, {0.1, -1e6})});
  // Each block's hatch is on layer 0 with colour 62 0 (by block), so its copies take the colour of
  // the insert that places them. CURVED is inserted at (40, 10), scaled 2 and turned 90 degrees,
  // and STRAIGHT at (-40, 0), scaled 2 across only and turned 30 degrees. The colour 6 hatch has
  // no paths (91 0), and COSTLY is inserted in 30 columns 20 apart.
  const std::string file = DxfFileOfGroupText(
      "0 SECTION 2 BLOCKS"
      " 0 BLOCK 8 0 2 CURVED 70 0 10 0 20 0 30 0 0 HATCH 8 0 62 0 " + curved + " 0 ENDBLK"
      " 0 BLOCK 8 0 2 STRAIGHT 70 0 10 0 20 0 30 0 0 HATCH 8 0 62 0 " + straight + " 0 ENDBLK"
      " 0 BLOCK 8 0 2 COSTLY 70 0 10 0 20 0 30 0 0 HATCH 8 0 62 0 " + costly + " 0 ENDBLK"
      " 0 ENDSEC 0 SECTION 2 ENTITIES"
      " 0 HATCH 8 0 62 1 " + seenFromBelow +
      " 0 INSERT 8 0 62 3 2 CURVED 10 40 20 10 30 0 41 2 42 2 43 2 50 90"
      " 0 INSERT 8 0 62 4 2 STRAIGHT 10 -40 20 0 30 0 41 1 42 2 43 1 50 30"
      " 0 HATCH 8 0 62 5 " + PatternHatch({outer}, {HatchFamily(0, {}, {0, 1e-4, 0})}) +
      " 0 HATCH 8 0 62 2 " + solid +
      " 0 HATCH 8 0 62 6 100 AcDbHatch 10 0 20 0 30 0 210 0 220 0 230 1 2 TEST 70 1 71 0 91 0 75 0 76 1 98 0"
      " 0 INSERT 8 0 62 7 2 COSTLY 10 100 20 100 30 0 70 30 71 1 44 20"
      " 0 ENDSEC 0 EOF");
  const DxfDrawing d = ParseDxf(file);

  const std::optional<DxfHatch> ownCurved = HatchOfGroupText(curved), ownStraight = HatchOfGroupText(straight);
  ASSERT_TRUE(ownCurved && ownStraight);
  auto loopsOf = [](const DxfHatch& h) {
    std::vector<DxfChain> out;
    for (const DxfHatchLoop& loop : h.loops) out.push_back(loop.chain);
    return out;
  };
  // These are cos 30 and sin 30, used for the STRAIGHT insert's turn.
  const double c30 = s60, s30 = 0.5;
  struct Case {
    const char* name;
    int colour;
    const DxfHatch* own;
    HatchPlacedBy placed;
  };
  // The placements match the file: a mirror in x for the extrusion (0, 0, -1), and the two
  // inserts' scales, turns and insertion points.
  for (const Case& c : {Case{"seen from below", 1, &*ownCurved, {{-1, 0, 0}, {0, 1, 0}, {}}},
                        Case{"turned and scaled", 3, &*ownCurved, {{0, 2, 0}, {-2, 0, 0}, {40, 10, 0}}},
                        Case{"scaled unequally", 4, &*ownStraight, {{c30, s30, 0}, {-2 * s30, 2 * c30, 0}, {-40, 0, 0}}}}) {
    SCOPED_TRACE(c.name);
    const StoredHatch stored = StoredOfColour(d, c.colour);
    const std::vector<DxfChain> loops = c.placed.loops(loopsOf(*c.own));
    std::size_t pieces = 0;
    for (const DxfChain& loop : loops) pieces += loop.size();
    // Every piece of every placed loop must be stored as exactly one segment.
    EXPECT_EQ(stored.segments.size(), pieces);
    const double size = SizeOfHatchLoops(loops);
    for (const DxfChainPiece& s : stored.segments) {
      EXPECT_LE(DistanceToHatchLoops(loops, s.start), 1e-5 * size);
      EXPECT_LE(DistanceToHatchLoops(loops, s.end), 1e-5 * size);
      // Each segment's middle is checked as well as its ends, so a bulge with the wrong sign is
      // caught.
      EXPECT_LE(DistanceToHatchLoops(loops, test::PointsOfChain({s}, 2)[1]), 1e-5 * size);
    }
    // At least 50 lines are required, so the pattern check below has something to judge.
    ASSERT_GT(stored.lines.size(), 50u);
    ExpectPatternOfHatchLoops(loops, c.placed.pattern(c.own->pattern), stored.lines, 2e-6);
  }
  for (const int boundaryOnly : {5, 2}) {
    const StoredHatch stored = StoredOfColour(d, boundaryOnly);
    // The colour 5 hatch's one square gives 4 segments, and the solid's square and bulged hole
    // give 4 + 4.
    EXPECT_EQ(stored.segments.size(), boundaryOnly == 5 ? 4u : 8u) << boundaryOnly;
    EXPECT_TRUE(stored.lines.empty()) << boundaryOnly;
  }
  EXPECT_TRUE(StoredOfColour(d, 6).segments.empty());
  // Every one of COSTLY's 30 copies keeps its 4-sided boundary, even those whose pattern is
  // counted as too large.
  EXPECT_EQ(StoredOfColour(d, 7).segments.size(), 30u * 4);
  // The hatch of no loop is the one counted as passed over.
  EXPECT_EQ(d.passedOver.at("HATCH"), 1);
  // The pattern too large, and the copies past the file's work: a few copies take all the work
  // a file of this size may.
  const auto tooLarge = d.passedOver.find("HATCH pattern");
  ASSERT_NE(tooLarge, d.passedOver.end());
  // The count is the colour 5 hatch plus the copies of COSTLY whose patterns went past the file's
  // work: at least 5 of them and at most 29 of the 30.
  EXPECT_GE(tooLarge->second, 1 + 5);
  EXPECT_LE(tooLarge->second, 1 + 29);
  EXPECT_FALSE(d.tooMany);
}

}  // namespace
}  // namespace tav
