#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <numbers>
#include <sstream>
#include <string>
#include <vector>

#include "dxf/format/colour_index.h"
#include "dxf/format/names.h"
#include "dxf/format/vocabulary.h"
#include "dxf/import/import.h"
#include "ezdxf_support.h"

namespace tav {
namespace {

namespace fs = std::filesystem;

// One primitive as ezdxf reads it (tests/dxf/ezdxf_structure.py): its kind, resolved layer,
// colour number and line type, and its numbers in plan.
struct EzdxfPrimitive {
  std::string kind, layer;
  int colour = 0;
  std::string lineType;
  std::vector<std::string> rest;
  double n(std::size_t k) const { return std::stod(rest.at(k)); }
};

struct PlanXY {
  double x = 0, y = 0;
};

double PlanDistance(PlanXY a, PlanXY b) { return std::hypot(a.x - b.x, a.y - b.y); }

PlanXY PlanOnCircle(double cx, double cy, double r, double degrees) {
  const double a = degrees * std::numbers::pi / 180;
  return {cx + r * std::cos(a), cy + r * std::sin(a)};
}

constexpr double kPlanTolerance = 1e-4;

// The two ends of a curve, in either order.
void ExpectEndsInPlan(PlanXY s, PlanXY e, PlanXY expectedS, PlanXY expectedE) {
  const bool same = PlanDistance(s, expectedS) < kPlanTolerance && PlanDistance(e, expectedE) < kPlanTolerance;
  const bool swapped = PlanDistance(s, expectedE) < kPlanTolerance && PlanDistance(e, expectedS) < kPlanTolerance;
  EXPECT_TRUE(same || swapped) << "(" << s.x << ", " << s.y << ") (" << e.x << ", " << e.y << ")";
}

void ExpectAtInPlan(PlanXY got, PlanXY expected) {
  EXPECT_NEAR(got.x, expected.x, kPlanTolerance);
  EXPECT_NEAR(got.y, expected.y, kPlanTolerance);
}

double DistanceToSegment(PlanXY q, PlanXY a, PlanXY b) {
  const double dx = b.x - a.x, dy = b.y - a.y, length2 = dx * dx + dy * dy;
  const double t = length2 > 0 ? std::clamp(((q.x - a.x) * dx + (q.y - a.y) * dy) / length2, 0.0, 1.0) : 0;
  return PlanDistance(q, {a.x + t * dx, a.y + t * dy});
}

// A chain piece: a line when its bulge is 0, else the arc from its start to its end whose bulge
// is tan(sweep / 4), counter-clockwise when positive.
struct Piece {
  PlanXY start, end;
  double bulge = 0;
  PlanXY centre;
  double radius = 0, from = 0, span = 0;  // the arc counter-clockwise from `from` over `span`

