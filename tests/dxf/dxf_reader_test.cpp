/*
 * Exercises the DXF import from end to end: each test builds a text DXF file as alternating
 * group-code and value lines, imports it through the fixture, and checks the drawing's parallel
 * entity arrays, its layer rows and the main form's controls. Tests that loop over cases set
 * entCount back to 1 before each import, so every case is read into a fresh run of slots starting
 * at slot 1. Across the tests, the expected points show each file unit becoming 12 drawing units
 * with the y axis flipped, so a file point (1, 2) becomes (12, -24). The layer-name records that
 * an import appends after the drawn entities are filtered out by drawingSlots.
 */
#include <gtest/gtest.h>

#include <numbers>
#include <string>
#include <vector>

#include "database/journal.h"
#include "database/entity_store.h"
#include "dxf_fixture.h"

namespace tav {
namespace {

using Lines = std::vector<std::string>;

// Combines gtest's fixture with test::DxfFixture, whose members are used by every test below; the
// two helpers here only read the imported state.
struct DxfReaderTest : ::testing::Test, test::DxfFixture {
  // The entity slots of the import that are not layer-name records.
  std::vector<int> drawingSlots() {
    std::vector<int> out;
    for (int i = 1; i < p().entCount; ++i)
      if (p().entType[i] != EntityType::LayerName) out.push_back(i);
    return out;
  }
  // One text per layer row, rows 0 to layCount - 1 in order; the tests compare this with the
  // Selection List's items, which must match it exactly.
  Lines layerLines() {
    Lines out;
    for (int r = 0; r < p().layCount; ++r) out.push_back(p().layerLine(r));
    return out;
  }
};

// A LAYER table with the entries 0 and WALLS.
const std::string kLayerTable = test::DxfText(
    {"  0", "SECTION", "  2", "TABLES", "  0", "TABLE",  "  2", "LAYER",      " 70", "     2", "  0", "LAYER",
     "  2", "0",       " 70", "     0", " 62", "     7", "  6", "CONTINUOUS", "  0", "LAYER",  "  2", "WALLS",
     " 70", "     0",  " 62", "     1", "  6", "DASHED", "  0", "ENDTAB",     "  0", "ENDSEC"});

// DOORS appears only in the entities, so the import adds it as a third row; the two drawn entities
// take slots 1 and 2, and the three layer-name records take slots 3 to 5.
TEST_F(DxfReaderTest, AFileBecomesANewDrawingWithItsLayers) {
  const std::string file =
      kLayerTable +
      test::DxfText({"  0", "SECTION", "  2", "ENTITIES", "  0", "LINE",   "  8", "WALLS", "  6", "DASHED",
                     " 62", "     1",  " 10", "1",        " 20", "2",      " 30", "0",     " 11", "3",
                     " 21", "4",       " 31", "0",        "  0", "CIRCLE", "  8", "DOORS", " 10", "0",
                     " 20", "0",       " 40", "1",        "  0", "ENDSEC", "  0", "EOF"});
  ASSERT_EQ(import(file), FileResult::Done);
  Program& pr = p();
  // DOORS, which the table lacks, gets a row of its own.
  EXPECT_EQ(layerLines(), (Lines{"Yes:Wk :0", "Yes:On :WALLS", "Yes:On :DOORS"}));
  EXPECT_EQ(pr.workLayer, 0);

  EXPECT_EQ(pr.entType[1], EntityType::Line);
  // The LINE's start (1, 2) and end (3, 4) are scaled by 12, and their y values change sign.
  EXPECT_EQ(pt(1, 1), (PointF{12, -24}));
  EXPECT_EQ(pt(1, 2), (PointF{36, -48}));
  EXPECT_EQ(pr.entLayer[1], 1);
  // Style 1 is the one that DASHED maps to, as the colour and line-type test below also expects.
  EXPECT_EQ(pr.entStyle[1], 1);
  EXPECT_EQ(pr.entColour[1], 0x0000FF);  // index 1 is red

  EXPECT_EQ(pr.entType[2], EntityType::Circle);
  EXPECT_EQ(pt(2, 1), (PointF{0, 0}));
  // The file radius of 1 is scaled to 12, the same as the coordinates.
  EXPECT_EQ(pr.entRadius[2], 12);
  EXPECT_EQ(pr.entLayer[2], 2);
  EXPECT_EQ(pr.entStyle[2], 0);
  EXPECT_EQ(pr.entColour[2], 0xFFFFFF);  // by the layer DOORS, which gives no colour
  for (int i : {1, 2}) EXPECT_EQ(pr.entStatus[i], Status::On);

  for (int r : {0, 1, 2}) {
    const int i = 3 + r;
    EXPECT_EQ(pr.entType[i], EntityType::LayerName);
    // Each layer-name record stores its row plus 2, so row 0 carries 2 and row 2 carries 4.
    EXPECT_EQ(pr.entX1[i], r + 2);
    EXPECT_EQ(pr.entText[i], pr.layName[r]);
    EXPECT_EQ(pr.entLayer[i], r);
    EXPECT_EQ(pr.entStatus[i], Status::On);
  }
  EXPECT_EQ(pr.entCount, 6);
  // A freshly imported drawing counts as unchanged until it is edited.
  EXPECT_FALSE(DrawingChanged(pr));
  // The Selection List lists the new layers.
  EXPECT_EQ(pr.frmMain.List1.items, layerLines());
  EXPECT_EQ(pr.frmMain.Combo3.text, "Yes:Wk :0");
  EXPECT_EQ(pr.frmMain.Label3.caption, "Set Working Layer");
  EXPECT_EQ(pr.drawingName, "plan.zkd");
}

using test::Entities;

TEST_F(DxfReaderTest, LinesEndAtCrLfLfOrCr) {
  const std::string lf = "  0\nLINE\n 10\n1\n 20\n2\n 11\n3\n 21\n4\n  0\nEOF";
  // cr replaces every LF with CR, and crlf replaces every LF with CR LF; mixed uses all three
  // endings and leaves the final line without one.
  std::string cr = lf, crlf, mixed;
  for (char& c : cr) c = c == '\n' ? '\r' : c;
  for (char c : lf) crlf += c == '\n' ? std::string("\r\n") : std::string(1, c);
  mixed = "  0\r\nLINE\n 10\r1\r\n 20\n2\r 11\r\n3\n 21\r4\n  0\rEOF";  // the last line without an end
  for (const std::string& file : {lf, cr, crlf, mixed}) {
    // Each variant must land in slot 1, because the expected points below are read from there.
    p().entCount = 1;
    ASSERT_EQ(import(file), FileResult::Done);
    EXPECT_EQ(pt(1, 1), (PointF{12, -24}));
    EXPECT_EQ(pt(1, 2), (PointF{36, -48}));
  }
}

TEST_F(DxfReaderTest, GroupCodesAreWholeNumbersWithBlanksAroundAndKindsMatchExactly) {
  struct Case {
    const char* kind;
    const char* code;
    bool line;  // a line is read; otherwise the record is passed over
  };
  // A code may have leading zeros and blanks on either side. A kind matches only in exact
  // uppercase with no blanks, so "line", "LINE " and " LINE" are each passed over as unknown
  // records.
  const Case cases[] = {
      {"LINE", " 10", true},   {"LINE", "10", true},    {"LINE", " 10 ", true},  {"LINE", "  10", true},
      {"LINE", "010", true},   {"LINE ", " 10", false}, {"line", " 10", false}, {" LINE", " 10", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.kind) + "|" + c.code);
    p().entCount = 1;
    // The record is the kind, x1 = 1 and x2 = 1. When its kind is not recognised, the file has no
    // other entity, so the import reports NothingRead rather than Done.
    ASSERT_EQ(import(Entities({c.kind, c.code, "1", " 11", "1", "  0"})),
              c.line ? FileResult::Done : FileResult::NothingRead);
    if (c.line) {
      const auto slots = drawingSlots();
      ASSERT_EQ(slots.size(), 1u);
      // The x1 value of 1 becomes 12.
      EXPECT_EQ(p().entX1[slots[0]], 12);
    } else {
      // When nothing is read, the message leads with that fact and then gives the count and the
      // kind that was passed over.
      EXPECT_EQ(p().frmMain.entry.text, "Nothing read: 1 entity passed over: " + std::string(c.kind) + " 1");
    }
  }
}

TEST_F(DxfReaderTest, AKindStartsARecordOnlyAsTheValueOfGroupZero) {
  // "LINE" as the value of a header variable, a text's value or an unknown group of a circle
  // starts nothing.
  ASSERT_EQ(import(test::DxfText({"  0", "SECTION", "  2", "HEADER", "  9", "$X", "  1", "LINE", " 10", "2", "  0",
                                  "ENDSEC"}) +
                   Entities({"TEXT", "  1", "LINE", " 40", "1", "  0", "CIRCLE", "  7", "LINE", " 10", "3", "  0"})),
            FileResult::Done);
  // Of the three "LINE" values, only the one after group 0 is a kind; the header's copy and the
  // circle's group 7 value start nothing.
  const auto slots = drawingSlots();
  ASSERT_EQ(slots.size(), 2u);
  EXPECT_EQ(p().entType[slots[0]], EntityType::Text);
  EXPECT_EQ(p().entText[slots[0]], "LINE");
  EXPECT_EQ(p().entType[slots[1]], EntityType::Circle);
  // The circle's x value of 3 becomes 36, so its group 10, which follows the stray group 7, is
  // still read.
  EXPECT_EQ(pt(slots[1], 1), (PointF{36, 0}));
}

TEST_F(DxfReaderTest, NumbersReadWithEitherSeparatorAndBlanksAndBadOnesDropTheirEntity) {
  struct Case {
    const char* value;
    float x1;  // 0: the line is dropped
  };
  // A comma reads as a decimal point, and blanks or a plus sign are allowed; the expected x1 is
  // the value times 12 (1.5 gives 18, -0.5 gives -6). Text, 1e39 (beyond a float), nan, inf, an
  // empty value and two points are rejected.
  const Case cases[] = {{"1.5", 18}, {"1,5", 18}, {" 2.5 ", 30}, {"+3", 36}, {"-0.5", -6}, {"abc", 0},
                        {"1e39", 0}, {"nan", 0},  {"inf", 0},    {"", 0},    {"1.5.2", 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.value);
    p().entCount = 1;
    // The last value of a group counts; a bad one drops the line beside a circle that reads.
    ASSERT_EQ(import(Entities({"LINE", " 10", "1", " 10", c.value, "  0", "CIRCLE", " 40", "1", "  0"})),
              FileResult::Done);
    const auto slots = drawingSlots();
    if (c.x1 != 0) {
      ASSERT_EQ(slots.size(), 2u);
      EXPECT_EQ(p().entX1[1], c.x1);
      EXPECT_EQ(p().frmMain.entry.text, "");
    } else {
      ASSERT_EQ(slots.size(), 1u);
      EXPECT_EQ(p().entType[1], EntityType::Circle);
      // A dropped entity leaves the rest read and is reported by count and kind.
      EXPECT_EQ(p().frmMain.entry.text, "Passed over 1 entity: LINE 1");
    }
  }
}

TEST_F(DxfReaderTest, AnglesTurnIntoRadiansWithTheAxesExactlyTheDrawingsOwn) {
  // An arc's angle loses whole turns and what is left of a turn above 359.9999 degrees is
  // nothing. A whole number of quarter turns is the drawing's own axis constant, every other angle
  // pi / 180 a degree. Seen from below (extrusion (0, 0, -1)) an arc's angle a is 180 - a.
  const double perDegree = std::numbers::pi / 180;
  struct Case {
    const char* degrees;
    bool mirrored;
    double radians, tolerance;
  };
  // Quarter turns expect exact equality with the drawing's constants, so they have zero tolerance.
  // 720.5 loses two turns and leaves 0.5 degrees, and 359.99995 lies within a ten-thousandth of a
  // turn, so it reads as 0. Unmirrored negative angles keep their sign.
  const Case cases[] = {
      {"0", false, 0, 0},
      {"90", false, kHalfPi, 0},
      {"180", false, kPi, 0},
      {"270", false, kThreeHalfPi, 0},
      {"360", false, 0, 0},
      {"359.99995", false, 0, 0},
      {"450", false, kHalfPi, 0},
      {"-90", false, -kHalfPi, 0},
      {"30", false, 30 * perDegree, 1e-15},
      {"720.5", false, 0.5 * perDegree, 1e-15},
      {"-45", false, -45 * perDegree, 1e-15},
      {"90", true, kHalfPi, 0},
      {"180", true, 0, 0},
      {"30", true, 150 * perDegree, 1e-15},
      {"270", true, kThreeHalfPi, 0},  // 180 - 270 is -90: a turn is added
      {"-200", true, 20 * perDegree, 1e-15},  // 180 + 200 is 380: a turn is taken off
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.degrees) + (c.mirrored ? ", mirrored" : ""));
    p().entCount = 1;
    // Group 230 is the extrusion's z; -1 views the arc from below, which turns each angle a into
    // 180 - a.
    const char* z = c.mirrored ? "-1" : "1";
    // Both group 50 and group 51 carry the same degrees, so both stored angles can be checked
    // against one expected value.
    ASSERT_EQ(import(Entities({"ARC", " 40", "1", " 50", c.degrees, " 51", c.degrees, "230", z, "  0"})),
              FileResult::Done);
    EXPECT_NEAR(p().entAngle1[1], c.radians, c.tolerance);
    EXPECT_NEAR(p().entAngle2[1], c.radians, c.tolerance);
  }
}

