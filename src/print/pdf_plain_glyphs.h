#pragma once
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <unordered_map>
#include <vector>

namespace tav {

// What the layout rules of a face (its OpenType GSUB, GPOS, GDEF and kern tables) may do to each
// of its glyphs when Qt lays out a left-to-right text of Latin letters and common signs, read
// once from the face's tables. It tells where such a text is sure to come out of Qt's layout as
// the face's character map gives its glyphs, each one placed where the one before leaves the pen:
// a glyph no rule reaches is drawn as it is, at its advance; a glyph that only rules of two
// glyphs side by side reach (a kerning pair, a substitution in the context of its neighbour) is
// asked of Qt pair by pair; a glyph that begins a ligature is matched against the text; any other
// rule (longer contexts, glyphs moved off the pen, marks, cursive joins) leaves the text to Qt.
// Only the features Qt's layout turns on for horizontal text are read, in every language system
// of the scripts a Latin or common text is laid out in. A sign of the common script (a digit, a
// blank, "…") is laid out by the rules of the Latin script in a text that holds a Latin letter,
// and by the face's default rules in one that holds none, such as a pair of signs asked of Qt:
// a glyph the two reach differently is marked so.
class PdfPlainGlyphs {
 public:
  enum Reach : std::uint8_t {
    kBeginsPair = 1,  // a rule of at most two glyphs may begin at this glyph
    kEndsPair = 2,    // a rule of two glyphs, the first of them its context, may end at it
    kLigature = 4,    // ligatures begin at it
    kNever = 8,       // a rule reaches further, or the glyph is no plain glyph: Qt lays it out
    kScriptBound = 16,  // a rule of the Latin script or of the default one alone reaches it
  };

  // The face's tables by their tags, each its bytes as the font file holds them (empty: none).
  using Tables = std::function<std::string(const char* tag)>;

  explicit PdfPlainGlyphs(const Tables& tables);

  // False when the face's rules cannot be read here (another table format, rules that vary with
  // the font's axes, Apple's layout tables): every text of it goes to Qt.
  bool usable() const { return usable_; }
  std::uint8_t reach(std::uint32_t glyph) const { return glyph < reach_.size() ? reach_[glyph] : std::uint8_t(kNever); }
  // Whether one of the face's ligatures begins at glyphs[at] of this run of glyphs.
  bool ligatureAt(const std::uint32_t* glyphs, std::size_t count, std::size_t at) const;

 private:
  void readLayout(const std::string& table, bool positioning);
  void readKerning(const std::string& table);
  void readGlyphClasses(const std::string& table);

  bool usable_ = false;
  std::vector<std::uint8_t> reach_;  // by glyph
  std::uint8_t bound_ = 0;  // kScriptBound while a lookup of one script alone is read
  std::unordered_map<std::uint32_t, std::vector<std::vector<std::uint16_t>>> ligatures_;  // by first glyph: the rest of each
};

}  // namespace tav