  explicit Piece(const DxfEntity& e) : start{e.x1, e.y1}, end{e.x2, e.y2}, bulge(e.x3) {
    if (bulge == 0) return;
    const double dx = end.x - start.x, dy = end.y - start.y, chord = std::hypot(dx, dy);
    const double sweep = 4 * std::atan(bulge);
    radius = chord / (2 * std::sin(std::fabs(sweep) / 2));
    const double off = radius * std::cos(sweep / 2) * (sweep > 0 ? 1 : -1) / chord;
    centre = {(start.x + end.x) / 2 - off * dy, (start.y + end.y) / 2 + off * dx};
    const PlanXY first = sweep > 0 ? start : end;
    from = std::atan2(first.y - centre.y, first.x - centre.x);
    span = std::fabs(sweep);
  }
  double distance(PlanXY q) const {
    if (bulge == 0) return DistanceToSegment(q, start, end);
    const double turn = 2 * std::numbers::pi;
    const double along = std::fmod(std::atan2(q.y - centre.y, q.x - centre.x) - from + 2 * turn, turn);
    if (along <= span) return std::fabs(PlanDistance(q, centre) - radius);
    return std::min(PlanDistance(q, start), PlanDistance(q, end));
  }
  PlanXY middle() const {
    if (bulge == 0) return {(start.x + end.x) / 2, (start.y + end.y) / 2};
    const double a = from + span / 2;
    return {centre.x + radius * std::cos(a), centre.y + radius * std::sin(a)};
  }
};

// The chain of arcs the reader made of a curve, from slot `at` on, held against ezdxf's points
// of the curve: every point lies within the tolerance of the chain, and the middle of every piece
// within it of the curve. How many pieces it took.
std::size_t ExpectChain(const DxfDrawing& d, std::size_t at, const EzdxfPrimitive& p) {
  const PlanXY first{p.n(0), p.n(1)}, last{p.n(2), p.n(3)};
  const double tolerance = p.n(4);
  std::vector<PlanXY> curve;
  for (std::size_t k = 5; k + 1 < p.rest.size(); k += 2) curve.push_back({p.n(k), p.n(k + 1)});
  // The pieces run on from one end of the curve until they reach the other.
  std::vector<Piece> pieces;
  for (std::size_t k = at; k < d.entities.size() && d.entities[k].type == EntityType::PolylineSegment; ++k) {
    pieces.emplace_back(d.entities[k]);
    const PlanXY end = pieces.back().end;
    if (PlanDistance(end, last) < 1e-4 || (pieces.size() > 1 && PlanDistance(end, first) < 1e-4)) break;
  }
  EXPECT_FALSE(pieces.empty());
  for (const PlanXY q : curve) {
    double nearest = 1e300;
    for (const Piece& piece : pieces) nearest = std::min(nearest, piece.distance(q));
    EXPECT_LE(nearest, tolerance + 1e-5) << q.x << ", " << q.y;
  }
  for (const Piece& piece : pieces) {
    double nearest = 1e300;
    for (std::size_t k = 0; k + 1 < curve.size(); ++k)
      nearest = std::min(nearest, DistanceToSegment(piece.middle(), curve[k], curve[k + 1]));
    EXPECT_LE(nearest, 1.05 * tolerance + 1e-5);
  }
  return std::max<std::size_t>(pieces.size(), 1);
}

void ExpectOneAsEzdxf(const DxfEntity& e, const EzdxfPrimitive& p);

// Holds the primitives the reader made from slot `at` on against one of ezdxf's; how many it
// took.
std::size_t ExpectSameAsEzdxf(const DxfDrawing& d, std::size_t at, const EzdxfPrimitive& p) {
  const DxfEntity& e = d.entities[at];
  EXPECT_TRUE(SameDxfName(d.layers.at(std::size_t(e.layer)).name, p.layer)) << d.layers[std::size_t(e.layer)].name;
  EXPECT_EQ(e.colour, ColourOfDxfIndex(p.colour));
  EXPECT_EQ(e.style, DxfLineTypeStyle(p.lineType).value_or(0));
  if (p.kind == "CHAIN") return ExpectChain(d, at, p);
  if (p.kind == "MTEXT") {
    // Its first line; the layout of its lines is held against ezdxf where MTEXT is tested, its
    // placement here.
    EXPECT_EQ(e.type, EntityType::Text);
    EXPECT_EQ(e.text, p.rest.at(1));
    if (p.rest.at(2) == "1") {
      ExpectAtInPlan({e.x1, e.y1}, {p.n(3), p.n(4)});
      EXPECT_NEAR(std::remainder(e.angle1 - p.n(5), 360.0), 0, 1e-6);
      EXPECT_NEAR(e.x2, p.n(6), kPlanTolerance);
    }
    return std::size_t(std::stoi(p.rest.at(0)));
  }
  ExpectOneAsEzdxf(e, p);
  return 1;
}

// One primitive for one.
void ExpectOneAsEzdxf(const DxfEntity& e, const EzdxfPrimitive& p) {
  if (p.kind == "LINE") {
    // A polyline's straight segment that ezdxf took apart into lines is a segment without bulge.
    if (e.type == EntityType::PolylineSegment) {
      EXPECT_EQ(e.x3, 0);
    } else {
      ASSERT_EQ(e.type, EntityType::Line);
    }
    ExpectAtInPlan({e.x1, e.y1}, {p.n(0), p.n(1)});
    ExpectAtInPlan({e.x2, e.y2}, {p.n(2), p.n(3)});
  } else if (p.kind == "POINT") {
    ASSERT_EQ(e.type, EntityType::Point);
    ExpectAtInPlan({e.x1, e.y1}, {p.n(0), p.n(1)});
  } else if (p.kind == "CIRCLE") {
    ASSERT_EQ(e.type, EntityType::Circle);
    ExpectAtInPlan({e.x1, e.y1}, {p.n(0), p.n(1)});
    EXPECT_NEAR(e.radius, p.n(2), kPlanTolerance);
  } else if (p.kind == "ARC") {
    ASSERT_EQ(e.type, EntityType::Arc);
    ExpectAtInPlan({e.x1, e.y1}, {p.n(0), p.n(1)});
    EXPECT_NEAR(e.radius, p.n(2), kPlanTolerance);
    double sweep = std::fmod(e.angle2 - e.angle1, 360.0);
    if (sweep < 0) sweep += 360;
    ExpectEndsInPlan(PlanOnCircle(e.x1, e.y1, e.radius, e.angle1), PlanOnCircle(e.x1, e.y1, e.radius, e.angle2), {p.n(3), p.n(4)},
               {p.n(5), p.n(6)});
    ExpectAtInPlan(PlanOnCircle(e.x1, e.y1, e.radius, e.angle1 + sweep / 2), {p.n(7), p.n(8)});
  } else if (p.kind == "SEGMENT") {
    ASSERT_EQ(e.type, EntityType::PolylineSegment);
    ExpectEndsInPlan({e.x1, e.y1}, {e.x2, e.y2}, {p.n(0), p.n(1)}, {p.n(2), p.n(3)});
    // The middle of the arc a bulge gives lies beside the middle of the chord, to the right of
    // the way from start to end when the bulge is positive.
    const double dx = double(e.x2) - e.x1, dy = double(e.y2) - e.y1;
    ExpectAtInPlan({(e.x1 + e.x2) / 2.0 + e.x3 / 2.0 * dy, (e.y1 + e.y2) / 2.0 - e.x3 / 2.0 * dx}, {p.n(4), p.n(5)});
  } else if (p.kind == "TEXT") {
    ASSERT_EQ(e.type, EntityType::Text);
    ExpectAtInPlan({e.x1, e.y1}, {p.n(0), p.n(1)});
    if (e.alignment) ExpectAtInPlan({e.x3, e.y3}, {p.n(2), p.n(3)});
    EXPECT_NEAR(e.x2, p.n(4), kPlanTolerance);
    EXPECT_NEAR(std::remainder(e.angle1 - p.n(5), 360.0), 0, 1e-6);
    EXPECT_EQ(e.text, p.rest.at(8));
  } else if (p.kind == "CURVE") {
    // Every point ezdxf gives lies on the ellipse: at a distance of 1 measured in its axes; on
    // its first axis when it has no width.
    ASSERT_EQ(e.type, EntityType::Ellipse);
    const double ux = double(e.x1) - e.x2, uy = double(e.y1) - e.y2, k = e.x3;
    const double length2 = ux * ux + uy * uy;
    for (std::size_t q = 0; q + 1 < p.rest.size(); q += 2) {
      const double px = p.n(q) - e.x2, py = p.n(q + 1) - e.y2;
      const double along = (px * ux + py * uy) / length2, across = (-px * uy + py * ux) / length2;
      if (k > 0) {
        EXPECT_NEAR(along * along + across * across / (k * k), 1, 1e-4) << q / 2;
      } else {
        EXPECT_NEAR(across, 0, 1e-6) << q / 2;
        EXPECT_LE(std::fabs(along), 1 + 1e-6) << q / 2;
      }
    }
  } else {
    ADD_FAILURE() << "a kind the test does not know: " << p.kind;
  }
}

// The kinds the comparison takes; the others (solids, multiline texts) are not read yet.
bool ComparedKind(const std::string& kind) {
  for (const char* k : {"LINE", "POINT", "CIRCLE", "ARC", "SEGMENT", "TEXT", "CURVE", "MTEXT", "CHAIN"})
    if (kind == k) return true;
  return false;
}

struct DxfStructureTest : ::testing::Test {
  void SetUp() override {
    if (!test::EzdxfAvailable()) GTEST_SKIP() << "python3-ezdxf is not installed (scripts/install-deps.sh installs it)";
  }

