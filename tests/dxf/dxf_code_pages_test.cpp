#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "dxf/format/code_page.h"
#include "dxf_fixture.h"
#include "ezdxf_support.h"

namespace tav {
namespace {

namespace fs = std::filesystem;
using test::DxfText;
using test::Entities;
using test::HexOfUtf8;

// A drawing of code_pages/ (code_page_fixtures.py) as it must be read: the code page its header
// names, its two layers, its two texts (on those layers), its MTEXT's two paragraphs (releases
// 2000 and 2004) and its two blocks, each of which holds a text of its own name.
struct Sample {
  const char* codePage;
  std::vector<std::string> layers, texts, paragraphs, blocks;
};

// Among them the characters whose second byte a reader of bytes would take for a code or fold
// as a letter: cp932 予 97 5C before "U+0416", 与 97 5E before "A", 倍 94 7B and 党 93 7D in an
// MTEXT; Big5 許 B3 5C before "U+0416"; GBK 乗 81 5C and 乛 81 5E, the layers and blocks 丄 81 41
// and 乤 81 61; CP949 갂 81 41 and 갵 81 61.
const Sample kSamples[] = {
    {"ISO8859-2", {"Výkres", "Řez"}, {"Árvíztűrő tükörfúrógép", "Zażółć gęślą jaźń"}, {"Příčný řez", "Šířka"},
     {"Razítko", "Rámeček"}},
    {"ANSI_1250", {"Kóty", "Osy"}, {"Árvíztűrő tükörfúrógép", "Zażółć gęślą jaźń"}, {"Příčný řez", "Šířka"},
     {"Razítko", "Rámeček"}},
    {"ANSI_1251", {"РАЗМЕРЫ", "Оси"}, {"Разраб. ЛИСТ 1", "Проверил"}, {"Примечание", "Лист 2"}, {"Штамп", "Рамка"}},
    {"DOS866", {"РАЗМЕРЫ", "Оси"}, {"Разраб. ЛИСТ 1", "Проверил"}, {"Примечание", "Лист 2"}, {"Штамп", "Рамка"}},
    {"ANSI_936", {"丄", "乤"}, {"产品线 Product", "乗U+0416"}, {"乗", "乛A"}, {"丄", "乤"}},
    {"ANSI_932", {"図面", "寸法"}, {"予U+0416 与A", "倍党"}, {"予", "与A倍党"}, {"図枠", "表題"}},
    {"ANSI_949", {"갂", "갵"}, {"도면 치수", "갂갵"}, {"도면", "치수"}, {"갂", "갵"}},
    {"BIG5", {"圖層", "許"}, {"許U+0416功能", "么"}, {"許", "么"}, {"圖框", "許"}},
};

constexpr const char* kReleases[] = {"r12", "r2000", "r2004"};

// The bytes of a drawing of code_pages/.
std::string FixtureBytes(const std::string& release, const Sample& s) {
  std::string name = s.codePage;
  std::transform(name.begin(), name.end(), name.begin(), [](char c) { return char(std::tolower(c)); });
  name.erase(std::remove(name.begin(), name.end(), '-'), name.end());
  return test::ReadBytes(fs::path(__FILE__).parent_path() / "code_pages" / (release + "_" + name + ".dxf"));
}

// A text as read: its text and its layer's name.
using ShownText = std::pair<std::string, std::string>;

// What a drawing of code_pages/ must give: its texts on their layers, the MTEXT's paragraphs on
// the first, and the copy of the second block's text where its insert stands, on the first.
std::vector<ShownText> ExpectedTexts(const std::string& release, const Sample& s) {
  std::vector<ShownText> out = {{s.texts[0], s.layers[0]}, {s.texts[1], s.layers[1]}};
  if (release != "r12")
    for (const std::string& paragraph : s.paragraphs) out.push_back({paragraph, s.layers[0]});
  out.push_back({s.blocks[1], s.layers[0]});
  return out;
}

struct DxfCodePagesTest : ::testing::Test, test::DxfFixture {
  // The texts shown, in slot order.
  std::vector<ShownText> shownTexts() {
    std::vector<ShownText> out;
    for (int i = 1; i < p().entCount; ++i)
      if (p().entType[i] == EntityType::Text && p().entStatus[i] == Status::On)
        out.push_back({p().entText[i], p().layName[p().entLayer[i]]});
    return out;
  }
  std::vector<std::string> layerNames() {
    return std::vector<std::string>(p().layName.begin(), p().layName.begin() + p().layCount);
  }
  // Save DXF of the whole drawing, then Open DXF of what it wrote.
  void trip() {
    for (int i = 1; i < p().entCount; ++i)
      if (p().entStatus[i] == Status::On) p().entStatus[i] = Status::Sel;
    ASSERT_EQ(WriteDxfFile(p(), path("again.dxf")), FileResult::Done);
    ASSERT_EQ(ReadDxfFile(p(), path("again.dxf")), FileResult::Done);
  }
  // The texts of the first TEXT of a file of these header variables and this text.
  std::string textOf(std::initializer_list<std::string_view> header, std::string_view text) {
    std::string file = DxfText({"  0", "SECTION", "  2", "HEADER"}) + DxfText(header) + DxfText({"  0", "ENDSEC"});
    EXPECT_EQ(import(file + Entities({"TEXT", "  1", text, "  0"})), FileResult::Done);
    return p().entText[1];
  }
};

// Every string of a drawing before release 2007 is read in its code page: layer names, texts,
// MTEXT, block names; two names that a reader of bytes folding a-z would take for one stay two,
// in the layers (texts on their own rows) and the blocks (the insert copies its own); no code
// is found in the second byte of a character. Save DXF and Open DXF again keep every text.
TEST_F(DxfCodePagesTest, DrawingsBefore2007ReadEveryStringInTheCodePageTheirHeaderNames) {
  for (const char* release : kReleases) {
    for (const Sample& s : kSamples) {
      SCOPED_TRACE(std::string(release) + " " + s.codePage);
      ASSERT_EQ(import(FixtureBytes(release, s)), FileResult::Done);
      EXPECT_EQ(layerNames(), (std::vector<std::string>{"0", s.layers[0], s.layers[1]}));
      const std::vector<ShownText> expected = ExpectedTexts(release, s);
      EXPECT_EQ(shownTexts(), expected);
      trip();
      std::vector<std::string> texts, again;
      for (const ShownText& t : expected) texts.push_back(t.first);
      for (const ShownText& t : shownTexts()) again.push_back(t.first);
      EXPECT_EQ(again, texts);
    }
  }
}

// ezdxf reads the ANSI_ code pages in the code page their names say: it reads their texts and
// layers as the import does.
TEST_F(DxfCodePagesTest, EzdxfReadsTheAnsiCodePagesAsTheImportDoes) {
  if (!test::EzdxfAvailable()) GTEST_SKIP() << "python3-ezdxf is not installed (scripts/install-deps.sh installs it)";
  for (const char* release : kReleases) {
    for (const Sample& s : kSamples) {
      if (std::string_view(s.codePage).substr(0, 5) != "ANSI_") continue;
      SCOPED_TRACE(std::string(release) + " " + s.codePage);
      const std::string bytes = FixtureBytes(release, s);
      const auto rows = test::EzdxfScriptLines("ezdxf_code_pages.py", bytes);
      ASSERT_TRUE(rows.has_value());
      std::vector<std::string> ours;
      ASSERT_EQ(import(bytes), FileResult::Done);
      for (const ShownText& t : shownTexts()) ours.push_back("TEXT\t" + HexOfUtf8(t.first) + "\t" + HexOfUtf8(t.second));
      EXPECT_EQ(*rows, ours);
    }
  }
}

// Each name of the list opens its converter (a character of its own is read), in any case; the
// header's name counts only before release 2007; Windows-1252 by the program's table (its five
// unassigned bytes kept) where the name is missing, ANSI_1252, unknown or empty.
TEST(DxfCodePageTest, EachNameReadsItsCodePageAndAnyOtherWindows1252) {
  struct Case {
    const char* name;
    std::string bytes, text;
  };
  const Case cases[] = {
      {"ANSI_874", "\xA1", "\u0E01"},      {"ANSI_932", "\x82\xA0", "\u3042"},  {"ANSI_936", "\xB0\xA1", "\u554A"},
      {"GB2312", "\xB0\xA1", "\u554A"},    {"ANSI_949", "\xB0\xA1", "\uAC00"},  {"KSC5601", "\x81\x41", "\uAC02"},
      {"ANSI_950", "\xA4\xA4", "\u4E2D"},  {"BIG5", "\xB3\x5C", "\u8A31"},      {"ANSI_1361", "\x88\x61", "\uAC00"},
      {"JOHAB", "\x88\x61", "\uAC00"},     {"ANSI_1250", "\xA5", "\u0104"},     {"ANSI_1251", "\xC0", "\u0410"},
      {"ANSI_1253", "\xC1", "\u0391"},     {"ANSI_1254", "\xD0", "\u011E"},     {"ANSI_1255", "\xE0", "\u05D0"},
      {"ANSI_1256", "\xC7", "\u0627"},     {"ANSI_1257", "\xC0", "\u0104"},     {"ANSI_1258", "\xD0", "\u0110"},
      {"ISO8859-1", "\x80", "\u0080"},     {"ISO8859-2", "\xA1", "\u0104"},     {"ISO8859-3", "\xA1", "\u0126"},
      {"ISO8859-4", "\xA2", "\u0138"},     {"ISO8859-5", "\xB0", "\u0410"},     {"ISO8859-6", "\xC7", "\u0627"},
      {"ISO8859-7", "\xC1", "\u0391"},     {"ISO8859-8", "\xE0", "\u05D0"},     {"ISO8859-9", "\xD0", "\u011E"},
      {"DOS437", "\x80", "\u00C7"},        {"DOS850", "\x9B", "\u00F8"},        {"DOS852", "\x86", "\u0107"},
      {"DOS855", "\x80", "\u0452"},        {"DOS857", "\x98", "\u0130"},        {"DOS860", "\x84", "\u00E3"},
      {"DOS861", "\x8B", "\u00D0"},        {"DOS863", "\x84", "\u00C2"},        {"DOS864", "\xC8", "\uFE91"},
      {"DOS865", "\x9B", "\u00F8"},        {"DOS866", "\x80", "\u0410"},        {"DOS869", "\x86", "\u0386"},
      {"MAC-ROMAN", "\x80", "\u00C4"},
  };
  for (const Case& c : cases) {
    std::string lower = c.name;
    std::transform(lower.begin(), lower.end(), lower.begin(), [](char ch) { return char(std::tolower(ch)); });
    for (const std::string& name : {std::string(c.name), lower}) {
      SCOPED_TRACE(name);
      EXPECT_EQ(DxfCodePage(false, name).text(c.bytes), c.text);
      EXPECT_EQ(DxfCodePage(false, name).name(c.bytes), c.text);
    }
  }
  // Johab's byte 5C is the backslash (the C library's converter makes it the won sign): its codes
  // are read, and a backslash that starts none stays one.
  EXPECT_EQ(DxfCodePage(false, "JOHAB").text("\x88\x61\\U+0416 C:\\"), "\uAC00\u0416 C:\\");
  // Release 2007 and later: UTF-8 whatever the name, a byte of no sequence its Windows-1252 one.
  EXPECT_EQ(DxfCodePage(true, "ANSI_1251").text("\xD0\x96 \xC0"), "\u0416 \u00C0");
  for (const std::optional<std::string_view> name :
       {std::optional<std::string_view>(), std::optional<std::string_view>("ANSI_1252"),
        std::optional<std::string_view>("ansi_1252"), std::optional<std::string_view>("ANSI_9999"),
        std::optional<std::string_view>("")}) {
    SCOPED_TRACE(name.value_or("(none)"));
    EXPECT_EQ(DxfCodePage(false, name).text("\x80\x81\xC0"), "\u20AC\u0081\u00C0");
  }
}

// A byte sequence the code page cannot decode is U+FFFD and the rest of the string is read: a
// lead byte at the end or before a byte that cannot follow it, a byte the code page leaves
// unassigned. A letter a converter holds back for an accent that may follow comes out in its
// place, and so does the last one.
TEST(DxfCodePageTest, WhatTheCodePageCannotDecodeIsAReplacementCharacterAndTheRestIsRead) {
  struct Case {
    const char* name;
    std::string bytes, text;
  };
  const Case cases[] = {
      {"ANSI_936", "\xD6\xD0\xD6", "\u4E2D\uFFFD"},          // 中 and a lead byte without its trail
      {"ANSI_936", "\xD6 \xD6\xD0", "\uFFFD \u4E2D"},        // a lead byte before a blank
      {"ANSI_936", "A\xFF" "B", "A\uFFFDB"},                 // a byte that starts no character
      {"ANSI_932", "\x80\x97\x5C", "\uFFFD\u4E88"},          // 予 after an unassigned byte
      {"BIG5", "\xA4\x5C\xA4", "\u4E48\uFFFD"},
      {"ANSI_1251", "\x98" "A", "\uFFFDA"},                  // the one byte CP1251 leaves unassigned
      {"ANSI_1258", "Viet", "Viet"},                         // each letter may take an accent
      {"ANSI_1258", "a\xEC", "\u00E1"},                      // "a" and the combining acute: á
      {"ANSI_1255", "\xE0\xFF", "\u05D0\uFFFD"},             // a letter before an unassigned byte
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.name) + " " + c.bytes);
    EXPECT_EQ(DxfCodePage(false, c.name).text(c.bytes), c.text);
  }
}

