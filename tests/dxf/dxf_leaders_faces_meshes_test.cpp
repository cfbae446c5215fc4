#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "dxf/import/import.h"
#include "dxf_fixture.h"

namespace tav {
namespace {

using test::DxfText;

// A file of an ENTITIES section holding `records` (each from its name, each ended by its "  0").
std::string KindEntities(const std::string& records) {
  return DxfText({"  0", "SECTION", "  2", "ENTITIES", "  0"}) + records + DxfText({"ENDSEC", "  0", "EOF"});
}

// The groups of one record, its name first, ended by the "  0" of the next.
std::string KindRecord(std::initializer_list<std::string_view> lines) { return DxfText(lines) + DxfText({"  0"}); }

// A line's two ends in plan, as the reader made it.
struct MadeLine {
  double x1, y1, x2, y2;
};

std::vector<MadeLine> MadeLines(const DxfDrawing& d) {
  std::vector<MadeLine> out;
  for (const DxfEntity& e : d.entities) {
    EXPECT_EQ(e.type, EntityType::Line);
    out.push_back({e.x1, e.y1, e.x2, e.y2});
  }
  return out;
}

void ExpectMadeLine(const MadeLine& got, MadeLine expected) {
  EXPECT_NEAR(got.x1, expected.x1, 1e-5);
  EXPECT_NEAR(got.y1, expected.y1, 1e-5);
  EXPECT_NEAR(got.x2, expected.x2, 1e-5);
  EXPECT_NEAR(got.y2, expected.y2, 1e-5);
}

TEST(DxfLeadersFacesMeshesTest, BadRecordsOfEachKindArePassedOverByKindAndTheRestIsRead) {
  struct Case {
    const char* what;
    std::string record;
    const char* kind;
  };
  const std::string vertex0 = KindRecord({"VERTEX", " 10", "0", " 20", "0", " 70", "192"});
  const Case cases[] = {
      {"a leader of one vertex", KindRecord({"LEADER", " 10", "1", " 20", "1"}), "LEADER"},
      {"a leader's coordinate that is no number",
       KindRecord({"LEADER", " 10", "0", " 20", "x", " 10", "1", " 20", "1"}), "LEADER"},
      {"a multileader without its context", KindRecord({"MULTILEADER", "270", "2", "170", "1"}), "MULTILEADER"},
      {"an MLINE vertex short of an element",
       KindRecord({"MLINE", " 73", "2", " 11", "0", " 21", "0", " 13", "0", " 23", "1", " 74", "1", " 41", "0",
                   " 74", "1", " 41", "1", " 11", "4", " 21", "0", " 13", "0", " 23", "1", " 74", "1", " 41", "0"}),
       "MLINE"},
      {"an MLINE of one vertex", KindRecord({"MLINE", " 73", "1", " 11", "0", " 21", "0", " 74", "1", " 41", "0"}),
       "MLINE"},
      {"a SOLID whose extrusion has no direction",
       KindRecord({"SOLID", " 10", "0", " 20", "0", " 11", "1", " 21", "0", " 12", "0", " 22", "1", "210", "0", "220",
                   "0", "230", "0"}),
       "SOLID"},
      {"a 3DFACE 10^30 away",
       KindRecord({"3DFACE", " 10", "1e30", " 20", "0", " 11", "1", " 21", "0", " 12", "0", " 22", "1"}), "3DFACE"},
      {"a polyface whose face names a vertex it lacks",
       KindRecord({"POLYLINE", " 70", "64"}) + vertex0 +
           KindRecord({"VERTEX", " 70", "128", " 71", "1", " 72", "5", " 73", "1"}) + KindRecord({"SEQEND"}),
       "POLYLINE"},
      {"a polygon mesh short of vertices",
       KindRecord({"POLYLINE", " 70", "16", " 71", "2", " 72", "2"}) + vertex0 + vertex0 + vertex0 +
           KindRecord({"SEQEND"}),
       "POLYLINE"},
      {"a MESH whose face names a vertex it lacks",
       KindRecord({"MESH", "100", "AcDbSubDMesh", " 92", "1", " 10", "0", " 20", "0", " 30", "0", " 93", "4",
                   " 90", "3", " 90", "0", " 90", "0", " 90", "1"}),
       "MESH"},
      {"a MESH of no face", KindRecord({"MESH", " 92", "0", " 93", "0"}), "MESH"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const DxfDrawing d = ParseDxf(KindEntities(c.record + KindRecord({"LINE", " 11", "7"})));
    ASSERT_EQ(d.entities.size(), 1u);
    EXPECT_EQ(d.entities[0].x2, 7);
    EXPECT_EQ(d.passedOver, (std::map<std::string, int, std::less<>>{{c.kind, 1}}));
  }
}

// A polygon mesh of 3 x 3 vertices on the grid of whole numbers, row (x) by row, with the flags
// of its POLYLINE.
std::string GridMesh(int flags) {
  std::string out = KindRecord({"POLYLINE", " 70", std::to_string(16 | flags), " 71", "3", " 72", "3"});
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 3; ++j)
      out += KindRecord({"VERTEX", " 10", std::to_string(i), " 20", std::to_string(j), " 70", "64"});
  return out + KindRecord({"SEQEND"});
}

TEST(DxfLeadersFacesMeshesTest, APolygonMeshClosedInARowOrColumnJoinsItsLastToItsFirst) {
  struct Case {
    int flags;
    std::size_t lines;
    bool joinsRows, joinsColumns;
  };
  // Open, 12 edges of 4 faces; each way it is closed adds the 3 edges that join its last row (m,
  // flag 1) or column (n, flag 32) to its first.
  const Case cases[] = {{0, 12, false, false}, {1, 15, true, false}, {32, 15, false, true}, {33, 18, true, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.flags);
    const std::vector<MadeLine> lines = MadeLines(ParseDxf(KindEntities(GridMesh(c.flags))));
    EXPECT_EQ(lines.size(), c.lines);
    const auto has = [&](MadeLine want) {
      for (const MadeLine& l : lines)
        if ((l.x1 == want.x1 && l.y1 == want.y1 && l.x2 == want.x2 && l.y2 == want.y2) ||
            (l.x1 == want.x2 && l.y1 == want.y2 && l.x2 == want.x1 && l.y2 == want.y1))
          return true;
      return false;
    };
    EXPECT_EQ(has({2, 1, 0, 1}), c.joinsRows);
    EXPECT_EQ(has({1, 2, 1, 0}), c.joinsColumns);
  }
}

TEST(DxfLeadersFacesMeshesTest, ASmoothedPolygonMeshShowsItsFittedSurface) {
  // Control vertices (flag 16) 2 x 2 on a square of 10; the surface fitted to them (flag 8) 3 x 2
  // within it, as its densities (73, 74) say.
  std::string control, surface;
  for (int i = 0; i < 2; ++i)
    for (int j = 0; j < 2; ++j)
      control += KindRecord({"VERTEX", " 10", std::to_string(10 * i), " 20", std::to_string(10 * j), " 70", "80"});
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 2; ++j)
      surface +=
          KindRecord({"VERTEX", " 10", std::to_string(2 + 3 * i), " 20", std::to_string(2 + 6 * j), " 70", "72"});
  const std::string header = KindRecord({"POLYLINE", " 70", "20", " 71", "2", " 72", "2", " 73", "3", " 74", "2"});
  struct Case {
    const char* what;
    std::string vertices;
    std::size_t lines;
    double low, high;  // the least and greatest coordinate of the lines
  };
  const Case cases[] = {
      {"with its surface", control + surface, 7, 2, 8},
      {"without its surface: its control vertices", control, 4, 0, 10},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const std::vector<MadeLine> lines = MadeLines(ParseDxf(KindEntities(header + c.vertices + KindRecord({"SEQEND"}))));
    EXPECT_EQ(lines.size(), c.lines);
    double low = 1e9, high = -1e9;
    for (const MadeLine& l : lines)
      for (const double v : {l.x1, l.y1, l.x2, l.y2}) low = std::min(low, v), high = std::max(high, v);
    EXPECT_EQ(low, c.low);
    EXPECT_EQ(high, c.high);
  }
}

TEST(DxfLeadersFacesMeshesTest, ASolidOfThreeCornersIsATriangle) {
  // Its fourth corner left out is its third, not the origin.
  const std::vector<MadeLine> lines = MadeLines(ParseDxf(
      KindEntities(KindRecord({"SOLID", " 10", "1", " 20", "1", " 11", "5", " 21", "1", " 12", "1", " 22", "4"}))));
  ASSERT_EQ(lines.size(), 3u);
  ExpectMadeLine(lines[0], {1, 1, 5, 1});
  ExpectMadeLine(lines[1], {5, 1, 1, 4});
  ExpectMadeLine(lines[2], {1, 4, 1, 1});
}

TEST(DxfLeadersFacesMeshesTest, ALeadersArrowheadAndAnMLinesElementsScaleWithTheInsertThatPlacesThem) {
  // A block of a leader from (0, 0) to (4, 0) whose style's arrowhead is 1 long, and an MLINE from
  // (0, 5) to (4, 5) whose second element runs 1 below it, inserted 2 times as wide and 3 times as
  // high: the arrowhead is 2 long and 6 sin(9.46 degrees) across, the element 3 below.
  const std::string file =
      DxfText({"  0", "SECTION",  "  2", "TABLES",   "  0", "TABLE",  "  2", "DIMSTYLE",
               "  0", "DIMSTYLE", "  2", "Standard", " 41", "1",      "  0", "ENDTAB",
               "  0", "ENDSEC",   "  0", "SECTION",  "  2", "BLOCKS", "  0"}) +
      KindRecord({"BLOCK", "  2", "NOTE", " 10", "0", " 20", "0"}) +
      KindRecord({"LEADER", "  3", "Standard", " 10", "0", " 20", "0", " 10", "4", " 20", "0"}) +
      KindRecord({"MLINE", " 73", "2", " 11", "0", " 21", "5",  " 13", "0", " 23", "1", " 74",
                  "1",     " 41", "0", " 74", "1", " 41", "-1", " 11", "4", " 21", "5", " 13",
                  "0",     " 23", "1", " 74", "1", " 41", "0",  " 74", "1", " 41", "-1"}) +
      DxfText({"ENDBLK", "  0", "ENDSEC"}) +
      KindEntities(KindRecord({"INSERT", "  2", "NOTE", " 10", "0", " 20", "0", " 41", "2", " 42", "3"}));
  const std::vector<MadeLine> lines = MadeLines(ParseDxf(file));
  ASSERT_EQ(lines.size(), 6u);
  const double across = 3 * std::sin(18.924644 / 2 * std::numbers::pi / 180);
  ExpectMadeLine(lines[0], {0, 0, 8, 0});
  ExpectMadeLine(lines[1], {2, -across, 0, 0});
  ExpectMadeLine(lines[2], {0, 0, 2, across});
  ExpectMadeLine(lines[3], {2, across, 2, -across});
  ExpectMadeLine(lines[4], {0, 15, 8, 15});
  ExpectMadeLine(lines[5], {0, 12, 8, 12});
}

}  // namespace
}  // namespace tav
