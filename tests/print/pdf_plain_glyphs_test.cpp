// Which glyphs of a face its layout rules may change, read from tables made here byte by byte:
// each kind of rule of the features Qt turns on marks the glyphs it starts at, by how far it
// reaches; rules of other features, scripts and of no rule at all leave glyphs plain; tables this
// reader does not take leave the whole face to Qt.
#include <gtest/gtest.h>

#include <initializer_list>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "print/pdf_plain_glyphs.h"
#include "support/font_bytes.h"

namespace tav {
namespace {

using Reach = PdfPlainGlyphs::Reach;
using namespace test;

using Tables = std::map<std::string, std::string>;

PdfPlainGlyphs Read(Tables tables) {
  tables.emplace("maxp", TableBytes().u32(0x00005000).u16(20).bytes);  // 20 glyphs
  return PdfPlainGlyphs([tables](const char* tag) {
    const auto found = tables.find(tag);
    return found == tables.end() ? std::string() : found->second;
  });
}

TEST(PdfPlainGlyphsTest, EachRuleMarksTheGlyphItStartsAtByHowFarItReaches) {
  const std::uint8_t none = 0, pair = Reach::kBeginsPair, ends = Reach::kEndsPair, never = Reach::kNever,
                     ligature = Reach::kLigature;
  const struct {
    const char* what;
    Tables tables;
    unsigned glyph;
    std::uint8_t reach;
  } cases[] = {
      {"no rules", {}, 5, none},
      {"one glyph for another", {{"GSUB", LayoutTable("latn", {{"ccmp", 1, SingleSubstitution(5)}}).bytes}}, 5, pair},
      {"a glyph no rule starts at", {{"GSUB", LayoutTable("latn", {{"ccmp", 1, SingleSubstitution(5)}}).bytes}}, 6, none},
      {"a feature Qt leaves off", {{"GSUB", LayoutTable("latn", {{"smcp", 1, SingleSubstitution(5)}}).bytes}}, 5, none},
      {"a script of other letters", {{"GSUB", LayoutTable("cyrl", {{"liga", 1, SingleSubstitution(5)}}).bytes}}, 5, none},
      {"the default script", {{"GSUB", LayoutTable("DFLT", {{"locl", 1, SingleSubstitution(5)}}).bytes}}, 5, pair},
      {"a ligature", {{"GSUB", LayoutTable("latn", {{"liga", 4, Ligature(5, {6, 7})}}).bytes}}, 5, ligature},
      {"a glyph and the one after", {{"GSUB", LayoutTable("latn", {{"calt", 6, ChainedContext(0, 1, 1, 5)}}).bytes}}, 5, pair},
      {"a glyph after another", {{"GSUB", LayoutTable("latn", {{"calt", 6, ChainedContext(1, 1, 0, 5)}}).bytes}}, 5, ends},
      {"two glyphs after a third", {{"GSUB", LayoutTable("latn", {{"calt", 6, ChainedContext(1, 1, 1, 5)}}).bytes}}, 5, never},
      {"three glyphs in a row", {{"GSUB", LayoutTable("latn", {{"rlig", 6, ChainedContext(0, 3, 0, 5)}}).bytes}}, 5, never},
      {"a glyph after another, by glyph",
       {{"GSUB", LayoutTable("latn", {{"calt", 6, ChainedGlyphContext({4}, 5, 0)}}).bytes}}, 5, ends},
      {"a glyph before two others, by class",
       {{"GSUB", LayoutTable("latn", {{"calt", 6, ChainedClassContext(5, ClassRanges({{5, 5, 1}}),
                                                                      ClassRanges({{6, 6, 1}}), {1, 1}, 0)}}).bytes}},
       5, never},
      {"a glyph that begins a range of its class",
       {{"GSUB", LayoutTable("latn", {{"calt", 5, ContextByClass(5, ClassRanges({{3, 4, 2}, {5, 7, 1}}), 0)}}).bytes}},
       5, pair},
      {"a rule behind an extension",
       {{"GSUB", LayoutTable("latn", {{"calt", 7, Extension(6, ChainedContext(0, 1, 2, 5))}}).bytes}}, 5, never},
      {"an advance of one glyph", {{"GPOS", LayoutTable("latn", {{"kern", 1, SingleAdjustment(5, 0x0004)}}).bytes}}, 5, pair},
      {"a glyph moved off its pen", {{"GPOS", LayoutTable("latn", {{"dist", 1, SingleAdjustment(5, 0x0001)}}).bytes}}, 5, never},
      {"a kerning pair", {{"GPOS", LayoutTable("latn", {{"kern", 2, PairAdjustment(5, 0x0004, 0)}}).bytes}}, 5, pair},
      {"a pair that moves its second glyph",
       {{"GPOS", LayoutTable("latn", {{"kern", 2, PairAdjustment(5, 0x0004, 0x0004)}}).bytes}}, 5, never},
      {"a kerning pair behind an extension",
       {{"GPOS", LayoutTable("latn", {{"kern", 9, Extension(2, PairAdjustment(5, 0x0004, 0))}}).bytes}}, 5, pair},
      {"a mark on a glyph", {{"GPOS", LayoutTable("latn", {{"mark", 4, MarkToBase(5)}}).bytes}}, 5, never},
      {"positions in context", {{"GPOS", LayoutTable("latn", {{"kern", 8, ChainedContext(0, 1, 1, 5)}}).bytes}}, 5, never},
      {"a pair of the old kerning table",
       {{"kern", TableBytes().u16(0).u16(1).u16(0).u16(20).u16(0x0001).u16(1).u16(6).u16(0).u16(0).u16(5).u16(6).u16(0xFFF0).bytes}},
       5, pair},
      {"a mark of the glyph classes", {{"GDEF", TableBytes().u32(0x00010000).u16(12).u16(0).u16(0).u16(0).u16(1).u16(5).u16(1).u16(3).bytes}}, 5, never},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const PdfPlainGlyphs plain = Read(c.tables);
    ASSERT_TRUE(plain.usable());
    EXPECT_EQ(int(plain.reach(c.glyph)), int(c.reach));
  }
}

// A sign of the common script takes the Latin script's rules in a Latin text and the default
// script's in a text of signs alone: a glyph a rule of one of them alone reaches is marked so, and
// not where both share the rule or the face has one script only.
TEST(PdfPlainGlyphsTest, AGlyphTheLatinAndTheDefaultRulesReachDifferentlyIsBoundToItsScript) {
  const std::vector<Rule> rules = {{"locl", 1, SingleSubstitution(5)}, {"kern", 1, SingleSubstitution(7)}};
  const struct {
    const char* what;
    std::vector<ScriptRules> scripts;
    unsigned glyph;
    bool bound;
  } cases[] = {
      {"a Latin form of a sign", {{"DFLT", {1}}, {"latn", {0, 1}}}, 5, true},
      {"a default form of a sign", {{"DFLT", {0, 1}}, {"latn", {1}}}, 5, true},
      {"a form of both scripts", {{"DFLT", {0, 1}}, {"latn", {0, 1}}}, 5, false},
      {"a glyph the rule does not reach", {{"DFLT", {1}}, {"latn", {0, 1}}}, 7, false},
      {"the Latin script alone", {{"latn", {0}}}, 5, false},
      {"the old default script beside the Latin one", {{"dflt", {}}, {"latn", {0}}}, 5, true},
      {"the Latin script's rules where it has none of its own", {{"DFLT", {0}}, {"cyrl", {}}}, 5, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const PdfPlainGlyphs plain = Read({{"GSUB", LayoutTable(c.scripts, rules).bytes}});
    ASSERT_TRUE(plain.usable());
    EXPECT_EQ((plain.reach(c.glyph) & Reach::kScriptBound) != 0, c.bound);
  }
}

TEST(PdfPlainGlyphsTest, ALigatureBeginsOnlyWhereAllItsGlyphsFollow) {
  const PdfPlainGlyphs plain = Read({{"GSUB", LayoutTable("latn", {{"liga", 4, Ligature(5, {6, 7})}}).bytes}});
  const std::uint32_t glyphs[] = {5, 6, 7, 5, 6};
  EXPECT_TRUE(plain.ligatureAt(glyphs, 5, 0));
  EXPECT_FALSE(plain.ligatureAt(glyphs, 5, 3)) << "the text ends before its last glyph";
  EXPECT_FALSE(plain.ligatureAt(glyphs, 5, 1));
}

// Each range of a coverage numbers its glyphs on from the range before: the ligature of a glyph
// of the second range is its own, not the first range's.
TEST(PdfPlainGlyphsTest, ALigatureOfACoverageOfTwoRangesBeginsAtItsOwnGlyph) {
  const PdfPlainGlyphs plain =
      Read({{"GSUB", LayoutTable("latn", {{"liga", 4, LigaturesByRanges({{5, 6, 10}, {8, 8, 11}})}}).bytes}});
  const std::uint32_t glyphs[] = {8, 8, 5, 6, 8, 6};
  EXPECT_TRUE(plain.ligatureAt(glyphs, 6, 0));
  EXPECT_TRUE(plain.ligatureAt(glyphs, 6, 2));
  EXPECT_FALSE(plain.ligatureAt(glyphs, 6, 4)) << "the first range's ligature";
}

TEST(PdfPlainGlyphsTest, TablesThisReaderDoesNotTakeLeaveTheFaceToQt) {
  const struct {
    const char* what;
    Tables tables;
  } cases[] = {
      {"Apple's layout", {{"morx", std::string(16, '\0')}}},
      {"Apple's kerning table", {{"kern", TableBytes().u32(0x00010000).u32(0).bytes}}},
      {"rules that vary with the font's axes",
       {{"GSUB", []{ TableBytes t = LayoutTable("latn", {{"liga", 1, SingleSubstitution(5)}}, 1);
                      t.bytes[13] = 1;  // a feature variations table
                      return t.bytes; }()}}},
      {"a table cut short", {{"GPOS", LayoutTable("latn", {{"kern", 2, PairAdjustment(5, 0x0004, 0)}}).bytes.substr(0, 40)}}},
      {"a rule of a type unknown", {{"GSUB", LayoutTable("latn", {{"liga", 9, SingleSubstitution(5)}}).bytes}}},
      // Read whole, its 32,766 ligatures of 65,535 glyphs would take 4 GB.
      {"a table too long to read", {{"GSUB", LayoutTable("latn", {{"liga", 4, RepeatedLigature(5, 32766, 65535)}}).bytes}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const PdfPlainGlyphs plain = Read(c.tables);
    EXPECT_FALSE(plain.usable());
    EXPECT_EQ(int(plain.reach(5)), int(Reach::kNever));
  }
}

}  // namespace
}  // namespace tav