// The header's $DWGCODEPAGE is taken wherever it stands: after other variables, and in a header
// that comes after the drawing. A file of release 2007 or later is UTF-8 whatever it names.
TEST_F(DxfCodePagesTest, TheCodePageIsTakenWhereverTheHeaderNamesItAndNotSince2007) {
  EXPECT_EQ(textOf({"  9", "$ACADVER", "  1", "AC1015", "  9", "$INSUNITS", " 70", "4", "  9", "$DWGCODEPAGE", "  3",
                    "ANSI_1251"},
                   "\xCB\xC8\xD1\xD2"),
            "ЛИСТ");
  EXPECT_EQ(textOf({"  9", "$ACADVER", "  1", "AC1032", "  9", "$DWGCODEPAGE", "  3", "ANSI_1251"},
                   "\xD0\x9B\xD0\x98\xD0\xA1\xD0\xA2"),
            "ЛИСТ");
  EXPECT_EQ(textOf({"  9", "$DWGCODEPAGE", "  3", "ANSI_1251", "  9", "$ACADVER", "  1", "AC1018"}, "\xCB\xC8"), "ЛИ");

  // The drawing first, then the header that names its code page.
  const std::string file =
      DxfText({"  0", "SECTION", "  2", "ENTITIES", "  0", "TEXT", "  8", "\xCE\xF1\xE8", "  1", "\xCB\xC8\xD1\xD2",
               "  0", "ENDSEC", "  0", "SECTION", "  2", "HEADER", "  9", "$DWGCODEPAGE", "  3", "ANSI_1251", "  0",
               "ENDSEC", "  0", "EOF"});
  ASSERT_EQ(import(file), FileResult::Done);
  EXPECT_EQ(layerNames(), (std::vector<std::string>{"Оси"}));
  EXPECT_EQ(shownTexts(), (std::vector<ShownText>{{"ЛИСТ", "Оси"}}));
}

