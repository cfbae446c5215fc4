#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <numbers>
#include <sstream>
#include <string>
#include <vector>

#include "drawn_text.h"
#include "dxf_fixture.h"
#include "ezdxf_support.h"

namespace tav {
namespace {

namespace fs = std::filesystem;

// Where a TEXT's baseline lies by its groups 72 and 73: at its insertion point (group 10), a
// number of heights (group 40) above its alignment point (group 11) along the letters' up
// direction, or on the line from the first point to the second.
enum class From { Insertion, Alignment, Between };

struct Alignment {
  const char* g72;
  const char* g73;
  From from;
  double heights;
};

// Every pair of groups 72 and 73. Bottom puts the baseline a descent (a third of the height)
// above the point, middle half the height below it, top the whole height; a middle text (72 = 4)
// hangs from the middle of its letters with their descent whatever its 73. Aligned (3) and
// fitted (5) texts stand between their two points.
constexpr Alignment kAlignments[] = {
    {"0", "0", From::Insertion, 0},       {"0", "1", From::Alignment, 1 / 3.0},
    {"0", "2", From::Alignment, -0.5},    {"0", "3", From::Alignment, -1},
    {"1", "0", From::Alignment, 0},       {"1", "1", From::Alignment, 1 / 3.0},
    {"1", "2", From::Alignment, -0.5},    {"1", "3", From::Alignment, -1},
    {"2", "0", From::Alignment, 0},       {"2", "1", From::Alignment, 1 / 3.0},
    {"2", "2", From::Alignment, -0.5},    {"2", "3", From::Alignment, -1},
    {"3", "0", From::Between, 0},         {"3", "1", From::Between, 0},
    {"3", "2", From::Between, 0},         {"3", "3", From::Between, 0},
    {"4", "0", From::Alignment, -1 / 3.0}, {"4", "1", From::Alignment, -1 / 3.0},
    {"4", "2", From::Alignment, -1 / 3.0}, {"4", "3", From::Alignment, -1 / 3.0},
    {"5", "0", From::Between, 0},         {"5", "1", From::Between, 0},
    {"5", "2", From::Between, 0},         {"5", "3", From::Between, 0},
};

// How the writer filled group 10: with the baseline start it worked out (away from the alignment
// point), with the alignment point itself, or with no group 11 at all.
enum class Writer { OwnBaseline, AlignmentPoint, NoAlignmentPoint };

struct Point {
  double x, y;
};

// One TEXT of the table and where its baseline must lie, in the world's file units.
struct Case {
  std::string what;
  std::string record;  // from "TEXT" to the closing "  0"
  From from;
  Point expected;      // a point of the baseline (Insertion, Alignment)
  Point first, second;  // the world's points 10 and 11 (Between)
};

constexpr double kHeight = 0.5;
constexpr Point kInsertion{1.25, -0.5}, kAlignmentPoint{4, 3};

std::string Group(const char* code, const std::string& value) { return test::DxfText({code, value}); }

std::vector<Case> TableOfTexts() {
  std::vector<Case> cases;
  for (const Alignment& a : kAlignments)
    for (const double rotation : {0.0, 135.0})
      for (const Writer writer : {Writer::OwnBaseline, Writer::AlignmentPoint, Writer::NoAlignmentPoint})
        for (const bool mirrored : {false, true}) {
          // An aligned or fitted text always has two points of its own.
          if (a.from == From::Between && writer != Writer::OwnBaseline) continue;
          const Point first = writer == Writer::AlignmentPoint ? kAlignmentPoint : kInsertion;
          const bool hasSecond = writer != Writer::NoAlignmentPoint;
          std::string record = test::DxfText({"TEXT"}) + Group(" 10", std::to_string(first.x)) +
                               Group(" 20", std::to_string(first.y)) + Group(" 40", std::to_string(kHeight)) +
                               Group(" 50", std::to_string(rotation)) + Group("  1", "Plan") + Group(" 72", a.g72) +
                               Group(" 73", a.g73);
          if (hasSecond)
            record += Group(" 11", std::to_string(kAlignmentPoint.x)) + Group(" 21", std::to_string(kAlignmentPoint.y));
          if (mirrored) record += Group("210", "0") + Group("220", "0") + Group("230", "-1");
          record += test::DxfText({"  0"});

          // The world's x is the mirrored plane's -x; the letters' up direction there is the
          // plane's own y axis turned by the rotation.
          const double sign = mirrored ? -1 : 1, r = rotation * std::numbers::pi / 180;
          auto world = [&](Point q) { return Point{sign * q.x, q.y}; };
          const Point up{-sign * std::sin(r), std::cos(r)};
          const Point from = world(a.from == From::Insertion || !hasSecond ? first : kAlignmentPoint);
          const Point expected{from.x + a.heights * kHeight * up.x, from.y + a.heights * kHeight * up.y};
          const char* writers[] = {"own baseline in 10", "alignment point in 10", "no 11"};
          cases.push_back({std::string("72 = ") + a.g72 + ", 73 = " + a.g73 + ", " + std::to_string(int(rotation)) +
                               " degrees, " + writers[int(writer)] + (mirrored ? ", mirrored" : ""),
                           record, a.from, expected, world(first), world(hasSecond ? kAlignmentPoint : first)});
        }
  return cases;
}

std::string FileOf(const std::vector<Case>& cases) {
  std::string file = test::DxfText({"  0", "SECTION", "  2", "ENTITIES", "  0"});
  for (const Case& c : cases) file += c.record;
  return file + test::DxfText({"ENDSEC", "  0", "EOF"});
}

struct DxfTextAlignmentTest : ::testing::Test, test::DxfFixture {
  // The point of slot i's baseline where its justification puts its alignment point, in the
  // world's file units, as the text is drawn.
  Point baseline(int i) {
    const test::BoxPoint q = test::DrawnTextOf(p(), i).alignment(p().entY2[i]);
    return {q.x, q.y};
  }
};

// How far a point lies off the line through a and b.
double OffLine(Point q, Point a, Point b) {
  const double dx = b.x - a.x, dy = b.y - a.y, length = std::hypot(dx, dy);
  return std::fabs(dx * (q.y - a.y) - dy * (q.x - a.x)) / length;
}

TEST_F(DxfTextAlignmentTest, EachAlignmentPutsTheBaselineWhereTheFilePlacesIt) {
  const std::vector<Case> cases = TableOfTexts();
  ASSERT_EQ(import(FileOf(cases)), FileResult::Done);
  for (std::size_t k = 0; k < cases.size(); ++k) {
    const Case& c = cases[k];
    SCOPED_TRACE(c.what);
    const int i = int(k) + 1;
    ASSERT_EQ(p().entType[i], EntityType::Text);
    const Point got = baseline(i);
    if (c.from == From::Between) {
      EXPECT_LT(OffLine(got, c.first, c.second), 1e-5) << got.x << ", " << got.y;
    } else {
      EXPECT_NEAR(got.x, c.expected.x, 1e-5);
      EXPECT_NEAR(got.y, c.expected.y, 1e-5);
    }
  }
}

TEST_F(DxfTextAlignmentTest, EzdxfPutsEveryBaselineOfTheTableWhereTheImportDoes) {
  if (!test::EzdxfAvailable()) GTEST_SKIP() << "python3-ezdxf is not installed (scripts/install-deps.sh installs it)";
  const std::vector<Case> cases = TableOfTexts();
  const std::string bytes = FileOf(cases);
  const test::ScratchFile file("text_alignments.dxf"), listing("text_alignments.txt");
  std::ofstream(file.path(), std::ios::binary) << bytes;
  const fs::path script = fs::path(__FILE__).parent_path() / "ezdxf_text_baselines.py";
  const std::string command =
      "/usr/bin/python3 '" + script.string() + "' '" + file.string() + "' >'" + listing.string() + "'";
  ASSERT_EQ(std::system(command.c_str()), 0) << command;
  std::vector<std::vector<double>> rows;  // a baseline point, its direction
  std::ifstream in(listing.path());
  for (std::string row; std::getline(in, row);) {
    std::istringstream cells(row);
    std::vector<double> fields(4);
    for (double& v : fields) cells >> v;
    rows.push_back(fields);
  }
  ASSERT_EQ(rows.size(), cases.size());

  ASSERT_EQ(import(bytes), FileResult::Done);
  for (std::size_t k = 0; k < cases.size(); ++k) {
    SCOPED_TRACE(cases[k].what);
    const std::vector<double>& r = rows[k];
    const Point a{r[0], r[1]}, b{r[0] + r[2], r[1] + r[3]};
    // ezdxf takes the descent as 0.333 of the height, not a third.
    EXPECT_LT(OffLine(baseline(int(k) + 1), a, b), 1e-3 * kHeight);
  }
}

}  // namespace
}  // namespace tav