  // Writes the sample `mode` with ezdxf, reads it with ours and holds every primitive against
  // ezdxf's, in order; the count of each kind compared.
  std::map<std::string, int> compare(const std::string& mode) {
    const fs::path script = fs::path(__FILE__).parent_path() / "ezdxf_structure.py";
    const std::string command = "/usr/bin/python3 '" + script.string() + "' " + mode + " '" + file.string() + "' >'" +
                                listing.string() + "'";
    EXPECT_EQ(std::system(command.c_str()), 0) << command;
    std::vector<EzdxfPrimitive> expected;
    std::ifstream in(listing.path());
    for (std::string row; std::getline(in, row);) {
      std::vector<std::string> fields;
      std::istringstream cells(row);
      for (std::string cell; std::getline(cells, cell, '\t');) fields.push_back(cell);
      if (fields.size() >= 4 && ComparedKind(fields[0]))
        expected.push_back({fields[0], fields[1], std::stoi(fields[2]), fields[3], {fields.begin() + 4, fields.end()}});
    }
    const DxfDrawing d = ParseDxf(test::ReadBytes(file.path()));
    EXPECT_FALSE(d.damaged || d.notDxf);
    std::map<std::string, int> kinds;
    std::size_t at = 0;
    for (std::size_t k = 0; k < expected.size(); ++k) {
      SCOPED_TRACE(std::to_string(k) + ": " + expected[k].kind + " on " + expected[k].layer);
      if (at >= d.entities.size()) {
        ADD_FAILURE() << "no entity made for it";
        break;
      }
      at += ExpectSameAsEzdxf(d, at, expected[k]);
      ++kinds[expected[k].kind];
    }
    EXPECT_EQ(at, d.entities.size());  // nothing made that ezdxf does not read
    return kinds;
  }