// In a double-byte code page line types and text styles are found by their characters too: two
// names that differ in a trail byte a-z or A-Z folds are two names.
TEST_F(DxfCodePagesTest, LineTypesAndTextStylesOfADoubleByteCodePageAreFoundByTheirCharacters) {
  const std::string first = "\x81\x41", second = "\x81\x61";  // 丄 and 乤
  const std::string file =
      DxfText({"  0", "SECTION", "  2", "HEADER", "  9", "$ACADVER", "  1", "AC1015", "  9", "$DWGCODEPAGE", "  3",
               "ANSI_936", "  0", "ENDSEC", "  0", "SECTION", "  2", "TABLES", "  0", "TABLE", "  2", "LTYPE", "  0",
               "LTYPE", "  2", first, " 49", "0.5", " 49", "-0.25", "  0", "LTYPE", "  2", second, "  0", "ENDTAB",
               "  0", "TABLE", "  2", "STYLE", "  0", "STYLE", "  2", first, " 41", "0.5", "  0", "STYLE", "  2",
               second, " 41", "2", "  0", "ENDTAB", "  0", "ENDSEC"}) +
      Entities({"LINE", "  6", second, " 11", "1", "  0", "LINE", "  6", first, " 11", "1", "  0", "MTEXT", "  7",
                second, " 40", "1", "  1", "M", "  0"});
  ASSERT_EQ(import(file), FileResult::Done);
  EXPECT_EQ(p().entStyle[1], 0);  // 乤: no pattern, solid
  EXPECT_EQ(p().entStyle[2], 1);  // 丄: dashes
  ASSERT_EQ(p().entType[3], EntityType::Text);
  EXPECT_EQ(p().entTermStyle[3], 2);  // 乤's width factor
}

