#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "dxf/write/table_names.h"
#include "dxf_fixture.h"
#include "ezdxf_support.h"
#include "written_tables.h"

namespace tav {

// A change as the test's messages show it.
static void PrintTo(const DxfNameChange& change, std::ostream* out) { *out << change.name << " -> " << change.read; }

namespace {

using Lines = std::vector<std::string>;

TEST(DxfNameAlphabetTest, ACharacterTheCodePageCannotHoldIsWrittenAsItsCode) {
  const std::pair<std::string, std::string> cases[] = {
      {"Двери", "\\U+0414\\U+0432\\U+0435\\U+0440\\U+0438"},
      {"墙 1", "\\U+5899 1"},
      {"Größe Ω/ł", "Gr\xF6\xDF" "e \\U+03A9_\\U+0142"},  // bytes, codes and a forbidden character
      {"文泉驿正黑", "\\U+6587\\U+6CC9\\U+9A7F\\U+6B63\\U+9ED1"},
      {"\\U+0416", "_U+0416"},     // a code typed into a name is no code: its backslash is forbidden
      {"x\xC2\x85y", "x_y"},       // U+0085, a control character the code page has no byte for
      {"\xF0\x9F\x98\x80墙", "_\\U+5899"},  // beyond U+FFFF
  };
  for (const auto& [name, written] : cases) EXPECT_EQ(DxfName(name), written) << name;
}

TEST(DxfNameAlphabetTest, NamesEqualButForTheCaseOfTheirCharactersTakeSuffixes) {
  const std::pair<Lines, Lines> cases[] = {
      {{"Двери", "двери", "ДВЕРИ"}, {"Двери", "двери_2", "ДВЕРИ_3"}},
      {{"Σ", "σ", "ς"}, {"Σ", "σ_2", "ς_3"}},  // both small forms of sigma
      {{"µ", "Μ"}, {"µ", "Μ_2"}},              // the micro sign, a byte, and the capital mu, a code
      {{"ẞ", "ß", "Ÿ", "ÿ"}, {"ẞ", "ß_2", "Ÿ", "ÿ_2"}},
      {{"ǅ", "Ǆ"}, {"ǅ", "Ǆ_2"}},              // a title-case letter
      {{"Д", "Е", "墙", "牆", "I", "Ι"}, {"Д", "Е", "墙", "牆", "I", "Ι"}},  // no case twins: Latin and Greek I
  };
  const auto written = [](const Lines& names) {
    Lines out;
    for (const std::string& name : names) out.push_back(DxfName(name));
    return out;
  };
  for (const auto& [names, distinct] : cases)
    EXPECT_EQ(DistinctDxfNames(written(names)), written(distinct)) << names.front();
}

// Names that can be written as they are keep them; those that must change to be written (a
// forbidden character, one beyond U+FFFF) or that a case twin before them holds are the changes,
// each with the name other programs read.
TEST(DxfNameAlphabetTest, ANameWrittenAsItIsKeepsItAndEveryOtherIsAChange) {
  struct Case {
    Lines names, read;  // read: each written name as other programs read it
    std::vector<DxfNameChange> changed;
  } cases[] = {
      {{"0", "Двери", "墙", "Wände €", "_"}, {"0", "Двери", "墙", "Wände €", "_"}, {}},
      // The Why's drawing: twins in two alphabets, two emoji and the user's own "_" last.
      {{"0", "Двери", "двери", "Σ", "σ", "🚪", "🪟", "_"},
       {"0", "Двери", "двери_2", "Σ", "σ_2", "_2", "_3", "_"},
       {{"двери", "двери_2"}, {"σ", "σ_2"}, {"🚪", "_2"}, {"🪟", "_3"}}},
      {{"a/b", "a_b", "", "\\U+0416"}, {"a_b_2", "a_b", "_", "_U+0416"},
       {{"a/b", "a_b_2"}, {"", "_"}, {"\\U+0416", "_U+0416"}}},
      {{"x\xFFy", "X_Y"}, {"x_y_2", "X_Y"}, {{"x\xFFy", "x_y_2"}}},  // a byte that is not UTF-8
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.names.back());
    const DxfTableNames table = DxfTableNamesOf(c.names);
    Lines read;
    for (const std::string& written : table.written) read.push_back(DxfNameAsRead(written));
    EXPECT_EQ(read, c.read);
    EXPECT_EQ(table.changed, c.changed);
  }
}

TEST(DxfNameAlphabetTest, TheMessageCountsTheChangesAndShowsTheFirstThree) {
  const DxfNameChange door{"🚪", "_2"}, window{"🪟", "_3"}, sigma{"σ", "σ_2"}, doors{"двери", "двери_2"};
  const std::pair<std::vector<DxfNameChange>, std::string> cases[] = {
      {{}, ""},
      {{door}, "Renamed 1 name: 🚪 → _2"},
      {{doors, sigma, door}, "Renamed 3 names: двери → двери_2, σ → σ_2, 🚪 → _2"},
      {{doors, sigma, door, window}, "Renamed 4 names: двери → двери_2, σ → σ_2, 🚪 → _2, …"},
  };
  for (const auto& [changed, message] : cases) EXPECT_EQ(RenamedNamesMessage(changed), message);
}

// Layers "Двери", "двери", "Стены", "墙" and "a/b:c" in rows 2 to 6 with a line on each, the
// working layer "Стены", and a text on it in the font "文泉驿正黑".
struct DxfNamesInAnyAlphabetTest : ::testing::Test, test::DxfFixture {
  static constexpr const char* kLayers[] = {"Двери", "двери", "Стены", "墙", "a/b:c"};
  static constexpr int kWalls = 4;

