#include "print/pdf_plain_glyphs.h"

#include <algorithm>
#include <array>

namespace tav {

namespace {

constexpr std::uint32_t tagOf(const char (&name)[5]) {
  return std::uint32_t(std::uint8_t(name[0])) << 24 | std::uint32_t(std::uint8_t(name[1])) << 16 | std::uint32_t(std::uint8_t(name[2])) << 8 |
         std::uint32_t(std::uint8_t(name[3]));
}

// The scripts a text of Latin letters and common signs takes its layout rules from, whichever the
// layout picks: its own, or a font's default. The layout takes the first of these the face has:
// for Latin text latn, DFLT, dflt; for a text of common signs alone DFLT, dflt, latn.
constexpr std::array kLatinScripts{tagOf("latn"), tagOf("DFLT"), tagOf("dflt")};
constexpr std::array kDefaultScripts{tagOf("DFLT"), tagOf("dflt"), tagOf("latn")};
// The features Qt's layout (HarfBuzz) applies to left-to-right horizontal text whatever the
// script: substitutions, then positions.
constexpr std::array kLayoutFeatures{
    tagOf("rvrn"), tagOf("ltra"), tagOf("ltrm"), tagOf("ccmp"), tagOf("locl"), tagOf("rlig"), tagOf("rand"),
    tagOf("calt"), tagOf("clig"), tagOf("liga"), tagOf("rclt"), tagOf("abvm"), tagOf("blwm"), tagOf("mark"),
    tagOf("mkmk"), tagOf("curs"), tagOf("dist"), tagOf("kern"), tagOf("trak"), tagOf("Harf"), tagOf("HARF"),
    tagOf("Buzz"), tagOf("BUZZ")};
// Value records that change only the advance along the line (or across it, which horizontal text
// leaves alone): X and Y advance and their device adjustments.
constexpr std::uint16_t kAdvanceValues = 0x0004 | 0x0008 | 0x0040 | 0x0080;
// A face whose tables would take longer than this many steps to read is left to Qt.
constexpr long kMostSteps = 1 << 23;

// A font table read with every offset checked: a read past its end gives 0 and marks it broken,
// and a table that takes too many steps to read is broken too.
class FontTable {
 public:
  explicit FontTable(const std::string& bytes) : bytes_(bytes) {}
  bool empty() const { return bytes_.empty(); }
  bool broken() const { return broken_; }
  void breaks() { broken_ = true; }
  // Counts a step of reading; false once there have been too many.
  bool step() {
    if (++steps_ > kMostSteps) broken_ = true;
    return !broken_;
  }
  std::uint16_t u16(std::size_t at) {
    if (at + 2 > bytes_.size()) return breaks(), 0;
    const auto* p = reinterpret_cast<const unsigned char*>(bytes_.data()) + at;
    return std::uint16_t(p[0] << 8 | p[1]);
  }
  std::uint32_t u32(std::size_t at) { return std::uint32_t(u16(at)) << 16 | u16(at + 2); }