// A character beyond U+FFFF, as UTF-8 in a file of release 2018 or as the pair of its \U+ codes,
// is one character; Save DXF writes it as that pair, and Open DXF reads it back as it was.
TEST_F(DxfCodePagesTest, ACharacterBeyondTheBasicPlaneComesBackFromSaveDxfAsOneCharacter) {
  const std::string file =
      DxfText({"  0", "SECTION", "  2", "HEADER", "  9", "$ACADVER", "  1", "AC1032", "  0", "ENDSEC"}) +
      Entities({"TEXT", "  1", "\xF0\x9F\x98\x80 \\U+D83D\\U+DE00 \xD0\x96", "  0"});
  ASSERT_EQ(import(file), FileResult::Done);
  const std::string text = "\U0001F600 \U0001F600 \u0416";
  EXPECT_EQ(p().entText[1], text);
  trip();
  EXPECT_EQ(shownTexts(), (std::vector<ShownText>{{text, "0"}}));
}

// MIF codes become their characters in the texts of every release, in TEXT, MTEXT (between its
// formatting codes; "\\" before one is a backslash) and a dimension's text (its "<>" the
// measurement), but not in a layer's name.
TEST_F(DxfCodePagesTest, MifCodesBecomeTheirCharactersInTextsOfEveryRelease) {
  const std::string title = "\\M+1844C\\M+18449\\M+18452\\M+18453";
  for (const char* version : {"AC1009", "AC1032"}) {
    SCOPED_TRACE(version);
    const std::string file =
        DxfText({"  0", "SECTION", "  2", "HEADER", "  9", "$ACADVER", "  1", version, "  0", "ENDSEC"}) +
        Entities({"TEXT", "  8", title, "  1", title, "  0", "MTEXT", " 40", "1", "  1",
                  "{\\H2x;\\M+1844C}\\P\\M+5D6D0\\P\\\\M+1844C", "  0", "DIMENSION", " 70", "1", " 13", "0", " 23",
                  "0", " 14", "10", " 24", "0", " 10", "10", " 20", "5", "  1", "\\M+2A4A4 <>", "  0"});
    ASSERT_EQ(import(file), FileResult::Done);
    EXPECT_EQ(p().layName[0], title);
    std::vector<std::string> texts;
    for (int i = 1; i < p().entCount; ++i)
      if (p().entStatus[i] == Status::On && p().entType[i] != EntityType::LayerName) texts.push_back(p().entText[i]);
    EXPECT_EQ(texts, (std::vector<std::string>{"ЛИСТ", "Л", "中", "\\M+1844C", "中 10\""}));
  }
}

}  // namespace
}  // namespace tav