  DxfNamesInAnyAlphabetTest() {
    for (int k = 0; k < 5; ++k) {
      p().layName[2 + k] = kLayers[k];
      p().entLayer[line(0, 12.0f * float(k), 12, 12.0f * float(k))] = std::int16_t(2 + k);
    }
    p().layState[p().workLayer] = "On :";
    p().workLayer = kWalls;
    p().layState[kWalls] = "Wk :";
    const int text = add(6, {0, 72, 12});
    p().entText[text] = "Стены";
    p().entFont[text] = "文泉驿正黑";
    p().entLayer[text] = kWalls;
  }
};

TEST_F(DxfNamesInAnyAlphabetTest, TheFileNamesLayersAndStyleByTheCodesOfTheirCharacters) {
  const Lines lines = exportLines();
  EXPECT_EQ(test::HeaderValue(lines, "$ACADVER"), "AC1009");
  EXPECT_EQ(test::HeaderValue(lines, "$DWGCODEPAGE"), "ANSI_1252");
  const std::string doors = "\\U+0414\\U+0432\\U+0435\\U+0440\\U+0438";
  const std::string smallDoors = "\\U+0434\\U+0432\\U+0435\\U+0440\\U+0438_2";
  const std::string walls = "\\U+0421\\U+0442\\U+0435\\U+043D\\U+044B";
  const std::string wall = "\\U+5899";
  EXPECT_EQ(test::HeaderValue(lines, "$CLAYER"), walls);
  const auto tables = test::TablesOf(lines);
  ASSERT_EQ(tables.size(), 3u);
  EXPECT_EQ(test::NamesOf(tables[1]), (Lines{"0", doors, smallDoors, walls, wall, "a_b_c"}));
  ASSERT_EQ(tables[2].entries.size(), 1u);
  const std::string font = "\\U+6587\\U+6CC9\\U+9A7F\\U+6B63\\U+9ED1";
  EXPECT_EQ(test::ValueOf(tables[2].entries[0], "  2"), font);
  EXPECT_EQ(test::ValueOf(tables[2].entries[0], "  3"), font + ".ttf");

  Lines layers;
  for (const Lines& record : exportRecords()) layers.push_back(test::ValueOf(record, "  8"));
  EXPECT_EQ(layers, (Lines{doors, smallDoors, walls, wall, "a_b_c", walls}));
  EXPECT_EQ(test::ValueOf(exportRecords().back(), "  7"), font);
}

TEST_F(DxfNamesInAnyAlphabetTest, OpenDxfListsTheNamesInTheirCharacters) {
  ASSERT_EQ(import(DxfFileOfSelection(p())), FileResult::Done);
  Lines names(p().layName.begin(), p().layName.begin() + p().layCount);
  EXPECT_EQ(names, (Lines{"0", "Двери", "двери_2", "Стены", "墙", "a_b_c"}));
  EXPECT_EQ(p().layName[p().workLayer], "Стены");
  Lines layers;
  for (int i = 1; i < p().entCount; ++i)
    if (p().entType[i] == EntityType::Line || p().entType[i] == EntityType::Text)
      layers.push_back(p().layName[p().entLayer[i]]);
  EXPECT_EQ(layers, (Lines{"Двери", "двери_2", "Стены", "墙", "a_b_c", "Стены"}));
}

TEST_F(DxfNamesInAnyAlphabetTest, EzdxfReadsTheNamesInTheirCharacters) {
  if (!test::EzdxfAvailable()) GTEST_SKIP() << "python3-ezdxf is not installed (scripts/install-deps.sh installs it)";
  const auto read = test::EzdxfScriptLines("ezdxf_names.py", DxfFileOfSelection(p()));
  ASSERT_TRUE(read);
  Lines header, layers, styles, entities;
  for (const std::string& row : *read) {
    if (row.starts_with("AUDIT\t") || row.starts_with("CLAYER\t")) header.push_back(row);
    if (row.starts_with("LAYER\t") && row != "LAYER\tDefpoints") layers.push_back(row.substr(6));  // ezdxf's own
    if (row.starts_with("STYLE\t")) styles.push_back(row.substr(6));
    if (row.starts_with("ENTITY\t")) entities.push_back(row.substr(7));
  }
  EXPECT_EQ(header, (Lines{"AUDIT\t0\t0", "CLAYER\tСтены"}));
  EXPECT_EQ(layers, (Lines{"0", "Двери", "двери_2", "Стены", "墙", "a_b_c"}));
  EXPECT_NE(std::find(styles.begin(), styles.end(), "文泉驿正黑\t文泉驿正黑.ttf"), styles.end())
      << ::testing::PrintToString(styles);
  EXPECT_EQ(entities, (Lines{"LINE\tДвери", "LINE\tдвери_2", "LINE\tСтены", "LINE\t墙", "LINE\ta_b_c",
                             "TEXT\tСтены\t文泉驿正黑"}));
}

}  // namespace
}  // namespace tav
