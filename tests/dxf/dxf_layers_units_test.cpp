/*
 * Checks how the DXF reader treats layers, line types and units. Small files are built from
 * LayerTable, Header and the fixture's text helpers, then either imported into the program through
 * the fixture, whose layer rows and entity statuses are read afterwards, or parsed alone with
 * ParseDxf, whose entities' style and coordinates are read. A test that imports more than once
 * sets the entity count back to 1 before each import.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "dxf_fixture.h"

namespace tav {
namespace {

using test::DxfText;
using test::Entities;

// A LAYER table of these entries: name, colour and flags.
struct LayerEntry {
  const char* name;
  // Group 62; a negative value switches the layer off.
  const char* colour;
  // Group 70; 1 marks the layer frozen, and the import hides it as it hides one switched off.
  const char* flags;
  const char* lineType = "CONTINUOUS";
};
// Writes each entry as one LAYER record in a TABLES section, with groups in the order 2, 70, 62,
// 6.
std::string LayerTable(const std::vector<LayerEntry>& entries) {
  std::string out = DxfText({"  0", "SECTION", "  2", "TABLES", "  0", "TABLE", "  2", "LAYER"});
  for (const LayerEntry& e : entries)
    out += DxfText({"  0", "LAYER", "  2", e.name, " 70", e.flags, " 62", e.colour, "  6", e.lineType});
  return out + DxfText({"  0", "ENDTAB", "  0", "ENDSEC"});
}

std::string Header(std::initializer_list<std::string_view> variables) {
  return DxfText({"  0", "SECTION", "  2", "HEADER"}) + DxfText(variables) + DxfText({"  0", "ENDSEC"});
}

struct DxfLayersTest : ::testing::Test, test::DxfFixture {
  // One row per layer in table order, state before name, as "Yes:Off:B".
  std::vector<std::string> layerLines() {
    std::vector<std::string> out;
    for (int r = 0; r < p().layCount; ++r) out.push_back(p().layerLine(r));
    return out;
  }
};

TEST_F(DxfLayersTest, FrozenLayersAreHiddenAndTheWorkingLayerIsAShownOne) {
  // A line on each layer of the table, in order.
  struct Case {
    const char* what;
    std::vector<LayerEntry> layers;
    std::string clayer;  // "" for no $CLAYER
    std::vector<std::string> lines;
  };
  // A layer that is frozen or has a negative colour is Off. The working layer is the one $CLAYER
  // names, matched in any case, when that layer is shown; otherwise it is the first shown layer.
  // When none is shown, the first layer becomes working, so A frozen and B off with $CLAYER B
  // gives A.
  const Case cases[] = {
      {"frozen and switched off", {{"A", "7", "0"}, {"B", "7", "1"}, {"C", "-3", "0"}}, "",
       {"Yes:Wk :A", "Yes:Off:B", "Yes:Off:C"}},
      {"the first frozen", {{"A", "7", "1"}, {"B", "7", "0"}}, "", {"Yes:Off:A", "Yes:Wk :B"}},
      {"the current layer, in another case", {{"A", "7", "0"}, {"B", "7", "0"}, {"C", "7", "0"}}, "c",
       {"Yes:On :A", "Yes:On :B", "Yes:Wk :C"}},
      {"the current layer frozen", {{"A", "7", "1"}, {"B", "7", "0"}, {"C", "7", "1"}}, "C",
       {"Yes:Off:A", "Yes:Wk :B", "Yes:Off:C"}},
      {"the current layer missing", {{"A", "-7", "0"}, {"B", "7", "0"}}, "D", {"Yes:Off:A", "Yes:Wk :B"}},
      {"every layer hidden", {{"A", "7", "1"}, {"B", "-7", "0"}}, "B", {"Yes:Wk :A", "Yes:Off:B"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The lines then fill slots 1 to n in file order, which the loop below relies on.
    p().entCount = 1;
    std::string lines;
    for (const LayerEntry& e : c.layers) lines += DxfText({"LINE", "  8", e.name, "  0"});
    const std::string header = c.clayer.empty() ? "" : Header({"  9", "$CLAYER", "  8", c.clayer});
    ASSERT_EQ(import(header + LayerTable(c.layers) +
                     DxfText({"  0", "SECTION", "  2", "ENTITIES", "  0"}) + lines + DxfText({"ENDSEC", "  0", "EOF"})),
              FileResult::Done);
    EXPECT_EQ(layerLines(), c.lines);
    EXPECT_EQ(p().layState[p().workLayer], "Wk :");
    // Each line is shown exactly when its layer is.
    for (int i = 1; i <= int(c.layers.size()); ++i)
      EXPECT_EQ(p().entStatus[i] == Status::Off, p().layState[p().entLayer[i]] == "Off:") << i;
  }
}

TEST_F(DxfLayersTest, AnInsertOnAHiddenLayerHidesEveryCopy) {
  const std::string file =
      LayerTable({{"SHOWN", "7", "0"}, {"OFF", "-7", "0"}, {"FROZEN", "7", "1"}}) +
      DxfText({"  0", "SECTION", "  2", "BLOCKS", "  0", "BLOCK", "  2", "B", "  0", "LINE", "  8", "0", "  0", "LINE",
               "  8", "SHOWN", "  0", "ENDBLK", "  0", "ENDSEC"}) +
      Entities({"INSERT", "  2", "B", "  8", "SHOWN", "  0", "INSERT", "  2", "B", "  8", "OFF", "  0", "INSERT", "  2",
                "B", "  8", "FROZEN", "  0"});
  ASSERT_EQ(import(file), FileResult::Done);
  // Only the copies from the insert on SHOWN are on. An insert on an off or frozen layer hides
  // both of its copies, even the line whose own layer is SHOWN.
  const Status expected[] = {Status::On, Status::On, Status::Off, Status::Off, Status::Off, Status::Off};
  for (int i = 1; i <= 6; ++i) EXPECT_EQ(p().entStatus[i], expected[i - 1]) << i;
}

TEST_F(DxfLayersTest, InvisibleEntitiesAreNotStoredNorCounted) {
  // Group 60 of 1 drops the line and the text. The circle, with 60 = 0, takes slot 1, and the
  // layer-name record follows it.
  ASSERT_EQ(import(Entities({"LINE", " 60", "1", "  0", "CIRCLE", " 40", "1", " 60", "0", "  0", "TEXT", " 60", "1",
                             "  1", "x", "  0"})),
            FileResult::Done);
  EXPECT_EQ(p().entType[1], EntityType::Circle);
  EXPECT_EQ(p().entType[2], EntityType::LayerName);
  // Dropping invisible entities is not reported as passing entities over.
  EXPECT_EQ(p().frmMain.entry.text, "");
}

TEST(DxfLineTypesTest, LineTypesAreStylesByTheirLook) {
  // The line-type table gives the patterns of names the reader does not know; the layer WALLS
  // is drawn CENTER; the block's line is drawn by block, inserted DOT.
  const std::string file =
      DxfText({"  0", "SECTION", "  2", "TABLES", "  0", "TABLE", "  2", "LTYPE", "  0", "LTYPE", "  2", "MYDOTS",
               " 73", "2", " 49", "0", " 49", "-0.2", "  0", "LTYPE", "  2", "MYDASH", " 49", "0.5", " 49", "-0.25",
               "  0", "LTYPE", "  2", "MYCHAIN", " 49", "1", " 49", "-0.2", " 49", "0.1", " 49", "-0.2", "  0", "LTYPE",
               "  2", "MYCHAIN2", " 49", "1", " 49", "-0.2", " 49", "0", " 49", "-0.2", " 49", "0", " 49", "-0.2",
               "  0", "LTYPE", "  2", "NOGAP", " 49", "1", "  0", "ENDTAB", "  0", "ENDSEC"}) +
      LayerTable({{"0", "7", "0"}, {"WALLS", "7", "0", "CENTER"}}) +
      DxfText({"  0", "SECTION", "  2", "BLOCKS", "  0", "BLOCK", "  2", "B", "  0", "LINE", "  6", "BYBLOCK", "  0",
               "ENDBLK", "  0", "ENDSEC"});
  struct Case {
    const char* lineType;  // "" for no group 6
    const char* layer;
    std::int16_t style;
  };
  // Known names match in any case and with the suffixes 2 and X2, but DASHED3 stays continuous, as
  // FANCY does. Other names are judged by their 49 pattern in the LTYPE table: MYCHAIN's dash,
  // gap, short dash, gap gives 3, MYCHAIN2's dash and two zero-length dots give 4, and NOGAP gives
  // 0. BYLAYER, no group 6, and BYBLOCK outside a block all take the CENTER of WALLS.
  const Case cases[] = {
      {"CONTINUOUS", "0", 0},   {"DASHED", "0", 1},   {"hidden", "0", 1},         {"HIDDEN2", "0", 1},
      {"HiddenX2", "0", 1},     {"CENTER", "0", 3},   {"center2", "0", 3},        {"DASHDOT", "0", 3},
      {"BORDER", "0", 3},       {"DIVIDE", "0", 4},   {"PHANTOMX2", "0", 4},      {"DOT", "0", 2},
      {"ACAD_ISO07W100", "0", 2}, {"ACAD_ISO10W100", "0", 3}, {"ACAD_ISO02W100", "0", 1}, {"FANCY", "0", 0},
      {"DASHED3", "0", 0},      {"MYDOTS", "0", 2},   {"mydash", "0", 1},         {"MYCHAIN", "0", 3},
      {"MYCHAIN2", "0", 4},     {"NOGAP", "0", 0},    {"BYLAYER", "WALLS", 3},    {"", "WALLS", 3},
      {"BYBLOCK", "WALLS", 3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.lineType) + " on " + c.layer);
    std::string record = DxfText({"CIRCLE", " 40", "1", "  8", c.layer});
    if (*c.lineType) record += DxfText({"  6", c.lineType});
    const DxfDrawing d = ParseDxf(file +
                                  DxfText({"  0", "SECTION", "  2", "ENTITIES", "  0"}) + record +
                                  DxfText({"  0", "ENDSEC", "  0", "EOF"}));
    ASSERT_EQ(d.entities.size(), 1u);
    EXPECT_EQ(d.entities[0].style, c.style);
  }
  // The block's BYBLOCK line takes the insert's DOT.
  const DxfDrawing inserted =
      ParseDxf(file + DxfText({"  0", "SECTION", "  2", "ENTITIES", "  0", "INSERT", "  2", "B", "  6", "DOT", "  0",
                               "ENDSEC", "  0", "EOF"}));
  ASSERT_EQ(inserted.entities.size(), 1u);
  EXPECT_EQ(inserted.entities[0].style, 2);
}

TEST(DxfUnitsTest, InsUnitsScaleEveryLengthToInches) {
  // A line to (10, 0), a circle of radius 2 at (1, 1), a text of height 1 and the copy of a
  // block's line from (1, 0), inserted at (5, 0).
  const std::string drawing =
      DxfText({"  0", "SECTION", "  2", "BLOCKS", "  0", "BLOCK", "  2", "B", "  0", "LINE", " 10", "1", " 11", "2",
               "  0", "ENDBLK", "  0", "ENDSEC"}) +
      Entities({"LINE", " 11", "10", "  0", "CIRCLE", " 10", "1", " 20", "1", " 40", "2", "  0", "TEXT", " 40", "1",
                "  1", "x", "  0", "INSERT", "  2", "B", " 10", "5", "  0"});
  struct Case {
    const char* insUnits;  // "" for none
    double inches;
  };
  // The inches per file unit: 12 for code 2 and 1/25.4, 1/2.54 and 1/0.0254 for codes 4, 5 and 6.
  // No header, 0, 1, 3 and 14 leave lengths unscaled.
  const Case cases[] = {{"", 1},       {"0", 1},          {"1", 1},          {"2", 12},
                        {"4", 1 / 25.4}, {"5", 1 / 2.54}, {"6", 1 / 0.0254}, {"3", 1},
                        {"14", 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.insUnits);
    const std::string header = *c.insUnits ? Header({"  9", "$INSUNITS", " 70", c.insUnits}) : "";
    const DxfDrawing d = ParseDxf(header + drawing);
    // The block's own line is not an entity, so the four are the line, the circle, the text and
    // the copy.
    ASSERT_EQ(d.entities.size(), 4u);
    const float f = float(c.inches);
    EXPECT_FLOAT_EQ(d.entities[0].x2, 10 * f);
    EXPECT_FLOAT_EQ(d.entities[1].x1, f);
    EXPECT_FLOAT_EQ(d.entities[1].radius, 2 * f);
    EXPECT_FLOAT_EQ(d.entities[2].x2, f);
    // The insert point 5 and the block line's start 1 add to 6 before scaling, so with code 2 the
    // copy starts at 72.
    EXPECT_FLOAT_EQ(d.entities[3].x1, 6 * f);
  }
}

}  // namespace
}  // namespace tav