  const test::ScratchFile file{"ezdxf_structure.dxf"}, listing{"ezdxf_structure.txt"};
};

TEST_F(DxfStructureTest, InsertsOfEveryBlockPlaceTheirCopiesAsEzdxfDoes) {
  // Nested, mirrored and unequally scaled inserts, columns and rows, attributes and a dimension's
  // picture, with layer "0" and "by block" resolved through them.
  const auto kinds = compare("inserts");
  for (const char* kind : {"LINE", "POINT", "CIRCLE", "ARC", "SEGMENT", "TEXT", "CURVE"}) EXPECT_GT(kinds.count(kind), 0u) << kind;
}

TEST_F(DxfStructureTest, EntitiesOfEveryPlaneLieWhereEzdxfPutsThemInPlan) {
  // World coordinates with heights, planes seen from below, and tilted ones whose circles are
  // ellipses in plan and whose texts keep their size.
  const auto kinds = compare("planes");
  for (const char* kind : {"LINE", "POINT", "CIRCLE", "ARC", "SEGMENT", "TEXT", "CURVE"}) EXPECT_GT(kinds.count(kind), 0u) << kind;
}

TEST_F(DxfStructureTest, LightweightPolylinesAndPointsAreWhatEzdxfReads) {
  auto kinds = compare("polylines");
  EXPECT_GT(kinds["SEGMENT"], 0);
  EXPECT_GT(kinds["POINT"], 0);
}

TEST_F(DxfStructureTest, ATableShowsItsBlockWhereItStands) {
  auto kinds = compare("table");
  EXPECT_EQ(kinds["LINE"], 4);
  EXPECT_EQ(kinds["TEXT"], 1);
}

TEST_F(DxfStructureTest, EllipsesSplinesAndCurvesSeenAskewAreChainsWithinTheirTolerance) {
  // Whole ellipses are ellipses; elliptical arcs, splines, and the arcs, bulges and circles that an
  // insert's unequal scales or a tilted plane turn into parts of ellipses are arc chains within a
  // thousandth of their size of ezdxf's points of them.
  auto kinds = compare("curves");
  EXPECT_GT(kinds["CHAIN"], 10);
  EXPECT_GT(kinds["CURVE"], 2);
}

TEST_F(DxfStructureTest, LeadersMultilinesFacesAndMeshesAreTheLinesEzdxfReadsOfThem) {
  // Each kind's sample of ezdxf_kinds.py: the parts of a LEADER, MULTILEADER and MLINE that
  // ezdxf's virtual entities give (an arrowhead as its outline, a spline path as a chain of arcs, a
  // MULTILEADER's text as its MTEXT); the edges a SOLID, TRACE or 3DFACE shows; the edges of a
  // mesh's faces, each once, and none that its faces mark invisible.
  struct Case {
    const char* kind;
    std::map<std::string, int> least;  // how many rows of each kind the sample gives at least
  };
  const Case cases[] = {
      {"leader", {{"LINE", 16}, {"CHAIN", 1}}},
      {"multileader", {{"MTEXT", 3}, {"LINE", 20}, {"CHAIN", 1}}},
      {"mline", {{"LINE", 18}}},
      {"solid", {{"LINE", 11}}},
      {"trace", {{"LINE", 8}}},
      {"3dface", {{"LINE", 23}}},
      {"polyface", {{"LINE", 15}}},
      {"polymesh", {{"LINE", 31}}},
      {"mesh", {{"LINE", 8}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.kind);
    auto kinds = compare(c.kind);
    for (const auto& [kind, least] : c.least) EXPECT_GE(kinds[kind], least) << kind;
  }
}

TEST_F(DxfStructureTest, LeadersMultilinesFacesAndMeshesInBlocksAndTiltedPlanesLieWhereEzdxfPutsThem) {
  // A leader and an MLINE turned; solids, faces and meshes turned and scaled, and mirrored with
  // unequal scales: a SOLID in its own plane, the others in the block's coordinates. A TRACE in a
  // tilted plane and a 3DFACE whose corners have heights, in plan.
  auto kinds = compare("parts");
  EXPECT_GE(kinds["LINE"], 56);
}

}  // namespace
}  // namespace tav