TEST_F(DxfReaderTest, ColoursAndLineTypesComeFromTheirTables) {
  struct Case {
    const char* colour;
    const char* lineType;
    Rgb rgb;
    std::int16_t style;
  };
  // Colours by the standard index: without a layer table "by layer", "by block" and a value that
  // is no colour number give white.
  const Case cases[] = {
      {"0", "BYBLOCK", 0xFFFFFF, 0},    {"256", "BYLAYER", 0xFFFFFF, 0},  {"8", "HIDDEN", 0xE0E0E0, 1},
      {"15", "DOT", 0x0000FF, 2},       {"9", "BORDER", 0xE0E0E0, 3},     {"6", "GENLT_7", 0xFF00FF, 4},
      {"  3 ", "GENLT_9", 0x00FF00, 2}, {"abc", "dashed", 0xFFFFFF, 1},   {"70000", "DIVIDE", 0xFFFFFF, 4},
      {"-5", "GENLT_0", 0xFF0000, 0},   {"30", "CONTINUOUS", 0x0080FF, 0}, {"7", "DASHED", 0xFFFFFF, 1},
      {"255", "DOT", 0xFFFFFF, 2},      {"252", "DOT", 0xE0E0E0, 2},       {"2", "DOT", 0x00FFFF, 2},
      {"4", "DOT", 0xFFFF00, 2},        {"1.5", "DOT", 0xFFFFFF, 2},       {"257", "DOT", 0xFFFFFF, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.colour);
    p().entCount = 1;
    ASSERT_EQ(import(Entities({"CIRCLE", " 62", c.colour, "  6", c.lineType, " 40", "1", "  0"})), FileResult::Done);
    EXPECT_EQ(p().entColour[1], c.rgb);
    EXPECT_EQ(p().entStyle[1], c.style);
  }
}