 private:
  const std::string& bytes_;
  bool broken_ = false;
  long steps_ = 0;
};

// Calls visit(glyph, coverage index) for each glyph of the coverage table at `at`.
template <typename Visit>
void forEachCovered(FontTable& t, std::size_t at, Visit visit) {
  const std::uint16_t format = t.u16(at), count = t.u16(at + 2);
  for (std::uint16_t k = 0; k < count && t.step(); ++k) {
    if (format == 1) {
      visit(std::uint32_t(t.u16(at + 4 + 2 * std::size_t(k))), std::size_t(k));
    } else if (format == 2) {
      const std::size_t range = at + 4 + 6 * std::size_t(k);
      const std::uint32_t first = t.u16(range), last = t.u16(range + 2), index = t.u16(range + 4);
      for (std::uint32_t g = first; g <= last && t.step(); ++g) visit(g, std::size_t(index + g - first));
    } else {
      t.breaks();
    }
  }
}

// The class the class definition table at `at` gives a glyph (0 for a glyph it does not list).
std::uint16_t classOf(FontTable& t, std::size_t at, std::uint32_t glyph) {
  const std::uint16_t format = t.u16(at);
  if (format == 1) {
    const std::uint32_t first = t.u16(at + 2), count = t.u16(at + 4);
    return glyph >= first && glyph - first < count ? t.u16(at + 6 + 2 * std::size_t(glyph - first)) : 0;
  }
  if (format != 2) return t.breaks(), 0;
  // Ranges in order of their first glyphs: the last one that begins at or before the glyph.
  std::size_t low = 0, high = t.u16(at + 2);
  while (low < high && t.step()) {
    const std::size_t middle = (low + high) / 2, range = at + 4 + 6 * middle;
    if (t.u16(range) <= glyph) low = middle + 1;
    else high = middle;
  }
  if (low == 0) return 0;
  const std::size_t range = at + 4 + 6 * (low - 1);
  return glyph <= t.u16(range + 2) ? t.u16(range + 4) : 0;
}

// What a rule of `back` glyphs of context before, `input` glyphs it acts on and `ahead` glyphs of
// context after does to the glyph it begins at. A substitution is seen in the pair it lies in, so
// it may reach two glyphs; a positioning rule in context may move a glyph that a pair does not
// show, so it is left to Qt.
std::uint8_t contextReach(std::size_t back, std::size_t input, std::size_t ahead, bool positioning) {
  if (positioning || input == 0 || back + input + ahead > 2) return PdfPlainGlyphs::kNever;
  return back == 0 ? PdfPlainGlyphs::kBeginsPair : PdfPlainGlyphs::kEndsPair;
}

// The reach of one rule of a context table at `rule`: plain (glyph counts only) or chained
// (context before, input, context after).
std::uint8_t ruleReach(FontTable& t, std::size_t rule, bool chained, bool positioning) {
  if (!chained) return contextReach(0, t.u16(rule), 0, positioning);
  const std::size_t back = t.u16(rule), input = t.u16(rule + 2 + 2 * back);
  const std::size_t ahead = input > 0 ? t.u16(rule + 4 + 2 * back + 2 * (input - 1)) : 0;
  return contextReach(back, input, ahead, positioning);
}

// The widest reach of the rules of the rule set at `set` (0: none).
std::uint8_t ruleSetReach(FontTable& t, std::size_t set, bool chained, bool positioning) {
  std::uint8_t reach = 0;
  const std::uint16_t rules = t.u16(set);
  for (std::uint16_t r = 0; r < rules && t.step(); ++r)
    reach |= ruleReach(t, set + t.u16(set + 2 + 2 * std::size_t(r)), chained, positioning);
  return reach;
}

}  // namespace

PdfPlainGlyphs::PdfPlainGlyphs(const Tables& tables) {
  const std::string maxp = tables("maxp");
  FontTable counts(maxp);
  const std::uint16_t glyphs = counts.u16(4);
  if (counts.broken() || glyphs == 0) return;
  // Apple's layout and tracking tables take the place of the rules read here.
  for (const char* apple : {"morx", "mort", "kerx", "trak"})
    if (!tables(apple).empty()) return;
  reach_.assign(glyphs, 0);
  usable_ = true;
  readGlyphClasses(tables("GDEF"));
  readLayout(tables("GSUB"), false);
  readLayout(tables("GPOS"), true);
  readKerning(tables("kern"));
  if (!usable_) reach_.clear();
}

bool PdfPlainGlyphs::ligatureAt(const std::uint32_t* glyphs, std::size_t count, std::size_t at) const {
  const auto found = ligatures_.find(glyphs[at]);
  if (found == ligatures_.end()) return false;
  return std::any_of(found->second.begin(), found->second.end(), [&](const std::vector<std::uint16_t>& rest) {
    if (at + rest.size() >= count) return false;
    for (std::size_t k = 0; k < rest.size(); ++k)
      if (glyphs[at + 1 + k] != rest[k]) return false;
    return true;
  });
}

void PdfPlainGlyphs::readGlyphClasses(const std::string& bytes) {
  // Ligatures, marks and components are laid out by rules for them, often ignored by others.
  FontTable t(bytes);
  if (t.empty()) return;
  const std::uint16_t classes = t.u16(4);
  if (classes == 0) return;
  const auto mark = [&](std::uint32_t glyph, std::uint16_t kind) {
    if (kind > 1 && glyph < reach_.size()) reach_[glyph] |= kNever;
  };
  const std::size_t at = classes;
  if (t.u16(at) == 1) {
    const std::uint32_t first = t.u16(at + 2), count = t.u16(at + 4);
    for (std::uint32_t k = 0; k < count && t.step(); ++k) mark(first + k, t.u16(at + 6 + 2 * std::size_t(k)));
  } else if (t.u16(at) == 2) {
    const std::uint16_t ranges = t.u16(at + 2);
    for (std::uint16_t r = 0; r < ranges && t.step(); ++r) {
      const std::size_t range = at + 4 + 6 * std::size_t(r);
      const std::uint32_t last = std::min<std::uint32_t>(t.u16(range + 2), std::uint32_t(reach_.size()));
      const std::uint16_t kind = t.u16(range + 4);
      for (std::uint32_t g = t.u16(range); g <= last && t.step(); ++g) mark(g, kind);
    }
  } else {
    t.breaks();
  }
  if (t.broken()) usable_ = false;
}

void PdfPlainGlyphs::readLayout(const std::string& bytes, bool positioning) {
  FontTable t(bytes);
  if (t.empty()) return;
  if (t.u16(0) != 1) return void(usable_ = false);
  // Rules that change with the font's axes are not read.
  if (t.u16(2) >= 1 && t.u32(10) != 0) return void(usable_ = false);
  const std::size_t scripts = t.u16(4), features = t.u16(6), lookups = t.u16(8);

  // The lookups of a script's features in every language system: the required one and those on
  // by default.
  const std::size_t featureCount = t.u16(features), lookupCount = t.u16(lookups);
  const auto lookupsOf = [&](std::size_t script) {
    std::vector<bool> featureOn(featureCount, false), lookupOn(lookupCount, false);
    const auto takeFeature = [&](std::size_t index, bool required) {
      if (index >= featureOn.size()) return;
      const std::uint32_t name = t.u32(features + 2 + 6 * index);
      if (required || std::find(kLayoutFeatures.begin(), kLayoutFeatures.end(), name) != kLayoutFeatures.end())
        featureOn[index] = true;
    };
    const auto takeLanguage = [&](std::size_t language) {
      const std::uint16_t required = t.u16(language + 2), count = t.u16(language + 4);
      if (required != 0xFFFF) takeFeature(required, true);
      for (std::uint16_t k = 0; k < count && t.step(); ++k) takeFeature(t.u16(language + 6 + 2 * std::size_t(k)), false);
    };
    if (const std::uint16_t fallback = t.u16(script)) takeLanguage(script + fallback);
    for (std::uint16_t l = 0, languages = t.u16(script + 2); l < languages && t.step(); ++l)
      takeLanguage(script + t.u16(script + 4 + 6 * std::size_t(l) + 4));
    for (std::size_t f = 0; f < featureOn.size(); ++f) {
      if (!featureOn[f]) continue;
      const std::size_t feature = features + t.u16(features + 2 + 6 * f + 4);
      for (std::uint16_t k = 0, count = t.u16(feature + 2); k < count && t.step(); ++k) {
        const std::uint16_t index = t.u16(feature + 4 + 2 * std::size_t(k));
        if (index < lookupOn.size()) lookupOn[index] = true;
      }
    }
    return lookupOn;
  };
  // The plain scripts the face has, by tag: the first record of each.
  std::vector<std::pair<std::uint32_t, std::vector<bool>>> plain;
  const auto findPlain = [&](std::uint32_t tag) -> const std::vector<bool>* {
    for (const auto& [has, lookupOn] : plain)
      if (has == tag) return &lookupOn;
    return nullptr;
  };
  for (std::uint16_t s = 0, count = t.u16(scripts); s < count && t.step(); ++s) {
    const std::size_t record = scripts + 2 + 6 * std::size_t(s);
    const std::uint32_t tag = t.u32(record);
    if (std::find(kDefaultScripts.begin(), kDefaultScripts.end(), tag) != kDefaultScripts.end() && !findPlain(tag))
      plain.emplace_back(tag, lookupsOf(scripts + t.u16(record + 4)));
  }
  const auto firstOf = [&](const auto& tags) -> const std::vector<bool>* {
    for (const std::uint32_t tag : tags)
      if (const std::vector<bool>* lookupOn = findPlain(tag)) return lookupOn;
    return nullptr;
  };
  // Every plain script's lookups are read; those the Latin script and the default one do not
  // share are marked.
  std::vector<bool> lookupOn(lookupCount, false), lookupBound(lookupCount, false);
  for (const auto& [tag, on] : plain)
    for (std::size_t l = 0; l < lookupCount; ++l) lookupOn[l] = lookupOn[l] || on[l];
  const std::vector<bool>* latin = firstOf(kLatinScripts);
  const std::vector<bool>* byDefault = firstOf(kDefaultScripts);
  if (latin != byDefault)
    for (std::size_t l = 0; l < lookupCount; ++l) lookupBound[l] = (*latin)[l] != (*byDefault)[l];

  const auto markCoverage = [&](std::size_t coverage, std::uint8_t reach) {
    forEachCovered(t, coverage, [&](std::uint32_t glyph, std::size_t) {
      if (glyph < reach_.size()) reach_[glyph] |= reach | bound_;
    });
  };
  // Context rules: by glyph (format 1), by class (2) or by coverage of each place (3).
  const auto readContext = [&](std::size_t at, bool chained) {
    const std::uint16_t format = t.u16(at);
    if (format == 1 || format == 2) {
      // Format 2 finds a glyph's rules by the class its input class table gives it.
      const std::size_t classes = format == 1 ? 0 : chained ? t.u16(at + 6) : t.u16(at + 4);
      const std::size_t sets = format == 1 ? at + 4 : at + (chained ? 10 : 6);
      const std::uint16_t setCount = t.u16(sets);
      forEachCovered(t, at + t.u16(at + 2), [&](std::uint32_t glyph, std::size_t index) {
        const std::size_t set = format == 1 ? index : classOf(t, at + classes, glyph);
        if (set >= setCount || glyph >= reach_.size()) return;
        if (const std::uint16_t offset = t.u16(sets + 2 + 2 * set))
          reach_[glyph] |= ruleSetReach(t, at + offset, chained, positioning) | bound_;
      });
    } else if (format == 3 && !chained) {
      const std::size_t input = t.u16(at + 2);
      if (input > 0) markCoverage(at + t.u16(at + 6), contextReach(0, input, 0, positioning));
    } else if (format == 3) {
      const std::size_t back = t.u16(at + 2), input = t.u16(at + 4 + 2 * back);
      const std::size_t ahead = t.u16(at + 6 + 2 * back + 2 * input);
      if (input > 0) markCoverage(at + t.u16(at + 6 + 2 * back), contextReach(back, input, ahead, positioning));
    } else {
      t.breaks();
    }
  };
  const auto readLigatures = [&](std::size_t at) {
    const std::uint16_t sets = t.u16(at + 4);
    forEachCovered(t, at + t.u16(at + 2), [&](std::uint32_t glyph, std::size_t index) {
      if (index >= sets || glyph >= reach_.size()) return;
      reach_[glyph] |= kLigature | bound_;
      const std::size_t set = at + t.u16(at + 6 + 2 * index);
      for (std::uint16_t l = 0, count = t.u16(set); l < count && t.step(); ++l) {
        const std::size_t ligature = set + t.u16(set + 2 + 2 * std::size_t(l));
        // Each glyph of a ligature is a step, so that a table of long ligatures repeated cannot
        // take more memory than its steps allow.
        std::vector<std::uint16_t> rest;
        for (std::size_t k = 1; k < t.u16(ligature + 2) && t.step(); ++k) rest.push_back(t.u16(ligature + 2 + 2 * k));
        ligatures_[glyph].push_back(std::move(rest));
      }
    });
  };
  const auto readSubtable = [&](std::uint16_t type, std::size_t at) {
    // An extension holds the subtable of another type further on.
    if (type == (positioning ? 9 : 7)) {
      type = t.u16(at + 2);
      at += t.u32(at + 4);
      if (type == (positioning ? 9 : 7)) return t.breaks();
    }
    if (!positioning) {
      switch (type) {
        case 1:  // one glyph for another
        case 2:  // several for one
        case 3:  // one of its alternates
          return markCoverage(at + t.u16(at + 2), kBeginsPair);
        case 4:
          return readLigatures(at);
        case 5:
          return readContext(at, false);
        case 6:
          return readContext(at, true);
        case 8: {  // one glyph for another, in context, from the end of the text
          const std::size_t back = t.u16(at + 4), ahead = t.u16(at + 6 + 2 * back);
          return markCoverage(at + t.u16(at + 2), contextReach(back, 1, ahead, false));
        }
        default:
          return t.breaks();
      }
    }
    switch (type) {
      case 1:  // an adjustment of one glyph
        return markCoverage(at + t.u16(at + 2), (t.u16(at + 4) & ~kAdvanceValues) ? kNever : kBeginsPair);
      case 2:  // an adjustment of a pair, on its first glyph's advance alone
        return markCoverage(at + t.u16(at + 2),
                            (t.u16(at + 4) & ~kAdvanceValues) || t.u16(at + 6) ? kNever : kBeginsPair);
      case 3:  // cursive joins
      case 4:  // marks on glyphs, ligatures and marks
      case 5:
      case 6:
        return markCoverage(at + t.u16(at + 2), kNever);
      case 7:  // positions in context
        return readContext(at, false);
      case 8:
        return readContext(at, true);
      default:
        return t.breaks();
    }
  };
  for (std::size_t l = 0; l < lookupOn.size(); ++l) {
    if (!lookupOn[l]) continue;
    bound_ = lookupBound[l] ? kScriptBound : 0;
    const std::size_t lookup = lookups + t.u16(lookups + 2 + 2 * l);
    const std::uint16_t type = t.u16(lookup);
    for (std::uint16_t s = 0, count = t.u16(lookup + 4); s < count && t.step(); ++s)
      readSubtable(type, lookup + t.u16(lookup + 6 + 2 * std::size_t(s)));
  }
  bound_ = 0;
  if (t.broken()) usable_ = false;
}

void PdfPlainGlyphs::readKerning(const std::string& bytes) {
  // The old kerning table, which the layout applies to a face whose rules have no kerning of their
  // own: pairs of glyphs (format 0), or classes of them, whose pairs are all asked.
  FontTable t(bytes);
  if (t.empty()) return;
  if (t.u16(0) != 0) return void(usable_ = false);  // Apple's form
  std::size_t at = 4;
  for (std::uint16_t k = 0, tables = t.u16(2); k < tables && !t.broken(); ++k) {
    const std::uint16_t length = t.u16(at + 2), format = t.u16(at + 4) >> 8;
    if (format != 0) {
      for (std::uint8_t& reach : reach_) reach |= kBeginsPair;
    } else {
      // A subtable's length counts in 16 bits: a large table's last one runs to the end.
      for (std::uint16_t p = 0, pairs = t.u16(at + 6); p < pairs && t.step(); ++p) {
        const std::uint16_t left = t.u16(at + 14 + 6 * std::size_t(p));
        if (!t.broken() && left < reach_.size()) reach_[left] |= kBeginsPair;
      }
    }
    if (length < 6) break;
    at += length;
  }
  if (t.broken()) usable_ = false;
}

}  // namespace tav
