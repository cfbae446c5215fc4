// What a file whose header names its code page holds reads as its writer meant: the characters
// a strict form of the code page lacks, the codes of a code page that moves an ASCII sign, and
// names of a double-byte code page compared by their characters.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "dxf_fixture.h"

namespace tav {
namespace {

using test::DxfText;

// A file of release 2000 naming `codePage`, its tables (whole TABLE ... ENDTAB groups), its
// blocks (BLOCK ... ENDBLK) and its drawing's records (from the first record's name to the last
// one's closing "  0").
std::string FileNamingCodePage(std::string_view codePage, const std::string& tables, const std::string& blocks,
                               const std::string& records) {
  return DxfText({"  0", "SECTION", "  2", "HEADER", "  9", "$ACADVER", "  1", "AC1015", "  9", "$DWGCODEPAGE", "  3",
                  codePage, "  0", "ENDSEC", "  0", "SECTION", "  2", "TABLES"}) +
         tables + DxfText({"  0", "ENDSEC", "  0", "SECTION", "  2", "BLOCKS"}) + blocks +
         DxfText({"  0", "ENDSEC", "  0", "SECTION", "  2", "ENTITIES", "  0"}) + records +
         DxfText({"ENDSEC", "  0", "EOF"});
}

// The texts of a drawing as parsed, in order.
std::vector<std::string> ParsedTexts(const DxfDrawing& d) {
  std::vector<std::string> out;
  for (const DxfEntity& e : d.entities)
    if (e.type == EntityType::Text) out.push_back(e.text);
  return out;
}

// GB2312 is read as GBK, of which it is a part: the GBK character 丄 (81 41) that strict GB2312
// lacks is itself. ANSI_1254 is Windows' Turkish code page, whose bytes 80 to 9F are the euro,
// typographic quotes and dashes and the letters Š Œ Ÿ, not ISO 8859-9's control characters.
// DOS864 keeps the percent sign (iconv's CP864 makes byte 25 the Arabic one), so that its codes
// are read; its other characters are iconv's (C8 the Arabic letter beh's initial form).
TEST(DxfNamedCodePageTest, EachCodePageReadsTheCharactersItsWritersMean) {
  struct Case {
    const char* codePage;
    std::string layer, text;
    std::vector<std::string> expected;  // the layer's name, then the text
  };
  const Case cases[] = {
      {"GB2312", "\x81\x41", "\x81\x41\xD6\xD0", {"丄", "丄中"}},
      {"ANSI_1254", "\x80\x8A", "\x80 \x93\x94 \x96 \x8A\x8C\x9F \xD0", {"€Š", "€ “” – ŠŒŸ Ğ"}},
      {"DOS864", "A%B", "\xC8 45%%d %%c20 50% %%p0.5", {"A%B", "\uFE91 45° Ø20 50% ±0.5"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.codePage);
    const DxfDrawing d = ParseDxf(FileNamingCodePage(
        c.codePage, DxfText({"  0", "TABLE", "  2", "LAYER", "  0", "LAYER", "  2", c.layer, "  0", "ENDTAB"}), "",
        DxfText({"TEXT", "  8", c.layer, " 40", "1", "  1", c.text, "  0"})));
    std::vector<std::string> got;
    for (const DxfLayer& l : d.layers) got.push_back(l.name);
    const std::vector<std::string> texts = ParsedTexts(d);
    got.insert(got.end(), texts.begin(), texts.end());
    EXPECT_EQ(got, c.expected);
  }
}

struct DxfDoubleByteNamesTest : ::testing::Test, test::DxfFixture {};

// In BIG5 乙 is A4 41 and 兀 A4 61: the second bytes differ as "A" and "a" do, and the names are
// two all the same. A text on 兀 lands on 兀's row, an insert of 兀 draws 兀's block; texts on a
// layer the table lacks, 丁 (A4 42), take one row of their own.
TEST_F(DxfDoubleByteNamesTest, Big5NamesThatDifferInATrailBytesCaseAreTwoNames) {
  const std::string yi = "\xA4\x41", wu = "\xA4\x61";
  const std::string file = FileNamingCodePage(
      "BIG5",
      DxfText({"  0", "TABLE", "  2", "LAYER", "  0", "LAYER", "  2", yi, " 62", "1", "  0", "LAYER", "  2", wu, " 62",
               "3", "  0", "ENDTAB"}),
      DxfText({"  0", "BLOCK", "  2", yi, " 10", "0", " 20", "0", "  0", "LINE", " 11", "1", "  0", "ENDBLK", "  0",
               "BLOCK", "  2", wu, " 10", "0", " 20", "0", "  0", "LINE", " 11", "2", "  0", "ENDBLK"}),
      DxfText({"TEXT", "  8", wu, " 40", "1", "  1", "T", "  0", "INSERT", "  2", wu, "  0", "TEXT", "  8",
               "\xA4\x42", " 40", "1", "  1", "T", "  0", "TEXT", "  8", wu, " 40", "1", "  1", "T", "  0", "TEXT",
               "  8", "\xA4\x42", " 40", "1", "  1", "T", "  0"}));
  ASSERT_EQ(import(file), FileResult::Done);
  ASSERT_GE(p().layCount, 2);
  EXPECT_EQ(p().layName[0], "乙");
  EXPECT_EQ(p().layName[1], "兀");
  ASSERT_EQ(p().entType[1], EntityType::Text);
  EXPECT_EQ(p().entLayer[1], 1);
  ASSERT_EQ(p().entType[2], EntityType::Line);
  EXPECT_EQ(pt(2, 2), (PointF{24, 0}));  // 兀's line, to x 2 inches
  ASSERT_EQ(p().entType[3], EntityType::Text);
  ASSERT_EQ(p().entType[5], EntityType::Text);
  EXPECT_EQ(p().layName[p().entLayer[3]], "丁");
  EXPECT_EQ(p().entLayer[5], p().entLayer[3]);
}

// A dimension's style is found by its name's characters in a double-byte file: GBK 丄 (81 41) and
// 乤 (81 61) are two styles, and a dimension of 乤 without a block of its own takes 乤's text
// height, whichever comes first in the table.
TEST(DxfDoubleByteStylesTest, ADimensionTakesItsOwnStylesTextHeightInADoubleByteFile) {
  const std::string shang = "\x81\x41", he = "\x81\x61";
  for (const bool heFirst : {false, true}) {
    SCOPED_TRACE(heFirst ? "乤 first" : "丄 first");
    const std::string styleShang = DxfText({"  0", "DIMSTYLE", "  2", shang, "140", "0.1"});
    const std::string styleHe = DxfText({"  0", "DIMSTYLE", "  2", he, "140", "0.3"});
    const std::string file = FileNamingCodePage(
        "ANSI_936",
        DxfText({"  0", "TABLE", "  2", "DIMSTYLE"}) + (heFirst ? styleHe + styleShang : styleShang + styleHe) +
            DxfText({"  0", "ENDTAB"}),
        "",
        DxfText({"DIMENSION", " 10", "0", " 20", "5", " 13", "0", " 23", "0", " 14", "10", " 24", "0", " 70", "0",
                 "  1", "<>", "  3", he, "  0"}));
    const DxfDrawing d = ParseDxf(file);
    ASSERT_EQ(d.entities.size(), 1u);
    EXPECT_EQ(d.entities[0].type, EntityType::OrthoDimension);
    EXPECT_DOUBLE_EQ(d.entities[0].size, 0.3);
  }
}

}  // namespace
}  // namespace tav
