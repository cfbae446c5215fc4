#pragma once
// Font tables and font files made byte by byte: the layout rules (GSUB, GPOS) of each kind that
// the reader of a face's rules takes apart, and a whole TrueType face with such rules that Qt
// loads and lays texts out in, as it would an installed face.
#include <algorithm>
#include <cstdint>
#include <initializer_list>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace tav::test {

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
  TableBytes& pad() {
    while (bytes.size() % 4) bytes += '\0';
    return *this;
  }
  unsigned size() const { return unsigned(bytes.size()); }
};

// A coverage of glyphs one by one (format 1).
inline TableBytes Coverage(std::initializer_list<unsigned> glyphs) {
  TableBytes t;
  t.u16(1).u16(unsigned(glyphs.size()));
  for (const unsigned g : glyphs) t.u16(g);
  return t;
}

// A class definition of ranges of glyphs (format 2): each range's glyphs, first to last, in its class.
struct ClassRange {
  unsigned first, last, value;
};
inline TableBytes ClassRanges(std::initializer_list<ClassRange> ranges) {
  TableBytes t;
  t.u16(2).u16(unsigned(ranges.size()));
  for (const ClassRange& r : ranges) t.u16(r.first).u16(r.last).u16(r.value);
  return t;
}

// Subtables whose coverage (of `first`) follows their head.
// One glyph for the one after it in the face.
inline TableBytes SingleSubstitution(unsigned first) {
  return TableBytes().u16(1).u16(6).u16(1).add(Coverage({first}));
}
inline TableBytes Ligature(unsigned first, std::initializer_list<unsigned> rest) {
  // Head, coverage, the set of one ligature, the ligature.
  const TableBytes coverage = Coverage({first});
  TableBytes t;
  t.u16(1).u16(8).u16(1).u16(8 + coverage.size()).add(coverage);
  t.u16(1).u16(4).u16(99).u16(unsigned(rest.size() + 1));
  for (const unsigned g : rest) t.u16(g);
  return t;
}
// One ligature of `length` glyphs beginning at `first`, given `times` times over in its set.
inline TableBytes RepeatedLigature(unsigned first, unsigned times, unsigned length) {
  const TableBytes coverage = Coverage({first});
  TableBytes t;
  t.u16(1).u16(8).u16(1).u16(8 + coverage.size()).add(coverage);
  t.u16(times);
  for (unsigned k = 0; k < times; ++k) t.u16(2 + 2 * times);
  t.u16(99).u16(length);
  for (unsigned k = 1; k < length; ++k) t.u16(first);
  return t;
}
// Ligatures of two glyphs, each beginning at a glyph of its own, in the order of those glyphs; the
// coverage gives each first glyph a range of its own.
struct TwoGlyphLigature {
  unsigned first, second, ligature;
};
inline TableBytes LigaturesByRanges(std::initializer_list<TwoGlyphLigature> ligatures) {
  const unsigned n = unsigned(ligatures.size()), head = 6 + 2 * n, set = 4 + 6;
  TableBytes t, sets;
  t.u16(1).u16(head + n * set).u16(n);
  for (unsigned k = 0; k < n; ++k) t.u16(head + k * set);
  TableBytes coverage;
  coverage.u16(2).u16(n);
  unsigned index = 0;
  for (const TwoGlyphLigature& l : ligatures) {
    sets.u16(1).u16(4).u16(l.ligature).u16(2).u16(l.second);
    coverage.u16(l.first).u16(l.first).u16(index++);
  }
  return t.add(sets).add(coverage);
}
// A chained context of `back` glyphs before, `input` glyphs and `ahead` after, each place covering
// glyph `first`, with no lookups of its own (format 3).
inline TableBytes ChainedContext(unsigned back, unsigned input, unsigned ahead, unsigned first) {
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
// A chained context by glyph (format 1): one rule, at `first` after the glyphs `back` (the nearest
// first), applying the lookup `lookup` to `first`.
inline TableBytes ChainedGlyphContext(std::initializer_list<unsigned> back, unsigned first, unsigned lookup) {
  TableBytes rule;
  rule.u16(unsigned(back.size()));
  for (const unsigned g : back) rule.u16(g);
  rule.u16(1).u16(0).u16(1).u16(0).u16(lookup);
  // Head, the rule set of `first`, its rule, the coverage.
  TableBytes t;
  t.u16(1).u16(12 + rule.size()).u16(1).u16(8);
  t.u16(1).u16(4).add(rule);
  return t.add(Coverage({first}));
}
// A chained context by class (format 2): one rule, for the glyphs `inputClasses` puts in class 1,
// at `first` with the classes `ahead` of `aheadClasses` after it, applying the lookup `lookup` to
// the glyph it begins at; nothing before it.
inline TableBytes ChainedClassContext(unsigned first, const TableBytes& inputClasses, const TableBytes& aheadClasses,
                                      std::initializer_list<unsigned> ahead, unsigned lookup) {
  TableBytes rule;
  rule.u16(0).u16(1).u16(unsigned(ahead.size()));
  for (const unsigned c : ahead) rule.u16(c);
  rule.u16(1).u16(0).u16(lookup);
  // Head (no rules for class 0), the rule set of class 1, its rule, the coverage, the class
  // definitions before (none), of the input and after.
  const TableBytes coverage = Coverage({first}), none = ClassRanges({});
  const unsigned covered = 20 + rule.size(), before = covered + coverage.size(), input = before + none.size(),
                 after = input + inputClasses.size();
  TableBytes t;
  t.u16(2).u16(covered).u16(before).u16(input).u16(after).u16(2).u16(0).u16(16);
  t.u16(1).u16(4).add(rule);
  return t.add(coverage).add(none).add(inputClasses).add(aheadClasses);
}
// A context by class (format 2): one rule of one glyph, for the glyphs `classes` puts in class 1,
// applying the lookup `lookup` to it; `first` is its coverage.
inline TableBytes ContextByClass(unsigned first, const TableBytes& classes, unsigned lookup) {
  const TableBytes coverage = Coverage({first});
  TableBytes t;
  t.u16(2).u16(24).u16(24 + coverage.size()).u16(2).u16(0).u16(12);
  t.u16(1).u16(4).u16(1).u16(1).u16(0).u16(lookup);
  return t.add(coverage).add(classes);
}
inline TableBytes SingleAdjustment(unsigned first, unsigned values) {
  unsigned fields = 0;
  for (unsigned v = values; v; v >>= 1) fields += v & 1;
  TableBytes t;
  t.u16(1).u16(6 + 2 * fields).u16(values);
  for (unsigned k = 0; k < fields; ++k) t.u16(0);
  return t.add(Coverage({first}));
}
inline TableBytes PairAdjustment(unsigned first, unsigned values1, unsigned values2) {
  return TableBytes().u16(1).u16(10).u16(values1).u16(values2).u16(0).add(Coverage({first}));
}
inline TableBytes MarkToBase(unsigned mark) {
  return TableBytes().u16(1).u16(12).u16(0).u16(0).u16(0).u16(0).add(Coverage({mark}));
}
inline TableBytes Extension(unsigned type, const TableBytes& inner) {
  return TableBytes().u16(1).u16(type).u32(8).add(inner);
}

// A lookup of one subtable, in the feature named (none: a lookup only other rules apply).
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

// A GSUB or GPOS table of these scripts, each of one language system, a feature of one lookup for
// each rule that names one, and a lookup for every rule (one without a feature is reached only from
// another rule's context).
inline TableBytes LayoutTable(const std::vector<ScriptRules>& scriptRules, const std::vector<Rule>& rules,
                              unsigned minor = 0) {
  std::vector<unsigned> featured, featureOf(rules.size(), 0);
  for (unsigned k = 0; k < rules.size(); ++k)
    if (rules[k].feature) featureOf[k] = unsigned(featured.size()), featured.push_back(k);
  const unsigned n = unsigned(rules.size()), f = unsigned(featured.size());
  const unsigned header = minor ? 14 : 10;
  // The script list: its records, then each script and its default language system.
  TableBytes scripts, tables;
  scripts.u16(unsigned(scriptRules.size()));
  for (const ScriptRules& s : scriptRules) {
    scripts.tag(s.tag).u16(2 + 6 * unsigned(scriptRules.size()) + tables.size());
    tables.u16(4).u16(0).u16(0).u16(0xFFFF).u16(unsigned(s.rules.size()));
    for (const unsigned k : s.rules) tables.u16(featureOf[k]);
  }
  scripts.add(tables);
  TableBytes features;
  features.u16(f);
  for (unsigned k = 0; k < f; ++k) features.tag(rules[featured[k]].feature).u16(2 + 6 * f + 6 * k);
  for (unsigned k = 0; k < f; ++k) features.u16(0).u16(1).u16(featured[k]);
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

// A layout table of one script that turns every rule with a feature on.
inline TableBytes LayoutTable(const char* script, const std::vector<Rule>& rules, unsigned minor = 0) {
  ScriptRules all{script, {}};
  for (unsigned k = 0; k < rules.size(); ++k)
    if (rules[k].feature) all.rules.push_back(k);
  return LayoutTable({all}, rules, minor);
}

// A TrueType font file of the family `family`, 1000 units to the em, ascent 800, descent 200,
// whose glyph k is a box as wide as its advance `advances[k]` less 50 units each side, 700 units
// tall; `characters` maps characters to glyphs, and `more` adds tables (GSUB, GPOS) by their tags.
inline std::string TrueTypeFile(const std::string& family, const std::vector<unsigned>& advances,
                                const std::map<char16_t, unsigned>& characters,
                                const std::map<std::string, std::string>& more) {
  const unsigned glyphs = unsigned(advances.size());
  unsigned widest = 0;
  for (const unsigned a : advances) widest = std::max(widest, a);
  std::map<std::string, std::string> tables = more;

  TableBytes head;
  head.u32(0x00010000).u32(0x00010000).u32(0).u32(0x5F0F3CF5).u16(3).u16(1000).u32(0).u32(0).u32(0).u32(0);
  head.u16(0).u16(0).u16(widest).u16(700).u16(0).u16(8).u16(2).u16(0).u16(0);
  tables["head"] = head.bytes;
  TableBytes hhea;
  hhea.u32(0x00010000).u16(800).u16(0x10000 - 200).u16(0).u16(widest).u16(50).u16(50).u16(widest - 50);
  hhea.u16(1).u16(0).u16(0).u16(0).u16(0).u16(0).u16(0).u16(0).u16(glyphs);
  tables["hhea"] = hhea.bytes;
  TableBytes maxp;
  maxp.u32(0x00010000).u16(glyphs).u16(4).u16(1).u16(0).u16(0).u16(2);
  for (int k = 0; k < 8; ++k) maxp.u16(0);
  tables["maxp"] = maxp.bytes;

  TableBytes hmtx, loca, glyf;
  for (const unsigned advance : advances) {
    hmtx.u16(advance).u16(50);
    loca.u16(glyf.size() / 2);
    // One contour of four points on the curve, each given by its two-byte steps from the last.
    const unsigned right = advance > 100 ? advance - 50 : 51, width = right - 50;
    glyf.u16(1).u16(50).u16(0).u16(right).u16(700).u16(3).u16(0).u32(0x01010101);
    glyf.u16(50).u16(width).u16(0).u16(0x10000 - width).u16(0).u16(0).u16(700).u16(0);
  }
  loca.u16(glyf.size() / 2);
  tables["hmtx"] = hmtx.bytes;
  tables["loca"] = loca.bytes;
  tables["glyf"] = glyf.bytes;

  // The character map: a segment of one character for each, then the last one every map ends with.
  const unsigned segments = unsigned(characters.size()) + 1;
  unsigned power = 1, log = 0;
  while (power * 2 <= segments) power *= 2, ++log;
  TableBytes cmap;
  cmap.u16(0).u16(1).u16(3).u16(1).u32(12);
  cmap.u16(4).u16(16 + 8 * segments).u16(0).u16(2 * segments).u16(2 * power).u16(log).u16(2 * segments - 2 * power);
  for (const auto& [c, g] : characters) cmap.u16(c);
  cmap.u16(0xFFFF).u16(0);
  for (const auto& [c, g] : characters) cmap.u16(c);
  cmap.u16(0xFFFF);
  for (const auto& [c, g] : characters) cmap.u16((g - c) & 0xFFFF);
  cmap.u16(1);
  for (unsigned k = 0; k < segments; ++k) cmap.u16(0);
  tables["cmap"] = cmap.bytes;

  // Its names, in UTF-16 for Windows: family, style, full name and PostScript name.
  std::string postScript;
  for (const char c : family)
    if (c != ' ') postScript += c;
  const std::pair<unsigned, std::string> names[] = {{1, family}, {2, "Regular"}, {4, family}, {6, postScript}};
  TableBytes name, strings;
  name.u16(0).u16(4).u16(6 + 12 * 4);
  for (const auto& [id, text] : names) {
    name.u16(3).u16(1).u16(0x409).u16(id).u16(2 * unsigned(text.size())).u16(strings.size());
    for (const char c : text) strings.u16(static_cast<unsigned char>(c));
  }
  tables["name"] = name.add(strings).bytes;
  TableBytes post;
  post.u32(0x00030000).u32(0).u16(0x10000 - 100).u16(50);
  for (int k = 0; k < 5; ++k) post.u32(0);
  tables["post"] = post.bytes;
  TableBytes os2;
  os2.u16(4).u16(widest / 2).u16(400).u16(5).u16(0);
  for (int k = 0; k < 11; ++k) os2.u16(0);  // sub- and superscripts, strikeout, family class
  for (int k = 0; k < 10; ++k) os2.bytes += '\0';  // PANOSE
  os2.u32(1).u32(0).u32(0).u32(0).tag("TAV ").u16(0x40);
  os2.u16(characters.empty() ? 0 : characters.begin()->first).u16(characters.empty() ? 0 : characters.rbegin()->first);
  os2.u16(800).u16(0x10000 - 200).u16(0).u16(800).u16(200).u32(1).u32(0).u16(500).u16(700).u16(0).u16(32).u16(3);
  tables["OS/2"] = os2.bytes;

  // The directory, its tables by their tags in order, each from a four-byte boundary.
  const unsigned count = unsigned(tables.size());
  unsigned tablePower = 1, tableLog = 0;
  while (tablePower * 2 <= count) tablePower *= 2, ++tableLog;
  TableBytes file, data;
  file.u32(0x00010000).u16(count).u16(16 * tablePower).u16(tableLog).u16(16 * count - 16 * tablePower);
  const unsigned start = 12 + 16 * count;
  for (const auto& [tag, bytes] : tables) {
    TableBytes padded{bytes};
    padded.pad();
    std::uint32_t sum = 0;
    for (std::size_t k = 0; k < padded.bytes.size(); k += 4)
      sum += std::uint32_t(static_cast<unsigned char>(padded.bytes[k])) << 24 |
             std::uint32_t(static_cast<unsigned char>(padded.bytes[k + 1])) << 16 |
             std::uint32_t(static_cast<unsigned char>(padded.bytes[k + 2])) << 8 |
             std::uint32_t(static_cast<unsigned char>(padded.bytes[k + 3]));
    file.tag(tag.c_str()).u32(sum).u32(start + data.size()).u32(unsigned(bytes.size()));
    data.add(padded);
  }
  return file.add(data).bytes;
}

// A face whose layout rules each need more than the pair of glyphs they end at or begin at to be
// seen, one of each kind the reader takes apart: by glyph, a letter after another ("ab": b's
// alternate); by class, a letter before two others ("cxx": c's alternate); by a class range that
// the letter begins ("e": e's alternate); ligatures whose coverage has two ranges ("ff", "QQ").
struct RulesFace {
  enum Glyph : unsigned { kNone, kA, kB, kBAlternate, kC, kCAlternate, kX, kE, kEAlternate, kF, kFF, kQ, kQQ, kGlyphs };

  static TableBytes Gsub() {
    return LayoutTable("latn",
                       {{"calt", 6, ChainedGlyphContext({kA}, kB, 4)},
                        {"clig", 6,
                         ChainedClassContext(kC, ClassRanges({{kC, kC, 1}}), ClassRanges({{kX, kX, 1}}), {1, 1}, 5)},
                        {"rclt", 5, ContextByClass(kE, ClassRanges({{kE, kEAlternate, 1}}), 6)},
                        {"liga", 4, LigaturesByRanges({{kF, kF, kFF}, {kQ, kQ, kQQ}})},
                        {nullptr, 1, SingleSubstitution(kB)},
                        {nullptr, 1, SingleSubstitution(kC)},
                        {nullptr, 1, SingleSubstitution(kE)}});
  }

  // The face's file: alternates and ligatures wider than the letters, so that each shows where it
  // is taken.
  static std::string File(const std::string& family) {
    std::vector<unsigned> advances(kGlyphs, 500);
    for (const unsigned g : {kBAlternate, kCAlternate, kEAlternate}) advances[g] = 700;
    advances[kFF] = advances[kQQ] = 900;
    const std::map<char16_t, unsigned> characters = {{u'a', kA}, {u'b', kB}, {u'c', kC}, {u'x', kX},
                                                     {u'e', kE}, {u'f', kF}, {u'Q', kQ}};
    return TrueTypeFile(family, advances, characters, {{"GSUB", Gsub().bytes}});
  }
};

}  // namespace tav::test
