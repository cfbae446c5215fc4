// A DXF file before release 2007 that names no code page is read as its writer meant: UTF-8
// when its strings are, else in the code page of the user's language when that decodes every one
// of them, else in Windows-1252; the language is the environment's (LC_ALL, LC_CTYPE, LANG).
#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "dxf/format/code_page.h"
#include "dxf_fixture.h"

namespace tav {
namespace {

using test::DxfText;
using test::LocaleEnvironment;
using test::LocaleVariables;

// A drawing of one layer, a text on it and a block named as the layer, inserted, whose own text
// reads "in the block": of `release` ($ACADVER; none for a file without a header) and naming
// `codePage` ($DWGCODEPAGE; none for none).
std::string DrawingOfOneLayer(std::optional<std::string_view> release, std::optional<std::string_view> codePage,
                              std::string_view layer, std::string_view text) {
  std::string out;
  if (release || codePage) {
    out += DxfText({"  0", "SECTION", "  2", "HEADER"});
    if (release) out += DxfText({"  9", "$ACADVER", "  1", *release});
    if (codePage) out += DxfText({"  9", "$DWGCODEPAGE", "  3", *codePage});
    out += DxfText({"  0", "ENDSEC"});
  }
  return out + DxfText({"  0", "SECTION", "  2", "TABLES", "  0", "TABLE", "  2", "LAYER", "  0", "LAYER", "  2", "0",
                        "  0", "LAYER", "  2", layer, "  0", "ENDTAB", "  0", "ENDSEC", "  0", "SECTION", "  2",
                        "BLOCKS", "  0", "BLOCK", "  2", layer, " 10", "0", " 20", "0", "  0", "TEXT", "  8", layer,
                        " 40", "1", "  1", "in the block", "  0", "ENDBLK", "  0", "ENDSEC", "  0", "SECTION", "  2",
                        "ENTITIES", "  0", "TEXT", "  8", layer, " 40", "1", "  1", text, "  0", "INSERT", "  2", layer,
                        " 10", "5", " 20", "5", "  0", "ENDSEC", "  0", "EOF"});
}

// The locales the files are opened under, each set in LANG alone; C with none of them set.
struct Locale {
  const char* name;
  LocaleVariables variables;
};
const Locale kGuessLocales[] = {
    {"C", {}},
    {"Chinese", {.lang = "zh_CN.UTF-8"}},
    {"Russian", {.lang = "ru_RU.UTF-8"}},
    {"Japanese", {.lang = "ja_JP.UTF-8"}},
    {"Polish", {.lang = "pl_PL.UTF-8"}},
    {"German", {.lang = "de_DE.UTF-8"}},
};

struct DxfCodePageGuessTest : ::testing::Test, test::DxfFixture {
  // What the drawing shows: its layers' names, then each text shown with its layer's name.
  std::vector<std::string> shown(const std::string& file) {
    EXPECT_EQ(import(file), FileResult::Done);
    std::vector<std::string> out(p().layName.begin(), p().layName.begin() + p().layCount);
    for (int i = 1; i < p().entCount; ++i)
      if (p().entType[i] == EntityType::Text && p().entStatus[i] == Status::On)
        out.push_back(p().entText[i] + " on " + p().layName[p().entLayer[i]]);
    return out;
  }
};

// Files without $DWGCODEPAGE of release 12, of release 2000 and without a header, written in
// UTF-8, GBK, cp1251, cp932 and cp1252, read under each locale exactly as the same file naming
// the code page (or, for UTF-8, as one of release 2007) of each cell below: UTF-8 wherever every
// byte 80 to FF belongs to a UTF-8 sequence; the language's code page wherever it decodes every
// string (GBK decodes the bytes of cp932, cp1251 those of GBK and of Windows-1252); Windows-1252
// wherever one string holds what it cannot (GBK a lead byte before a blank in "Вид 1" and "Café",
// cp932 a lead byte ending "图层", cp1250 the byte 90 of "図面"), the strings it would decode
// included.
TEST_F(DxfCodePageGuessTest, AFileThatNamesNoCodePageReadsInTheLanguagesCodePageWhenItDecodesEveryString) {
  struct Sample {
    const char* writtenIn;
    std::string layer, text;
    // How it reads under each locale of kGuessLocales, in order: a code page name, or "UTF-8".
    std::vector<const char*> readAs;
  };
  const Sample samples[] = {
      {"UTF-8", "\xE5\x9B\xBE\xE5\xB1\x82", "Gr\xC3\xB6\xC3\x9F" "e \xD0\x96",  // 图层, Größe Ж
       {"UTF-8", "UTF-8", "UTF-8", "UTF-8", "UTF-8", "UTF-8"}},
      {"GBK", "\xCD\xBC\xB2\xE3", "\xB1\xEA\xD7\xA2 1",  // 图层, 标注 1
       {"ANSI_1252", "ANSI_936", "ANSI_1251", "ANSI_1252", "ANSI_1250", "ANSI_1252"}},
      {"cp1251", "\xD1\xEB\xEE\xE9", "\xC2\xE8\xE4 1",  // Слой, Вид 1
       {"ANSI_1252", "ANSI_1252", "ANSI_1251", "ANSI_1252", "ANSI_1250", "ANSI_1252"}},
      {"cp932", "\x90\x7D\x96\xCA", "\x90\xA1\x96\x40",  // 図面, 寸法
       {"ANSI_1252", "ANSI_936", "ANSI_1251", "ANSI_932", "ANSI_1252", "ANSI_1252"}},
      {"cp1252", "Gr\xF6\xDF" "e", "Caf\xE9 \x80" "5",  // Größe, Café €5
       {"ANSI_1252", "ANSI_1252", "ANSI_1251", "ANSI_1252", "ANSI_1250", "ANSI_1252"}},
  };
  const std::optional<std::string_view> releases[] = {"AC1009", "AC1015", std::nullopt};
  for (const std::optional<std::string_view> release : releases) {
    for (const Sample& s : samples) {
      for (std::size_t l = 0; l < std::size(kGuessLocales); ++l) {
        const std::string_view readAs = s.readAs[l];
        SCOPED_TRACE(std::string(release.value_or("no header")) + ", " + s.writtenIn + " under " +
                     kGuessLocales[l].name + ": " + std::string(readAs));
        const std::vector<std::string> expected =
            readAs == "UTF-8" ? shown(DrawingOfOneLayer("AC1021", std::nullopt, s.layer, s.text))
                              : shown(DrawingOfOneLayer(release, readAs, s.layer, s.text));
        LocaleEnvironment locale(kGuessLocales[l].variables);
        EXPECT_EQ(shown(DrawingOfOneLayer(release, std::nullopt, s.layer, s.text)), expected);
      }
    }
  }
}

// The file of a Chinese user lists its layers in Chinese under a Chinese locale; under the C
// locale it reads in Windows-1252 as before. The double-byte characters' second bytes are no
// letters folded: the layers 丄 and 乤 stay two, each text on its own.
TEST_F(DxfCodePageGuessTest, AChineseRelease12FileListsItsLayersInChineseUnderAChineseLocale) {
  const std::string file =
      DxfText({"  0", "SECTION", "  2", "HEADER", "  9", "$ACADVER", "  1", "AC1009", "  0", "ENDSEC", "  0",
               "SECTION", "  2", "TABLES", "  0", "TABLE", "  2", "LAYER", "  0", "LAYER", "  2", "\xCD\xBC\xB2\xE3",
               "  0", "LAYER", "  2", "\x81\x41", "  0", "LAYER", "  2", "\x81\x61", "  0", "ENDTAB", "  0", "ENDSEC"}) +
      test::Entities({"TEXT", "  8", "\x81\x61", "  1", "\xD6\xD0", "  0"});
  {
    LocaleEnvironment chinese({.lang = "zh_CN.UTF-8"});
    EXPECT_EQ(shown(file), (std::vector<std::string>{"图层", "丄", "乤", "中 on 乤"}));
    // What follows the end of the file is none of its strings, and a byte-order mark before it is
    // none either.
    EXPECT_EQ(shown(file + DxfText({"999", "\xFF"})), (std::vector<std::string>{"图层", "丄", "乤", "中 on 乤"}));
    EXPECT_EQ(shown("\xEF\xBB\xBF" + file), (std::vector<std::string>{"图层", "丄", "乤", "中 on 乤"}));
  }
  EXPECT_EQ(shown(file), (std::vector<std::string>{"Í¼²ã", "\u0081A", "\u0081a", "ÖÐ on \u0081A"}));
}

// A file that names its code page is read in it under any locale, ANSI_1252 included, though the
// language's code page would decode it ("Größe" is a GBK text too); so is a file of release 2007
// and later, UTF-8.
TEST_F(DxfCodePageGuessTest, AFileThatNamesItsCodePageOrIsOf2007ReadsAsBeforeUnderAnyLocale) {
  LocaleEnvironment chinese({.lang = "zh_CN.UTF-8"});
  EXPECT_EQ(shown(DrawingOfOneLayer("AC1015", "ANSI_1252", "Gr\xF6\xDF" "e", "Gr\xF6\xDF" "e")),
            (std::vector<std::string>{"0", "Größe", "Größe on Größe", "in the block on Größe"}));
  EXPECT_EQ(shown(DrawingOfOneLayer(std::nullopt, "ANSI_1251", "\xD1\xEB\xEE\xE9", "\xD1\xEB\xEE\xE9")),
            (std::vector<std::string>{"0", "Слой", "Слой on Слой", "in the block on Слой"}));
  // Bytes of no UTF-8 sequence in a file of release 2007 stay Windows-1252 characters.
  EXPECT_EQ(shown(DrawingOfOneLayer("AC1021", std::nullopt, "Caf\xE9", "\xD6\xD0")),
            (std::vector<std::string>{"0", "Café", "ÖÐ on Café", "in the block on Café"}));
}

// UTF-8 is what the program reads as UTF-8: an overlong form, a surrogate, a code beyond U+10FFFF
// or a lone continuation byte is none, and makes the file's strings Windows-1252 under the C
// locale; U+FFFD itself and a character beyond U+FFFF are characters like any other.
TEST_F(DxfCodePageGuessTest, OnlyValidUtf8SequencesMakeAFileUtf8) {
  struct Case {
    const char* what;
    std::string bytes, text;
  };
  const Case cases[] = {
      {"overlong", "\xC0\xAF", "À¯"},
      {"a surrogate", "\xED\xA0\x80", "í\u00A0€"},
      {"beyond U+10FFFF", "\xF4\x90\x80\x80", "ô\u0090€€"},
      {"a lone continuation byte", "\xE4\xB8\xAD\xAD", "ä¸\u00AD\u00AD"},
      {"cut short", "\xE4\xB8", "ä¸"},
      {"U+FFFD", "\xEF\xBF\xBD", "\uFFFD"},
      {"an emoji", "\xF0\x9F\x98\x80", "\U0001F600"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(shown(test::Entities({"TEXT", " 40", "1", "  1", c.bytes, "  0"})),
              (std::vector<std::string>{"0", c.text + " on 0"}));
  }
}

// Each string is judged alone: a character is never made of the end of one string and the start of
// the next. Split so, the UTF-8 中 (E4 B8 AD) and the GBK 中 (D6 D0) leave each string with a
// sequence it cannot be, and the file reads in Windows-1252.
TEST_F(DxfCodePageGuessTest, NoCharacterIsMadeOfTwoStrings) {
  LocaleEnvironment chinese({.lang = "zh_CN.UTF-8"});
  struct Case {
    const char* what;
    std::string first, second;
    std::vector<std::string> shown;
  };
  const Case cases[] = {
      {"UTF-8", "\xE4", "\xB8\xAD", {"0", "ä on 0", "¸\u00AD on 0"}},
      {"GBK", "\xD6", "\xD0\xCE\xC4", {"0", "Ö on 0", "ÐÎÄ on 0"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(shown(test::Entities({"TEXT", " 40", "1", "  1", c.first, "  0", "TEXT", " 40", "1", "  1", c.second,
                                    "  0"})),
              c.shown);
  }
}

// Serbian in Latin letters and Bosnian are written in code page 1250 ("Čačak Šabac"), Serbian in
// Cyrillic in 1251, which decodes the same bytes as other letters.
TEST_F(DxfCodePageGuessTest, SerbianInLatinLettersAndBosnianReadIn1250AndSerbianInCyrillicIn1251) {
  const std::string latin = "\xC8" "a\xE8" "ak \x8A" "abac";  // Čačak Šabac in 1250
  const struct {
    const char* lang;
    const char* text;
  } cases[] = {
      {"sr_RS.UTF-8@latin", "Čačak Šabac"},
      {"bs_BA.UTF-8", "Čačak Šabac"},
      {"sr_RS.UTF-8", "Иaиak Љabac"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.lang);
    LocaleEnvironment locale({.lang = c.lang});
    EXPECT_EQ(shown(test::Entities({"TEXT", " 40", "1", "  1", latin, "  0"})),
              (std::vector<std::string>{"0", std::string(c.text) + " on 0"}));
  }
}

// A binary file's strings are judged, not its numbers: the double 1.5 holds the byte F8, which
// starts no UTF-8 sequence, and the file's one text is UTF-8 all the same.
TEST_F(DxfCodePageGuessTest, TheStringsOfABinaryFileAreJudgedAndNotItsNumbers) {
  std::string file("AutoCAD Binary DXF\r\n\x1A\0", 22);
  const auto text = [&](int code, std::string_view value) { ((file += char(code)) += value) += '\0'; };
  const auto real = [&](int code, double value) {
    file += char(code);
    for (int k = 0; k < 8; ++k) file += char(std::bit_cast<std::uint64_t>(value) >> (8 * k) & 0xFF);
  };
  text(0, "SECTION"), text(2, "ENTITIES"), text(0, "TEXT"), real(10, 1.5), real(20, 0), real(40, 1.5);
  text(1, "\xE4\xB8\xAD\xE6\x96\x87"), text(0, "ENDSEC"), text(0, "EOF");
  for (const Locale& l : kGuessLocales) {
    SCOPED_TRACE(l.name);
    LocaleEnvironment locale(l.variables);
    EXPECT_EQ(shown(file), (std::vector<std::string>{"0", "中文 on 0"}));
  }
}

// The locale is the one the C library takes for the character type: LC_ALL, else LC_CTYPE, else
// LANG, each only when set and not empty, read as language_TERRITORY before "." or "@", and the
// modifier after "@" for Serbian, which is written in Cyrillic or, "@latin", in Latin letters.
TEST(DxfCodePageOfLanguageTest, TheLanguageIsTheCharacterTypesAndGivesItsWindowsCodePage) {
  struct Case {
    LocaleVariables variables;
    int codePage;
  };
  const Case cases[] = {
      {{}, 1252},
      {{.lcAll = "ru_RU.UTF-8", .lcCtype = "zh_CN.UTF-8", .lang = "ja_JP.UTF-8"}, 1251},
      {{.lcCtype = "zh_CN.UTF-8", .lang = "ja_JP.UTF-8"}, 936},
      {{.lcAll = "", .lcCtype = "", .lang = "ja_JP.UTF-8"}, 932},
      {{.lcAll = "C", .lang = "ja_JP.UTF-8"}, 1252},
      {{.lcAll = "POSIX", .lang = "ja_JP.UTF-8"}, 1252},
      {{.lang = "C.UTF-8"}, 1252},
      {{.lang = "en_US.UTF-8"}, 1252},
      {{.lang = "de_DE@euro"}, 1252},
      {{.lang = "zh_CN.GB18030"}, 936},
      {{.lang = "zh_SG"}, 936},
      {{.lang = "zh_TW.Big5"}, 950},
      {{.lang = "zh_HK.UTF-8"}, 950},
      {{.lang = "zh_MO"}, 950},
      {{.lang = "ja_JP.eucJP"}, 932},
      {{.lang = "ko_KR.EUC-KR"}, 949},
      {{.lang = "th_TH"}, 874},
      {{.lang = "uk_UA.UTF-8"}, 1251},
      {{.lang = "be_BY"}, 1251},
      {{.lang = "bg_BG"}, 1251},
      {{.lang = "mk_MK"}, 1251},
      {{.lang = "sr_RS.UTF-8"}, 1251},
      {{.lang = "sr_ME"}, 1251},
      {{.lang = "sr_RS@latin"}, 1250},
      {{.lang = "sr_RS.UTF-8@latin"}, 1250},
      {{.lang = "sr_ME@Latin"}, 1250},
      {{.lang = "bs_BA.UTF-8"}, 1250},
      {{.lang = "pl_PL"}, 1250},
      {{.lang = "cs_CZ"}, 1250},
      {{.lang = "sk_SK"}, 1250},
      {{.lang = "hu_HU"}, 1250},
      {{.lang = "sl_SI"}, 1250},
      {{.lang = "hr_HR"}, 1250},
      {{.lang = "ro_RO"}, 1250},
      {{.lang = "sq_AL"}, 1250},
      {{.lang = "el_GR.UTF-8"}, 1253},
      {{.lang = "tr_TR"}, 1254},
      {{.lang = "az_AZ"}, 1254},
      {{.lang = "he_IL"}, 1255},
      {{.lang = "ar_EG"}, 1256},
      {{.lang = "fa_IR"}, 1256},
      {{.lang = "ur_PK"}, 1256},
      {{.lang = "et_EE"}, 1257},
      {{.lang = "lv_LV"}, 1257},
      {{.lang = "lt_LT"}, 1257},
      {{.lang = "vi_VN"}, 1258},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.variables.lcAll ? c.variables.lcAll : "-") + " " +
                 (c.variables.lcCtype ? c.variables.lcCtype : "-") + " " + (c.variables.lang ? c.variables.lang : "-"));
    LocaleEnvironment locale(c.variables);
    EXPECT_EQ(AnsiCodePageOfEnvironment(), c.codePage);
  }
}

}  // namespace
}  // namespace tav
