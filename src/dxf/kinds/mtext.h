#pragma once
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "dxf/format/pairs.h"
#include "dxf/format/vec.h"
#include "dxf/read/text_measure.h"

namespace tav {

struct DxfReading;

// An MTEXT entity as its groups give it.
struct DxfMText {
  DxfVec insert;                 // group 10/20/30
  std::optional<DxfVec> xAxis;   // group 11/21/31, in world coordinates
  double rotation = 0;           // group 50, degrees, used when there is no xAxis
  DxfVec extrusion{0, 0, 1};     // group 210/220/230
  double height = 0;             // 40
  double width = 0;              // 41, 0 for none
  double lineSpacing = 1;        // 44
  int attachment = 1;            // 71, 1..9
  std::string content;           // the 3 chunks in order, then group 1 (raw bytes)
  // Its text style (group 7, "Standard" when it names none; none for an MTEXT made of another
  // entity's groups, which keeps the width factor it was given), and the width factor its text
  // starts with: its style's, which EmitDxfMText looks up.
  std::string_view style;
  double widthFactor = 1;
};

// An MTEXT's groups (those after its group 0, in file order). The text is every group 3 in
// order, then the last group 1. The groups of an embedded object (from a group 101 on) are
// other data; its 10/20/30 stand for the x axis, 11/21/31 for the insertion point and 40 for
// the reference width where the MTEXT's own groups leave them out. An attachment outside 1..9
// counts as 1, a line spacing is brought into 0.25..4 (the range other programs keep it in), a
// null extrusion counts as (0, 0, 1), a null x axis as none and a width of 0 or less as none.
// None when a number group holds no number a 32-bit float can hold, or the height is not above 0.
std::optional<DxfMText> ReadDxfMText(std::span<const DxfPair> groups);

// How a stack ("\S") sets its two parts: one over the other with a bar between ("/"), one over
// the other without one ("^": a tolerance, and with one part empty a superscript or a subscript),
// or side by side with a slanted line between ("#").
enum class DxfMTextStacking { Bar, Over, Slanted };

// A stack of an MTEXT: its upper (first) and lower (second) part, UTF-8 with codes resolved, either
// of them empty.
struct DxfMTextStack {
  std::string upper, lower;
  DxfMTextStacking stacking = DxfMTextStacking::Bar;
};

// A stretch of a paragraph drawn at one height and width factor: from byte `from` of its text up
// to the next stretch's first byte. A stack is a stretch of its own, `stack` its index among the
// paragraph's stacks, whose one byte of the text, kDxfMTextStackMark, stands in for it (so that
// lines break at blanks only, never inside a stack or between it and the characters it touches);
// -1 for text.
struct DxfMTextFormat {
  std::size_t from = 0;
  double height = 0, widthFactor = 1;
  int stack = -1;
};

// The byte that stands in a paragraph's text for a stack. It is known as a stack by its stretch,
// not by its value, so the same byte elsewhere in the text is text.
inline constexpr char kDxfMTextStackMark = '\x1A';

// Where a paragraph's lines stand in the MTEXT's box: at the side its attachment point gives
// (Attachment), or left, centred or right.
enum class DxfMTextAlignment { Attachment, Left, Centre, Right };

// How a paragraph stands in the MTEXT's box: its alignment and its indents, in multiples of the
// MTEXT's text height (group 40): `left` and `right` narrow the box on each side, `first` moves
// the first line's left edge on from `left`.
struct DxfMTextParagraphProperties {
  DxfMTextAlignment alignment = DxfMTextAlignment::Attachment;
  double first = 0, left = 0, right = 0;
  bool operator==(const DxfMTextParagraphProperties&) const = default;
};

// A paragraph of an MTEXT: its text (UTF-8, codes resolved) and its stretches, in order, the
// first from byte 0; an empty paragraph has one, the height and factor in force where it stands.
// Its stacks, in order, each in a stretch of its own. Its properties are those in force at its
// end.
struct DxfMTextParagraph {
  std::string text;
  std::vector<DxfMTextFormat> formats;
  std::vector<DxfMTextStack> stacks;
  DxfMTextParagraphProperties properties;
};

// The paragraphs of an MTEXT's text with their heights and width factors, starting from `height`
// and `widthFactor`: "\H" and "\W" with a value set the height and factor, with a value and
// "x" multiply them, up to the end of the braces they stand in (or of the text), across
// paragraphs. A value is taken without its sign; one that gives no height above 0 that a 32-bit
// number holds changes nothing, a factor is held within the factors a text keeps
// (kLeastTextWidthFactor to kMostTextWidthFactor). "\p" and its options up to the next ";",
// separated by commas, set the paragraph properties from there on, up to the end of the braces
// they stand in, and a paragraph takes those in force at its end: "ql" left, "qr" right, "qc"
// centred, "qj" and "qd" (justified, distributed) left, any other "q" (such as "q*", the
// default) at the attachment's side; "i", "l" and "r" with a number the first line's, the left
// and the right indent, without one (as "l*") 0; "x" and unknown options mean nothing, and "t"
// (tab stops) is passed over with what follows it. An indent no 32-bit number holds changes
// nothing. A "\p" without a ";" after it is removed, the text after it kept. A stack "\S" up to
// its ";" (or the text's end) is a DxfMTextStack in the height and factor in force: its upper
// part, a divider ("/", "^" or "#", the first of them), its lower part. A caret that starts a
// caret code ("^@" to "^_") is that code, not a divider; the one blank right after a "^" divider
// belongs to it ("^ ", which other programs write), other blanks to the parts; a backslash takes
// the character after it as it is ("\/", "\^", "\#", "\;"), but before "U+" and a MIF code
// stays, so that they are read as in any text; a line break in a part is a blank. A stack without
// a divider is its text. Otherwise as MTextParagraphs.
std::vector<DxfMTextParagraph> MTextFormattedParagraphs(std::string_view content, double height, double widthFactor);

// The paragraphs of an MTEXT's text, its formatting codes removed. The text is characters, UTF-8:
// a file's bytes are decoded first (DxfCodePage::characters), so that no byte of a character is
// taken for a code. "\P" and "\N" (a new column, which this program does not lay out) end a
// paragraph, and so does a line feed; "\~" is a blank; "\\", "\{" and "\}" are the characters; a
// stack "\Sa/b;" (also "a^b" and "a#b") is written "a/b" in this plain form; braces, the switches "\L \l \O \o \K \k
// \X", and the codes with a value ("\A1;", "\C3;", "\c255;", "\H2.5x;", "\W0.8;", "\T1.1;",
// "\Q15;", "\p...;", "\f...;", "\F...;", the ";" optional where a number ends the value) are
// removed, a "\p" without its ";" alone; a backslash before any other character stays. The codes
// a TEXT takes ("%%d", "\U+00B0", carets, ...) are read as DecodeDxfText reads them; a carriage
// return is dropped. An empty last paragraph is none.
std::vector<std::string> MTextParagraphs(std::string_view content);

// One text as laid out, a line or a part of one: its text (UTF-8, codes resolved), its height
// and width factor, and its baseline alignment point in the MTEXT's own axes (along its x axis,
// up its y axis) relative to the insertion point, with the justification it hangs from as TEXT's
// group 72 gives it (0 left, 1 centre, 2 right).
struct DxfMTextLine {
  std::string text;
  double along = 0, up = 0;
  int justification = 0;
  double height = 0, widthFactor = 1;
};

// A stack's bar ("/", level) or slanted line ("#"), from (along0, up0) to (along1, up1) in the
// MTEXT's own axes relative to the insertion point.
struct DxfMTextBar {
  double along0 = 0, up0 = 0, along1 = 0, up1 = 0;
};

// The lines of an MTEXT: its paragraphs (MTextFormattedParagraphs, from its height and width
// factor), each without its trailing blanks and, when it has a reference width, broken at blanks
// into lines no longer than the paragraph's share of it (a word longer than that stands alone on
// its line; a stack is part of the word it touches): the width less the paragraph's left and
// right indents, for its first line less its left and first-line indents and its right one. A
// line's length is the sum of its stretches' lengths: what `measure` gives at the stretch's
// height, times its width factor; a stack's, its cell's width.
//
// A stack is a cell of its own in the line at the height and width factor in force where it
// stands, its two parts at that height. One over the other ("/", "^"), the cell is as wide as
// the longer part and 2.4 times the height tall: the lower part on the line's baseline, the upper
// one's baseline 1.4 times the height above it, each centred in the cell's width; a "/" stack has
// a level bar across the cell 1.2 times the height above the baseline. Side by side ("#"), the
// cell is as wide as both parts and twice the height tall: the upper part first, its baseline the
// height up, the lower one on the baseline where the upper one ends, and a slanted line through
// the corner where they meet, rising from left to right, as long each way as half the cell's
// width or height, whichever is less. An empty part keeps its place in the cell.
//
// A line hangs from the attachment point (1..9: top, middle, bottom, each left, centre, right) by
// its tallest height H, a stack's cell's height among its texts': from the top, the first
// baseline lies H below the point, and each line's top lies 5/3 x H x line spacing below the one
// before's; from the middle, the point lies halfway between the last baseline and the top of the
// first line's highest small letters (two thirds of a text's height above its baseline, of a
// stack's upper part above that part's baseline); from the bottom, the last baseline lies a third
// of its tallest letters' height (their descent; a stack's parts' height) above it. Along its
// baseline a line stands in the MTEXT's box, as wide as the reference width (without one, as the
// widest line with its paragraph's indents) and right of, centred on or left of the point by the
// attachment's column: its edges moved in by the paragraph's indents, a line starts at the left
// edge, is centred between the edges or ends at the right one as its paragraph's alignment says,
// at the attachment's side when it says none. A line of one height and factor and no stack is
// one text justified so; any other line is one text of each stretch and the texts of each stack,
// left-justified one after another along the baseline, the whole standing so. An empty line, and
// a stretch or a stack's part of blanks alone, takes its place but gives no text. The bars and
// slanted lines of the stacks go into `bars` when it is given.
std::vector<DxfMTextLine> LayOutMText(const DxfMText& m, const DxfTextMeasure& measure,
                                      std::vector<DxfMTextBar>* bars = nullptr);

// Lays an MTEXT's lines out in its own axes, one text a line or part of one, and a line of each
// bar or slanted line of a stack, drawn solid whatever the MTEXT's line type: an MTEXT's, an
// ATTRIB's embedded one and a MULTILEADER's. An MTEXT that names its text style starts from the
// style's width factor (1 when the STYLE table lacks the style or gives none above 0).
bool EmitDxfMText(DxfReading& r, DxfMText m);

}  // namespace tav
