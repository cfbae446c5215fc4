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

namespace tav {
namespace {

using Reach = PdfPlainGlyphs::Reach;

// Big-endian bytes of a font table, built front to back.
struct TableBytes {
  std::string bytes;
  TableBytes& u16(unsigned v) {
    bytes += char(v >> 8 & 0xFF);
    bytes += char(v & 0xFF);
    return *this;
  }
  TableBytes& u32(unsigned v) { return u16(v >> 16).u16(v & 0xFFFF); }
  TableBytes& tag(const char* t) {
    bytes.append(t, 4);
    return *this;
  }
  TableBytes& add(const TableBytes& more) {
    bytes += more.bytes;
    return *this;
  }
  unsigned size() const { return unsigned(bytes.size()); }
};

TableBytes Coverage(std::initializer_list<unsigned> glyphs) {
  TableBytes t;
  t.u16(1).u16(unsigned(glyphs.size()));
  for (const unsigned g : glyphs) t.u16(g);
  return t;
}

// Subtables whose coverage (of `first`) follows their head.
TableBytes SingleSubstitution(unsigned first) { return TableBytes().u16(1).u16(6).u16(1).add(Coverage({first})); }
TableBytes Ligature(unsigned first, std::initializer_list<unsigned> rest) {
  // Head, coverage, the set of one ligature, the ligature.
  const TableBytes coverage = Coverage({first});
  TableBytes t;
  t.u16(1).u16(8).u16(1).u16(8 + coverage.size()).add(coverage);
  t.u16(1).u16(4).u16(99).u16(unsigned(rest.size() + 1));
  for (const unsigned g : rest) t.u16(g);
  return t;
}
// One ligature of `length` glyphs beginning at `first`, given `times` times over in its set.
TableBytes RepeatedLigature(unsigned first, unsigned times, unsigned length) {
  const TableBytes coverage = Coverage({first});
  TableBytes t;
  t.u16(1).u16(8).u16(1).u16(8 + coverage.size()).add(coverage);
  t.u16(times);
  for (unsigned k = 0; k < times; ++k) t.u16(2 + 2 * times);
  t.u16(99).u16(length);
  for (unsigned k = 1; k < length; ++k) t.u16(first);
  return t;
}
// A chained context of `back` glyphs before, `input` glyphs and `ahead` after, each place covering
// glyph `first`, with no lookups of its own.
TableBytes ChainedContext(unsigned back, unsigned input, unsigned ahead, unsigned first) {
  const unsigned places = back + input + ahead, head = 2 + 2 * 4 + 2 * places;
  TableBytes t;
  t.u16(3).u16(back);
  for (unsigned k = 0; k < back; ++k) t.u16(head);
  t.u16(input);
  for (unsigned k = 0; k < input; ++k) t.u16(head);
  t.u16(ahead);
  for (unsigned k = 0; k < ahead; ++k) t.u16(head);
  t.u16(0);
  return t.add(Coverage({first}));
}
TableBytes SingleAdjustment(unsigned first, unsigned values) {
  unsigned fields = 0;
  for (unsigned v = values; v; v >>= 1) fields += v & 1;
  TableBytes t;
  t.u16(1).u16(6 + 2 * fields).u16(values);
  for (unsigned k = 0; k < fields; ++k) t.u16(0);
  return t.add(Coverage({first}));
}
TableBytes PairAdjustment(unsigned first, unsigned values1, unsigned values2) {
  return TableBytes().u16(1).u16(10).u16(values1).u16(values2).u16(0).add(Coverage({first}));
}
TableBytes MarkToBase(unsigned mark) { return TableBytes().u16(1).u16(12).u16(0).u16(0).u16(0).u16(0).add(Coverage({mark})); }
TableBytes Extension(unsigned type, const TableBytes& inner) { return TableBytes().u16(1).u16(type).u32(8).add(inner); }

struct Rule {
  const char* feature;
  unsigned type;
  TableBytes subtable;
};

// A script of a layout table: its tag and the rules (by their place in the table's list) its
// default language system turns on.
struct ScriptRules {
  const char* tag;
  std::vector<unsigned> rules;
};

// A GSUB or GPOS table of these scripts, each of one language system, and a feature of one lookup
// for each rule.
TableBytes LayoutTable(const std::vector<ScriptRules>& scriptRules, const std::vector<Rule>& rules, unsigned minor = 0) {
  const unsigned n = unsigned(rules.size());
  const unsigned header = minor ? 14 : 10;
  // The script list: its records, then each script and its default language system.
  TableBytes scripts, tables;
  scripts.u16(unsigned(scriptRules.size()));
  for (const ScriptRules& s : scriptRules) {
    scripts.tag(s.tag).u16(2 + 6 * unsigned(scriptRules.size()) + tables.size());
    tables.u16(4).u16(0).u16(0).u16(0xFFFF).u16(unsigned(s.rules.size()));
    for (const unsigned k : s.rules) tables.u16(k);
  }
  scripts.add(tables);
  TableBytes features;
  features.u16(n);
  for (unsigned k = 0; k < n; ++k) features.tag(rules[k].feature).u16(2 + 6 * n + 6 * k);
  for (unsigned k = 0; k < n; ++k) features.u16(0).u16(1).u16(k);
  TableBytes lookups;
  lookups.u16(n);
  unsigned at = 2 + 2 * n;
  for (unsigned k = 0; k < n; ++k) lookups.u16(at), at += 8 + rules[k].subtable.size();
  for (const Rule& rule : rules) lookups.u16(rule.type).u16(0).u16(1).u16(8).add(rule.subtable);
  TableBytes t;
  t.u16(1).u16(minor).u16(header).u16(header + scripts.size()).u16(header + scripts.size() + features.size());
  if (minor) t.u32(0);
  return t.add(scripts).add(features).add(lookups);
}

// A layout table of one script that turns every rule on.
TableBytes LayoutTable(const char* script, const std::vector<Rule>& rules, unsigned minor = 0) {
  ScriptRules all{script, {}};
  for (unsigned k = 0; k < rules.size(); ++k) all.rules.push_back(k);
  return LayoutTable({all}, rules, minor);
}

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