// A 2D polyline of three vertices (0,0), (1,0), (1,1) with the given header lines and the
// given lines in its second vertex.
std::string Polyline(std::initializer_list<std::string_view> header, std::initializer_list<std::string_view> second) {
  std::string s = test::DxfText({"POLYLINE", "  8", "0", " 66", "1", " 10", "0", " 20", "0", " 30", "0"});
  s += test::DxfText(header);
  s += test::DxfText({"  0", "VERTEX", " 10", "0", " 20", "0", " 30", "0", "  0", "VERTEX"});
  s += test::DxfText(second);
  s += test::DxfText({" 10", "1", " 20", "0", " 30", "0", "  0", "VERTEX", " 10", "1", " 20", "1", " 30", "0", "  0",
                      "SEQEND", "  8", "0", "  0"});
  return s;
}

// Supplies the "  0" that comes before the first record, then expects the records to end with a "
// 0" line, so that ENDSEC follows as the next kind.
std::string InEntities(const std::string& records) {
  return test::DxfText({"  0", "SECTION", "  2", "ENTITIES", "  0"}) + records +
         test::DxfText({"ENDSEC", "  0", "EOF"});
}

TEST_F(DxfReaderTest, AnEntityByALayerThatGivesNoColourIsWhite) {
  // Layer 0 is blue and RED red; WALLS has no colour group, and BAD one that no layer may have.
  const std::string layers = test::DxfText(
      {"  0", "SECTION", "  2", "TABLES", "  0", "TABLE", "  2", "LAYER", "  0", "LAYER", "  2", "0",   " 62", "5",
       "  0", "LAYER",   "  2", "WALLS",  "  0", "LAYER", "  2", "RED",   " 62", "1",   "  0", "LAYER", "  2", "BAD",
       " 62", "256",     "  0", "ENDTAB", "  0", "ENDSEC"});
  struct Case {
    const char* what;
    bool table;
    const char* layer;   // "" for no group 8
    const char* colour;  // "" for no group 62
    Rgb rgb;
    std::int16_t row;
  };
  // Rows follow the table's order (0, WALLS, RED, BAD), and DOORS, which the table lacks, is
  // appended as row 4. Without a table, the single layer the file uses becomes row 0. An entry
  // whose colour is 256 is treated as having no colour.
  const Case cases[] = {
      {"no layer table, a layer named", false, "WALLS", "", 0xFFFFFF, 0},
      {"no layer table, no layer named", false, "", "", 0xFFFFFF, 0},
      {"no layer table, by layer", false, "0", "256", 0xFFFFFF, 0},
      {"a layer the table lacks", true, "DOORS", "", 0xFFFFFF, 4},
      {"a layer the table lacks, by block", true, "DOORS", "0", 0xFFFFFF, 4},
      {"an entry without a colour", true, "WALLS", "", 0xFFFFFF, 1},
      {"an entry without a colour, by layer", true, "WALLS", "256", 0xFFFFFF, 1},
      {"an entry whose colour is none", true, "BAD", "", 0xFFFFFF, 3},
      {"an entry without a colour, the entity's own", true, "WALLS", "3", 0x00FF00, 1},
      {"an entry's colour", true, "RED", "", 0x0000FF, 2},
      {"layer 0's colour", true, "0", "", 0xFF0000, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    p().entCount = 1;
    std::string line = test::DxfText({"LINE", " 11", "1"});
    if (*c.layer) line += test::DxfText({"  8", c.layer});
    if (*c.colour) line += test::DxfText({" 62", c.colour});
    // Each case imports the entry table only when the case asks for it, followed by a single LINE
    // with x2 = 1.
    ASSERT_EQ(import((c.table ? layers : "") + InEntities(line + test::DxfText({"  0"}))), FileResult::Done);
    EXPECT_EQ(p().entColour[1], c.rgb);
    EXPECT_EQ(p().entLayer[1], c.row);
  }
}

TEST_F(DxfReaderTest, APolylineIsOneSegmentPerVertexPairClosedByItsHeadersFlag) {
  struct Case {
    const char* what;
    std::initializer_list<std::string_view> header, second;
    std::size_t segments;
  };
  // Three vertices make two segments. Bit 1 of the header's group 70 (set in 1 and in 129, clear
  // in 8) adds a third segment that runs from the last vertex back to the first.
  const Case cases[] = {
      {"open", {}, {}, 2},
      {"closed", {" 70", "1"}, {}, 3},
      {"closed with other flags", {" 70", "129"}, {}, 3},
      {"open with flags", {" 70", "8"}, {}, 2},
      // A vertex's own flags do not open or close the polyline.
      {"closed, vertex flags 0", {" 70", "1"}, {" 70", "0"}, 3},
      {"open, vertex flags 1", {}, {" 70", "1"}, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    p().entCount = 1;
    ASSERT_EQ(import(InEntities(Polyline(c.header, c.second))), FileResult::Done);
    const auto slots = drawingSlots();
    ASSERT_EQ(slots.size(), c.segments);
    // The vertices (0,0), (1,0) and (1,1) become (0,0), (12,0) and (12,-12).
    EXPECT_EQ(pt(slots[0], 1), (PointF{0, 0}));
    EXPECT_EQ(pt(slots[0], 2), (PointF{12, 0}));
    EXPECT_EQ(pt(slots[1], 2), (PointF{12, -12}));
    if (c.segments == 3) {
      EXPECT_EQ(pt(slots[2], 1), (PointF{12, -12}));
      EXPECT_EQ(pt(slots[2], 2), (PointF{0, 0}));
    }
    for (int i : slots) EXPECT_EQ(p().entType[i], EntityType::Line);
  }
}

TEST_F(DxfReaderTest, EverySegmentTakesTheHeadersPropertiesAndAVertexItsOwn) {
  // The header gives layer WALLS, line type DASHED, colour 4 and the closed flag; the second
  // vertex overrides the colour with 5.
  ASSERT_EQ(import(kLayerTable +
                   InEntities(Polyline({"  8", "WALLS", "  6", "DASHED", " 62", "4", " 70", "1"}, {" 62", "5"}))),
            FileResult::Done);
  const auto slots = drawingSlots();
  ASSERT_EQ(slots.size(), 3u);
  // The vertex's colour is the segment's that ends at it; the closing segment takes the last
  // segment's properties.
  const Rgb colours[] = {0xFF0000, 0xFFFF00, 0xFFFF00};
  for (std::size_t k = 0; k < 3; ++k) {
    // Layer row 1 is WALLS in kLayerTable, and style 1 is DASHED.
    EXPECT_EQ(p().entLayer[slots[k]], 1) << k;
    EXPECT_EQ(p().entStyle[slots[k]], 1) << k;
    EXPECT_EQ(p().entColour[slots[k]], colours[k]) << k;
  }
}

TEST_F(DxfReaderTest, AVertexWithoutCoordinatesEndsThePolylinesSegments) {
  // Vertices (0,0) and (1,0) are followed by one without coordinates and then (2,0). The
  // coordinate-less vertex stops the chain, so (2,0) never joins, and closing runs from (1,0) back
  // to (0,0).
  const std::string records = test::DxfText(
      {"POLYLINE", " 70", "1",   "  0",    "VERTEX", " 10",    "0",   " 20", "0",   "  0", "VERTEX", " 10",    "1",
       " 20",      "0",   "  0", "VERTEX", "  0",    "VERTEX", " 10", "2",   " 20", "0",   "  0",    "SEQEND", "  0"});
  ASSERT_EQ(import(InEntities(records)), FileResult::Done);
  const auto slots = drawingSlots();
  ASSERT_EQ(slots.size(), 2u);  // the first segment and the closing one
  EXPECT_EQ(pt(slots[1], 1), (PointF{12, 0}));
  EXPECT_EQ(pt(slots[1], 2), (PointF{0, 0}));
}

TEST_F(DxfReaderTest, ABlockDefinitionTakesNoSlotAndIsNotCounted) {
  // The block lines stay definitions and take no slot; the HATCH inside a block produces no
  // passed-over message, as the empty entry text shows.
  const std::string blocks = test::DxfText(
      {"  0", "SECTION", "  2", "BLOCKS", "  0", "BLOCK",  "  2", "HCDOOR", "  0", "LINE",   " 11", "1",
       "  0", "LINE",    " 21", "1",      "  0", "CIRCLE", " 40", "1",      "  0", "ENDBLK", "  0", "BLOCK",
       "  2", "DOOR",    "  0", "LINE",   " 11", "2",      "  0", "HATCH",  "  0", "ENDBLK", "  0", "ENDSEC"});
  ASSERT_EQ(import(blocks + Entities({"LINE", " 11", "3", "  0"})), FileResult::Done);
  const auto slots = drawingSlots();
  ASSERT_EQ(slots.size(), 1u);
  EXPECT_EQ(p().entStatus[slots[0]], Status::On);
  // A plain line, not an insert, keeps the empty block marker.
  EXPECT_EQ(p().entBlock[slots[0]], "??????");
  // The x2 value of 3 becomes 36, with x1 left at 0.
  EXPECT_EQ(pt(slots[0], 2), (PointF{36, 0}));
  EXPECT_EQ(p().frmMain.entry.text, "");
}

TEST_F(DxfReaderTest, TheLayerTableGivesTheLayersAndAnEntryWithoutANameIsSkipped) {
  // Names and texts are Windows-1252 in a file of release 12 that names no code page, read under
  // the C locale.
  ASSERT_EQ(import(test::DxfText({"  0", "SECTION", "  2", "TABLES", "  0", "TABLE", "  2", "LAYER", "  0", "LAYER",
                                  "  5", "A", "  2", "caf\xE9", "  0", "LAYER", " 70", "0", "  0", "LAYER", " 70", "0",
                                  "  2", "2", "  0", "ENDTAB", "  0", "ENDSEC"}) +
                   Entities({"TEXT", "  1", "\xE0 \x80", "  8", "2", "  0"})),
            FileResult::Done);
  // The middle entry has no group 2 and is skipped, so "2" becomes row 1. Each byte above 0x7F
  // turns into its UTF-8 form, which is two or three bytes long.
  EXPECT_EQ(layerLines(), (Lines{"Yes:Wk :caf\xC3\xA9", "Yes:On :2"}));
  EXPECT_EQ(p().entText[1], "\xC3\xA0 \xE2\x82\xAC");
  EXPECT_EQ(p().entLayer[1], 1);
}

TEST_F(DxfReaderTest, WithoutALayerTableTheLayersAreThoseTheEntitiesName) {
  // An empty file still yields layer 0. A LINE without group 8 is on layer 0. "walls" and "WALLS"
  // share the row of whichever is met first.
  const std::pair<std::string, Lines> cases[] = {
      {Entities({}), {"Yes:Wk :0"}},
      {Entities({"LINE", "  8", "WALLS", "  0"}), {"Yes:Wk :WALLS"}},
      {Entities({"LINE", "  0", "LINE", "  8", "walls", "  0", "LINE", "  8", "WALLS", "  0"}),
       {"Yes:Wk :0", "Yes:On :walls"}},
  };
  for (const auto& [file, layers] : cases) {
    p().entCount = 1;
    ASSERT_EQ(import(file), FileResult::Done);
    EXPECT_EQ(layerLines(), layers);
    // The last filled slot is a layer-name record, since these records follow the drawn entities.
    EXPECT_EQ(p().entType[p().entCount - 1], EntityType::LayerName);
    EXPECT_EQ(p().frmMain.List1.items, layers);
  }
  // Layer names match without regard to case.
  EXPECT_EQ(p().entLayer[2], 1);
  EXPECT_EQ(p().entLayer[3], 1);
}

// A drawing that an import must not touch when it refuses the file.
struct Kept {
  int entCount;
  std::string name, text, layer;
  int undoNext;
};

TEST_F(DxfReaderTest, AFileThatIsCutShortOrCannotBeReadLeavesTheDrawingAsItWas) {
  // A drawing with one entity, a name, one layer row and an undo position gives a snapshot to
  // compare against after every refused import.
  const int i = line(0, 0, 10, 10, Status::On);
  p().entText[i] = "mine";
  p().drawingName = "house.zkd";
  p().layCount = 1;
  p().layName[0] = "kept";
  p().undoNext = 7;
  const Kept before{p().entCount, p().drawingName, p().entText[i], p().layName[0], p().undoNext};

  struct Case {
    const char* what;
    std::string file;
  };
  // Each file stops part-way through a record, or has a code that is not a number; each must be
  // refused as a whole, with nothing imported.
  const Case cases[] = {
      {"inside an entity", test::DxfText({"  0", "LINE", " 10", "1"})},
      {"before a value", test::DxfText({"  0", "LINE", " 10"})},
      {"inside a layer entry", test::DxfText({"  0", "SECTION", "  2", "TABLES", "  0", "TABLE", "  2", "LAYER",
                                              "  0", "LAYER", " 70", "0"})},
      {"inside a polyline", test::DxfText({"  0", "POLYLINE", "  0", "VERTEX", " 10", "1", " 20", "1", "  0"})},
      {"a code that is no number", test::DxfText({"  0", "LINE", "x", "1", "  0", "EOF"})},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(import(c.file), FileResult::Damaged);
    const Kept after{p().entCount, p().drawingName, p().entText[i], p().layName[0], p().undoNext};
    EXPECT_EQ(after.entCount, before.entCount);
    EXPECT_EQ(after.name, before.name);
    EXPECT_EQ(after.text, before.text);
    EXPECT_EQ(after.layer, before.layer);
    EXPECT_EQ(after.undoNext, before.undoNext);
  }
  // A file that cannot be opened reports NotRead and leaves the drawing intact.
  EXPECT_EQ(ReadDxfFile(p(), path("missing.dxf")), FileResult::NotRead);
  EXPECT_EQ(p().entCount, before.entCount);
  EXPECT_EQ(p().drawingName, before.name);
}

TEST_F(DxfReaderTest, TheImportStartsFromClearedSlotsAndAnEmptyJournal) {
  for (int k = 0; k < 3; ++k) {
    // Three old slots filled with text, an association and an arrow size show whether the import
    // clears a slot before reusing it.
    const int i = add(6, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}, Status::On);
    p().entText[i] = "old";
    p().entAssoc[i] = "DOOR";
    p().entArrowSize[i] = 5;
  }
  p().undoNext = 9;
  p().wkDirDxf = "/dxf";
  p().wkDriveDxf = "/";
  ASSERT_EQ(import(Entities({"LINE", "  0"})), FileResult::Done);
  EXPECT_EQ(p().entX5[1], 0);
  EXPECT_EQ(p().entArrowSize[1], 0);
  EXPECT_EQ(p().entText[1], "");
  // Slot 2 holds the record for layer 0, the only layer of a file whose LINE names none.
  EXPECT_EQ(p().entText[2], "0");  // the layer-name record
  for (int i : {0, 1, 2, 3, kLastEntitySlot}) EXPECT_EQ(p().entAssoc[i], "??????") << i;
  // Slot 3 held an old entity and lies past the imported ones.
  EXPECT_EQ(p().entBlock[3], "??????");
  EXPECT_EQ(p().entColour[3], 0xFFFFFF);
  EXPECT_EQ(p().undoNext, 0);
  // The drawing's directory is taken from the DXF directory.
  EXPECT_EQ(p().wkDirDrawing, "/dxf");
}

TEST_F(DxfReaderTest, TheDrawingIsNamedAfterTheFile) {
  // A final ".dxf", in any case, is replaced by ".zkd"; anything else, including "a.dxf.bak" and a
  // name without an extension, has ".zkd" appended.
  const std::pair<const char*, const char*> cases[] = {{"house.dxf", "house.zkd"}, {"HOUSE.DXF", "HOUSE.zkd"},
                                                       {"plan", "plan.zkd"},       {"a.dxf.bak", "a.dxf.bak.zkd"},
                                                       {".dxf", ".zkd"},           {"x.Dxf", "x.zkd"}};
  for (const auto& [file, name] : cases) {
    ASSERT_EQ(import(Entities({}), file), FileResult::Done);
    EXPECT_EQ(p().drawingName, name);
  }
}

TEST_F(DxfReaderTest, TablesStopAtTheirLastRowAndSlot) {
  std::string layers = test::DxfText({"  0", "SECTION", "  2", "TABLES", "  0", "TABLE", "  2", "LAYER"});
  for (int r = 0; r < 1005; ++r) {
    std::string name = "L";
    name += std::to_string(r);
    layers += test::DxfText({"  0", "LAYER", "  2", name});
  }
  layers += test::DxfText({"  0", "ENDTAB", "  0", "ENDSEC"});
  std::string lines;
  for (int k = 0; k < kLastEntitySlot + 5; ++k) lines += test::DxfText({"LINE", " 10", "1", "  0"});
  ASSERT_EQ(import(layers + InEntities(lines)), FileResult::Done);
  // Of the 1005 entries, the rows stop at kLibraryRows, and the entry at index 999 is still kept.
  EXPECT_EQ(p().layCount, kLibraryRows);
  EXPECT_EQ(p().layName[999], "L999");
  // Every slot holds a line: no room is left for the layer-name records.
  EXPECT_EQ(p().entCount, kLastEntitySlot + 1);
  EXPECT_EQ(p().entType[kLastEntitySlot], EntityType::Line);
  EXPECT_EQ(p().frmMain.entry.text, kOutOfMemoryMessage);
}

TEST_F(DxfReaderTest, ExpansionsAndLayerRecordsTakeTheSlotsThatRemain) {
  // A block of three lines, 59,998 lines of the drawing, one insert and a last line: two of the
  // insert's three copies find a slot, and neither the last line nor the layer-name record does.
  std::string file = test::DxfText({"  0", "SECTION", "  2", "BLOCKS", "  0", "BLOCK", "  2", "X", "  0"});
  for (int k = 0; k < 3; ++k) file += test::DxfText({"LINE", " 11", std::to_string(k + 1), "  0"});
  file += test::DxfText({"ENDBLK", "  0", "ENDSEC", "  0", "SECTION", "  2", "ENTITIES", "  0"});
  for (int k = 0; k < kLastEntitySlot - 2; ++k) file += test::DxfText({"LINE", " 10", "1", "  0"});
  file += test::DxfText({"INSERT", "  2", "X", "  0", "LINE", " 11", "9", "  0", "ENDSEC", "  0", "EOF"});
  ASSERT_EQ(import(file), FileResult::Done);
  EXPECT_EQ(p().entCount, kLastEntitySlot + 1);
  // The insert's first two copies land in the last two slots, with x2 values of 12 and 24.
  EXPECT_EQ(pt(kLastEntitySlot - 2, 2), (PointF{0, 0}));
  EXPECT_EQ(pt(kLastEntitySlot - 1, 2), (PointF{12, 0}));
  EXPECT_EQ(pt(kLastEntitySlot, 2), (PointF{24, 0}));
  EXPECT_EQ(p().frmMain.entry.text, kOutOfMemoryMessage);
}

TEST_F(DxfReaderTest, BadEntitiesArePassedOverByKindAndTheRestIsRead) {
  // A cubic of four control points, its knots and weights as each case gives them.
  const auto spline = [](std::initializer_list<std::string_view> knotsAndWeights) {
    return test::DxfText({"SPLINE", " 71", "3", " 10", "0", " 20", "0", " 10", "1", " 20", "1", " 10", "2", " 20",
                          "0", " 10", "3", " 20", "1"}) +
           test::DxfText(knotsAndWeights) + test::DxfText({"  0"});
  };
  struct Case {
    const char* what;
    std::string record;
    const char* kind;
  };
  const Case cases[] = {
      {"a weight of 0", spline({" 40", "0", " 40", "0", " 40", "0", " 40", "0", " 40", "1", " 40", "1", " 40", "1",
                                " 40", "1", " 41", "1", " 41", "0", " 41", "1", " 41", "1"}),
       "SPLINE"},
      {"knots that do not fit", spline({" 40", "0", " 40", "0", " 40", "1", " 40", "1"}), "SPLINE"},
      {"falling knots", spline({" 40", "0", " 40", "0", " 40", "0", " 40", "1", " 40", "0", " 40", "1", " 40", "1",
                                " 40", "1"}),
       "SPLINE"},
      {"an ellipse without an axis", test::DxfText({"ELLIPSE", " 40", "0.5", "  0"}), "ELLIPSE"},
      {"a coordinate of 10^30", test::DxfText({"LINE", " 10", "1e30", "  0"}), "LINE"},
      {"an extrusion of no direction", test::DxfText({"CIRCLE", " 40", "1", "230", "0", "  0"}), "CIRCLE"},
      {"a polyline of one vertex", test::DxfText({"LWPOLYLINE", " 10", "1", " 20", "1", "  0"}), "LWPOLYLINE"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    p().entCount = 1;
    // Each bad record is followed by a good LINE with x2 = 7, which must still be read as 84.
    ASSERT_EQ(import(InEntities(c.record + test::DxfText({"LINE", " 11", "7", "  0"}))), FileResult::Done);
    const auto slots = drawingSlots();
    ASSERT_EQ(slots.size(), 1u);
    EXPECT_EQ(pt(slots[0], 2), (PointF{84, 0}));
    // The passed-over message names the bad record's kind and reports a count of one.
    EXPECT_EQ(p().frmMain.entry.text, std::string("Passed over 1 entity: ") + c.kind + " 1");
  }
}

}  // namespace
}  // namespace tav
