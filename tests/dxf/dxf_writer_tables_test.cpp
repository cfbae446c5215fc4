/*
 * Checks how the DXF writer turns layer and font names into table entries. DxfName replaces what a
 * name cannot hold, and DistinctDxfNames suffixes names that clash without regard to case. The
 * fixture tests fill the plan through p(), then export it with exportLines() or exportRecords().
 * They read back the LTYPE, LAYER and STYLE tables and the layer or style each record names.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "dxf/write/table_names.h"
#include "dxf_fixture.h"
#include "written_tables.h"

namespace tav {
namespace {

using Lines = std::vector<std::string>;
using test::HeaderValue;
using test::NamesOf;
using test::TablesOf;

TEST(DxfNameTest, ACharacterAFileCannotNameAnEntryWithBecomesAnUnderscore) {
  const std::pair<std::string, std::string> cases[] = {
      {"../up", ".._up"},
      {"a<b>c/d\\e\"f:g;h?i*j|k=l`m", "a_b_c_d_e_f_g_h_i_j_k_l_m"},
      {"tab\there\x7F", "tab_here_"},                          // control characters
      {"\xC2\x81x", "_x"},                                     // a C1 control the code page maps
      {"W\xC3\xA4nde \xE2\x82\xAC", "W\xE4nde \x80"},          // Wände €: the code page holds them
      {"\xCE\xA9-\xF0\x9F\x98\x80", "\\U+03A9-_"},             // Ω is its code; one beyond U+FFFF is not
      {"bad\xFFutf", "bad_utf"},                               // a byte that is not UTF-8
      {"", "_"},
      {"Plan 1 - 2", "Plan 1 - 2"},
  };
  // Each failure is tagged with its input name, so a failing row of the table can be found.
  for (const auto& [name, written] : cases) EXPECT_EQ(DxfName(name), written) << name;
}

TEST(DxfNameTest, ANameEqualToAnEarlierOneWithoutRegardToCaseTakesTheFirstFreeSuffix) {
  // A suffix is the lowest number from 2 that no earlier output and no input name uses: in the
  // third row "A" skips _2 because "a_2" is an input, and takes _3.
  const std::pair<Lines, Lines> cases[] = {
      {{"Walls", "walls", "WALLS"}, {"Walls", "walls_2", "WALLS_3"}},
      {{"a", "A", "a_2"}, {"a", "A_3", "a_2"}},  // a suffix no later name has either
      {{"a_2", "a", "A"}, {"a_2", "a", "A_3"}},
      {{"W\xE4nde", "W\xC4NDE", "\x8C", "\x9C", "\x9F", "\xFF"}, {"W\xE4nde", "W\xC4NDE_2", "\x8C", "\x9C_2", "\x9F", "\xFF_2"}},
      {{"x", "y", "\xD7", "\xF7"}, {"x", "y", "\xD7", "\xF7"}},  // the signs have no case
  };
  for (const auto& [names, written] : cases) EXPECT_EQ(DistinctDxfNames(names), written) << names.front();
}

// name() sets a layer row's name; on() puts entity i on a row and returns i, so it can wrap add()
// or line().
struct DxfWriterTablesTest : ::testing::Test, test::DxfFixture {
  void name(int row, const std::string& layer) { p().layName[row] = layer; }
  int on(int row, int i) {
    // The row is narrowed to 16 bits; the out-of-range rows used below, -1 and 1000, still fit.
    p().entLayer[i] = std::int16_t(row);
    return i;
  }
};

TEST_F(DxfWriterTablesTest, EveryRecordOfAnEntityIsOnItsRowsLayerUnderTheRowsName) {
  name(1, "Walls");
  name(2, "walls");
  name(3, "../up");
  name(4, "Unused");
  name(5, "Shown only");
  on(3, line(0, 0, 12, 0));
  on(1, line(0, 0, 24, 0));
  on(2, add(2, {0, 0}));
  // Status::On is shown but not selected, so this line is not written and row 5 gets no layer; row
  // 4 has no entity and gets none either.
  on(5, line(0, 0, 36, 0, Status::On));
  on(1, add(6, {0, 0, 12}));
  // Type 7 takes five points, and it needs a terminator style, an arrow size and a text to be
  // written.
  const int ortho = on(3, add(7, {0, 0, 36, 0, 36, 24, 0, 24, 0, 48}));
  p().entTermStyle[ortho] = 1;
  p().entArrowSize[ortho] = 12;
  p().entText[ortho] = "3'";
  const Lines lines = exportLines();

  // Layer "0" always, then the rows written on, by row; "walls" takes a suffix, the row keeps its name.
  const auto tables = TablesOf(lines);
  // The three tables are LTYPE, LAYER and STYLE, in that order.
  ASSERT_EQ(tables.size(), 3u);
  ASSERT_EQ(tables[1].name, "LAYER");
  EXPECT_EQ(NamesOf(tables[1]), (Lines{"0", "Walls", "walls_2", ".._up"}));
  for (const Lines& entry : tables[1].entries)
    EXPECT_EQ(entry, (Lines{"LAYER", "  2", entry[2], " 70", "     0", " 62", "     7", "  6", "CONTINUOUS"}));
  EXPECT_EQ(p().layName[2], "walls");
  // $CLAYER holds the written name of row 1, the working layer.
  EXPECT_EQ(HeaderValue(lines, "$CLAYER"), "Walls");

  // The line on row 3, the line and the circle, the text, the dimension's 9 lines and its text.
  Lines layers;
  for (const Lines& record : exportRecords()) layers.push_back(test::ValueOf(record, "  8"));
  Lines expected = {".._up", "Walls", "walls_2", "Walls"};
  // The three written entities, the text and the dimension's ten records give 4 + 10 = 14 layer
  // values.
  expected.insert(expected.end(), 10, ".._up");
  EXPECT_EQ(layers, expected);
}

TEST_F(DxfWriterTablesTest, TheFirstRowNamedZeroIsLayerZeroAndARowThatIsNoLayerIsWrittenOnIt) {
  name(0, "Base");
  name(4, "0");
  name(9, "0");
  on(9, line(0, 0, 12, 0));
  on(0, line(0, 0, 12, 0));
  on(4, line(0, 0, 12, 0));
  // Rows -1 and 1000 are no layer, so these lines are written on "0".
  on(-1, line(0, 0, 12, 0));
  on(1000, line(0, 0, 12, 0));
  const Lines lines = exportLines();
  // Row 4 is the first named "0", so it is layer "0" itself and adds no entry; row 9 becomes
  // "0_2".
  EXPECT_EQ(NamesOf(TablesOf(lines)[1]), (Lines{"0", "Base", "0_2"}));
  Lines layers;
  for (const Lines& record : exportRecords()) layers.push_back(test::ValueOf(record, "  8"));
  // Records keep entity order: row 9, row 0, row 4, then the two rows that are no layer.
  EXPECT_EQ(layers, (Lines{"0_2", "Base", "0", "0", "0"}));
  // The working layer, row 1, holds nothing written: the header names no current layer.
  EXPECT_EQ(HeaderValue(lines, "$CLAYER"), "");
}

TEST_F(DxfWriterTablesTest, EveryFontATextIsWrittenInHasAStyleTheTextNames) {
  const std::pair<int, const char*> texts[] = {
      {6, "Garamond"}, {6, "Times New Roman"}, {8, "Garamond"}, {9, "GARAMOND"}, {6, "a/b"}, {10, ""},
  };
  for (const auto& [type, font] : texts) {
    const int i = add(type, {0, 0, 12, 0, 24, 0, 36, 0, 48, 0});
    p().entFont[i] = font;
    p().entTermStyle[i] = 1;
    p().entStyle[i] = 1;
    p().entArrowSize[i] = 12;
  }
  p().entFont[add(6, {0, 0, 12}, Status::On)] = "Unseen";
  // This line's font must add no style.
  p().entFont[line(0, 0, 12, 0)] = "Line font";  // a line has no text

  const auto tables = TablesOf(exportLines());
  ASSERT_EQ(tables[2].name, "STYLE");
  // A style comes at a font's first use, so the type 8 Garamond reuses the first; "a/b" and ""
  // pass through DxfName first.
  EXPECT_EQ(NamesOf(tables[2]), (Lines{"Garamond", "Times New Roman", "GARAMOND_2", "a_b", "_"}));
  EXPECT_EQ(tables[2].entries[1], (Lines{"STYLE", "  2", "Times New Roman", " 70", "     0", " 40", "0.0", " 41", "1.0",
                                         " 50", "0.0", " 71", "     0", " 42", "0.2", "  3", "Times New Roman.ttf",
                                         "  4", ""}));
  // The "  3" font file is the written style name plus ".ttf", not the raw font.
  EXPECT_EQ(test::ValueOf(tables[2].entries[2], "  3"), "GARAMOND.ttf");
  EXPECT_EQ(test::ValueOf(tables[2].entries[3], "  3"), "a_b.ttf");

  Lines styles;
  for (const Lines& record : exportRecords())
    if (record[0] == "TEXT") styles.push_back(test::ValueOf(record, "  7"));
  EXPECT_EQ(styles, (Lines{"Garamond", "Times New Roman", "Garamond", "GARAMOND_2", "a_b", "_"}));
}

TEST_F(DxfWriterTablesTest, TheTablesComeInOrderEachAnnouncingTheEntriesItHolds) {
  // Nothing selected, then a selection on three layers in two fonts.
  for (int round = 0; round < 2; ++round) {
    SCOPED_TRACE(round);
    if (round == 1) {
      // Rows 2 to 4 alternate "Font 0" and "Font 1", so round 1 gives 1 + 3 layers and 2 styles.
      for (int row = 2; row < 5; ++row) p().entFont[on(row, add(6, {0, 0, 12}))] = "Font " + std::to_string(row % 2);
    }
    const Lines lines = exportLines();
    EXPECT_EQ(HeaderValue(lines, "$ACADVER"), "AC1009");
    EXPECT_EQ(HeaderValue(lines, "$DWGCODEPAGE"), "ANSI_1252");
    const auto tables = TablesOf(lines);
    ASSERT_EQ(tables.size(), 3u);
    const char* names[] = {"LTYPE", "LAYER", "STYLE"};
    // LTYPE holds five entries in both rounds, so its count does not depend on the selection.
    const std::size_t sizes[] = {5, round == 0 ? 1u : 4u, round == 0 ? 0u : 2u};
    for (std::size_t k = 0; k < 3; ++k) {
      EXPECT_EQ(tables[k].name, names[k]);
      EXPECT_EQ(tables[k].entries.size(), sizes[k]) << names[k];
      EXPECT_EQ(std::stoul(tables[k].count), tables[k].entries.size()) << names[k];
      // The count is written as a right-aligned field of six characters, like the other integer
      // values.
      EXPECT_EQ(tables[k].count.size(), 6u) << names[k];
      for (const Lines& entry : tables[k].entries) EXPECT_EQ(entry[0], names[k]);
    }
  }
}

}  // namespace
}  // namespace tav
